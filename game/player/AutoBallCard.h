// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// A self-propelled object: flies along its right axis and turns to a random heading every second.
class AutoBallCard : public engine::Component {
 public:
  float speed = 3;

  void FixedUpdate() override;
  void RotateBall();

 private:
  float _rotateTime = 0;
};

}  // namespace game
