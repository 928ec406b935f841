// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Ref.h"
#include "game/player/JoyStick.h"

namespace game {

class ActorController;

// The simple stick driving the character's ActorController.
class MoveJoyStick : public JoyStick {
 public:
  engine::Ref<ActorController> actorController;

  void Start() override;
  void onJoystickDown(engine::Vector2 dir, float r) override;
  void onJoystickMove(engine::Vector2 dir, float r) override;
  void onJoystickUp(engine::Vector2 dir, float r) override;
};

}  // namespace game
