// SPDX-License-Identifier: MIT
#include "game/battle_ui/GuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "game/player/VirtualJoystick.h"

namespace game {

// Hides the hand on the stick's drag and shows it again on release, through listeners added at the
// start. These hold a bare this, so OnDestroy has to remove them by their saved ids, or the stick
// would call a hand that is gone.
void GuideHand::Start() {
  if (!_virtualJoystick) return;
  _drag = _virtualJoystick->DragEvent.AddListener([this](engine::Vector2 p) { OnDrag(p); });
  _up = _virtualJoystick->PointerUpEvent.AddListener([this] { OnPointerUp(); });
}

void GuideHand::OnDestroy() {
  if (!_virtualJoystick) return;
  _virtualJoystick->DragEvent.RemoveListener(_drag);
  _virtualJoystick->PointerUpEvent.RemoveListener(_up);
}

void GuideHand::OnDrag(engine::Vector2) {
  gameObject().SetActive(false);
}

void GuideHand::OnPointerUp() {
  gameObject().SetActive(true);
}

void GuideHand::OnPointerDown(engine::Vector2) {
  engine::Debug::Log("进来了");
}

}  // namespace game
