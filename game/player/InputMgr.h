// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/ListenerEvent.h"

namespace game {

class ActorController;
class VirtualJoystick;

// On the HUD: forwards the joystick's direction to the character's ActorController.
class InputMgr : public engine::Component {
 public:
  engine::Ref<VirtualJoystick> _virtualJoystick;  // on the HUD's "InputPanel"; set by the template

  void Start() override { Init(); }
  void OnDestroy() override { Destroy(); }

  void Init();
  void Destroy();
  void OnSetMoveDir(engine::Vector2 dir);
  void OnStopSetDir();

  ActorController* player() const { return _player.get(); }
  VirtualJoystick* virtualJoystick() const { return _virtualJoystick.get(); }

 private:
  engine::Ref<ActorController> _player;
  ListenerEvent<>::ListenerId _dirId = 0, _stopId = 0;
};

}  // namespace game
