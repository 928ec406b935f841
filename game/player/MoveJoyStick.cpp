// SPDX-License-Identifier: MIT
#include "game/player/MoveJoyStick.h"

#include "engine/core/GameObject.h"
#include "game/player/ActorController.h"

namespace game {

// Feeds the stick's direction into the player's moveDir on press and on drag, and zeroes it on
// release. The push distance is ignored, so a slight push gives the same unit direction as a full
// one.
void MoveJoyStick::Start() {
  if (engine::GameObject* p = engine::GameObject::Find("Player"))
    actorController = p->GetComponent<ActorController>();
}

void MoveJoyStick::onJoystickDown(engine::Vector2 dir, float /*r*/) {
  if (ActorController* a = actorController.get()) a->moveDir = dir;
}

void MoveJoyStick::onJoystickMove(engine::Vector2 dir, float /*r*/) {
  if (ActorController* a = actorController.get()) a->moveDir = dir;
}

void MoveJoyStick::onJoystickUp(engine::Vector2 /*dir*/, float /*r*/) {
  if (ActorController* a = actorController.get()) a->moveDir = {};
}

}  // namespace game
