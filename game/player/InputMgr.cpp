// SPDX-License-Identifier: MIT
#include "game/player/InputMgr.h"

#include "engine/core/GameObject.h"
#include "game/player/ActorController.h"
#include "game/player/VirtualJoystick.h"

namespace game {

// Listens to the joystick's two events and copies each direction into the player's moveDir, with
// zero on stop. Init keeps the listener ids because Destroy needs them to unsubscribe.
void InputMgr::Init() {
  if (VirtualJoystick* j = _virtualJoystick.get()) {
    _dirId = j->SetDirEvent.AddListener([this](engine::Vector2 d) { OnSetMoveDir(d); });
    _stopId = j->StopSetDirEvent.AddListener([this] { OnStopSetDir(); });
  }
  if (engine::GameObject* p = engine::GameObject::Find("Player"))
    _player = p->GetComponent<ActorController>();
}

// The callbacks capture this component, so they must be removed before it goes.
void InputMgr::Destroy() {
  if (VirtualJoystick* j = _virtualJoystick.get()) {
    j->SetDirEvent.RemoveListener(_dirId);
    j->StopSetDirEvent.RemoveListener(_stopId);
  }
  _virtualJoystick.reset();
}

void InputMgr::OnSetMoveDir(engine::Vector2 dir) {
  // Without a player the direction is dropped.
  if (ActorController* p = _player.get()) p->moveDir = dir;
}

void InputMgr::OnStopSetDir() {
  if (ActorController* p = _player.get()) p->moveDir = {};
}

}  // namespace game
