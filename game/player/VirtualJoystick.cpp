// SPDX-License-Identifier: MIT
#include "game/player/VirtualJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/player/VirtualJoystickAppearance.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/PrefKeys.h"

namespace game {

// Turns one finger's press, drag and release into joystick events. A press fixes the stick's
// centre in _bgPos, and later drags are measured from that centre until the next press. The
// appearance listens to these events and in turn supplies the handle position that the press uses
// for its first direction.
void VirtualJoystick::Awake() {
  if (!_virtualJoystickAppearance) _virtualJoystickAppearance = GetComponent<VirtualJoystickAppearance>();
}

// Runs once, on the first press. The margin is half the disc plus the offset, so the whole disc
// stays inside: a 200 wide disc with offset 0 in an 800 by 600 panel gives x 100..700 and y
// 100..500.
void VirtualJoystick::InitLimits() {
  _stopSetDirDistance = PlayerSettings::Instance().JoystickDeadZone();
  float bgWidth = _bgRectTrans ? _bgRectTrans->rect().width : 0.f;
  int off = static_cast<int>(bgWidth) / 2 + _limitRangeOffset;
  float w = 0, h = 0;
  if (auto* rt = GetComponent<engine::RectTransform>()) {
    engine::Rect r = rt->rect();
    w = r.width;
    h = r.height;
  }
  float o = static_cast<float>(off);
  if (engine::PlayerPrefs::GetInt(PrefKeys::BtnPos, 0) != 1) {
    _minPos = {o, o};
    _maxPos = {w - o, h - o};
  } else {
    // For a panel at the right edge: screen 1920 and panel 800 give x 1220..1820 with a margin of
    // 100.
    float sw = engine::Screen::width();
    _minPos = {sw - w + o, o};
    _maxPos = {sw - o, w - o};  // the panel's width bounds y here as well
  }
  _hasInited = true;
}

void VirtualJoystick::OnInitializePotentialDrag(engine::PointerEventData& e) {
  e.useDragThreshold = false;
}

void VirtualJoystick::OnPointerDown(engine::PointerEventData& e) {
  if (_pointerId != -1 && _pointerId != e.pointerId) return;  // one thumb steers
  _pointerId = e.pointerId;
  PointerDown(e.position);
}

void VirtualJoystick::OnDrag(engine::PointerEventData& e) {
  if (e.pointerId != _pointerId) return;
  Drag(e.position);
}

void VirtualJoystick::OnPointerUp(engine::PointerEventData& e) {
  if (e.pointerId != _pointerId) return;
  _pointerId = -1;
  PointerUp();
}

void VirtualJoystick::PointerDown(engine::Vector2 fingerPos) {
  if (!_hasInited) InitLimits();
  // std::clamp needs low <= high, so a panel smaller than the disc collapses the range to its
  // minimum.
  _bgPos = {std::clamp(fingerPos.x, _minPos.x, std::max(_minPos.x, _maxPos.x)),
            std::clamp(fingerPos.y, _minPos.y, std::max(_minPos.y, _maxPos.y))};
  // Listeners come first: the appearance moves the disc and handle here, and HandlePos() below
  // reads the result.
  PointerDownEvent.Invoke(_bgPos, fingerPos);
  SetDir(HandlePos(), _bgPos);
}

void VirtualJoystick::Drag(engine::Vector2 fingerPos) {
  DragEvent.Invoke(fingerPos);
  SetDir(fingerPos, _bgPos);  // the finger itself, not the limited handle
}

void VirtualJoystick::PointerUp() {
  PointerUpEvent.Invoke();
  StopSetDirEvent.Invoke();
}

void VirtualJoystick::SetDir(engine::Vector2 handlePos, engine::Vector2 bgPos) {
  engine::Vector2 d = handlePos - bgPos;
  // A finger exactly on the dead zone's edge also stops; returning here keeps a zero vector from
  // being normalized.
  if (!(d.Magnitude() > _stopSetDirDistance)) {
    StopSetDirEvent.Invoke();
    return;
  }
  SetDirEvent.Invoke(d.Normalized());
}

engine::Vector2 VirtualJoystick::HandlePos() const {
  return _virtualJoystickAppearance ? _virtualJoystickAppearance->HandlePos() : _bgPos;
}

}  // namespace game
