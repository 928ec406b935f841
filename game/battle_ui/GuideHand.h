// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/ListenerEvent.h"

namespace game {

class VirtualJoystick;

// The pointing hand of the tutorial: shown while the player is not steering, hidden while the
// joystick is dragged.
class GuideHand : public engine::Component {
 public:
  engine::Ref<VirtualJoystick> _virtualJoystick;  // the HUD's stick on "InputPanel"; set by the template

  void Start() override;
  void OnDestroy() override;
  void OnDrag(engine::Vector2 position);
  void OnPointerUp();
  void OnPointerDown(engine::Vector2 position);

 private:
  uint64_t _drag = 0;
  uint64_t _up = 0;
};

}  // namespace game
