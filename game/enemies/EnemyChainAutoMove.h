// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Swings its object round a point fixed in the world at start-up (`offsetPos` behind where it
// started), counter-clockwise at `speed` x 4 degrees per second; the object turns with it.
class EnemyChainAutoMove : public engine::Component {
 public:
  engine::Vector2 targetTrans;  // the centre
  int speed = 100;
  engine::Vector2 offsetPos{1, 0};

  void Start() override;
  void Update() override;
};

}  // namespace game
