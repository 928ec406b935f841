// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"

namespace game {

// The short banner at the start of a battle (also used for the layer and boss banners): goes away
// by itself after destroyTime seconds of game time.
class GameStartPop : public engine::Component {
 public:
  float destroyTime = 1.5f;
  void Start() override;
};

}  // namespace game
