// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Rope;

struct RopeLink {
  Vector2 position;
  float angle = 0;  // degrees, along the chain towards its far end
};

// Where to draw a rope: its particles, or evenly spaced links along them. The game's chain
// renderer reads this and draws its link sprites.
class RopeRenderer : public Component {
 public:
  Ref<Rope> rope;  // the Rope on this object when unset
  float linkSpacing = 0.15f;

  Rope* targetRope() const;
  std::vector<Vector2> points() const;
  // Link centres every `linkSpacing` along the chain, starting half a spacing from the near end.
  std::vector<RopeLink> Links() const;
  // The same into `out` (cleared first), which keeps its capacity for the next frame.
  void Links(std::vector<RopeLink>& out) const;
};

}  // namespace engine
