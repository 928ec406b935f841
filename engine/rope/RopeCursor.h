// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rope;

// Changes the length of a rope (the Rope on this object unless `rope` is set). The particle count
// stays; the segments grow or shrink. A longer rope gives slack at once; a shorter one reels a
// bound ball in at the rope's reel speed instead of yanking it.
class RopeCursor : public Component {
 public:
  Ref<Rope> rope;
  float minLength = 0.05f;

  void ChangeLength(float newLength);
  float currentLength() const;  // the rope's rest length; 0 with no rope
  Rope* targetRope() const;
};

}  // namespace engine
