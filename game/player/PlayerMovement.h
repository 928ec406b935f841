// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// Keyboard control on the player object: WASD moves by a fixed step per frame, the space bar fires
// every ball as the fire button does.
class PlayerMovement : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
