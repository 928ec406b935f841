#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class VirtualJoystick;

// The --autoplay bot: steers the character through the joystick towards the nearest enemy, swings
// and throws the ball, recalls it, backs off while hurt and picks the first offered card. It uses
// the same inputs a player has (the joystick's finger entry points and the fire action).
class AutoPlayer : public engine::Component {
 public:
  void Update() override;

  // The steering it chose in the last frame (zero when idle).
  engine::Vector2 lastSteer() const { return _lastSteer; }

 private:
  engine::Vector2 _lastSteer;
  bool _fingerDown = false;
  float _throwTimer = 0;
  float _cardTimer = 0;
  float _side = 1;
  engine::Ref<VirtualJoystick> _stick;

  void Steer(engine::Vector2 dir);
  void Release();
  void PickCard();
};

}  // namespace game
