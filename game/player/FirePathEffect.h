// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// A fire patch left behind by a "FirePath" ball: gone 3 s of game time after it starts.
class FirePathEffect : public engine::Component {
 public:
  void Start() override;
  void Destroy();
};

}  // namespace game
