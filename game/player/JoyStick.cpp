// SPDX-License-Identifier: MIT
#include "game/player/JoyStick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Turns pointer events into a direction and a push limited to radius, moves the knob there and
// hands the reading to the subclass hooks. With radius 100, a local point (300, 400) reads as
// direction (0.6, 0.8) and push 100, placing the knob at (60, 80).
JoyStickData JoyStick::Read(engine::Vector2 screenPoint) const {
  engine::Vector2 p = bound ? bound->ScreenPointToLocal(screenPoint) : screenPoint;
  return JoyStickData{p.Normalized(), std::min(p.Magnitude(), radius)};
}

void JoyStick::OnPointerDown(engine::PointerEventData& e) {
  JoyStickData d = Read(e.position);
  if (center) center->transform().localPosition = d.GetPos();
  onJoystickDown(d.dir, d.radius);
}

void JoyStick::OnDrag(engine::PointerEventData& e) {
  JoyStickData d = Read(e.position);
  if (center) center->transform().localPosition = d.GetPos();
  onJoystickMove(d.dir, d.radius);
}

void JoyStick::OnPointerUp(engine::PointerEventData& e) {
  JoyStickData d = Read(e.position);
  if (center) center->transform().localPosition = {0, 0};
  onJoystickUp(d.dir, d.radius);
}

}  // namespace game
