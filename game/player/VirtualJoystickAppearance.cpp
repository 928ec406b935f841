// SPDX-License-Identifier: MIT
#include "game/player/VirtualJoystickAppearance.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/player/VirtualJoystick.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/PrefKeys.h"

namespace game {

// Draws the stick by following the joystick's events. Init() reads the player's settings, works
// out the resting place, puts the stick there faded and then subscribes. A press moves the disc
// and shows it, drags move only the handle, and a release fades both and sends them back. _inited
// guards the scaling and the subscriptions, and Destroy() clears it when it unsubscribes.
void VirtualJoystickAppearance::Init() {
  if (!_virtualJoystick) _virtualJoystick = GetComponent<VirtualJoystick>();
  // The player's joystick: its idle opacity, and its size (the disc and the handle's reach).
  const PlayerSettings& settings = PlayerSettings::Instance();
  _hideAlpha = settings.JoystickIdleAlpha();
  _handleAndBgMaxDistance = settings.JoystickHandleReach();
  // Scaling multiplies the current size, so a repeated Init() must skip it: at 150 percent a 200
  // wide disc becomes 300, and a second pass would make it 450.
  if (_bgRectTrans && !_inited) {
    const float scale = static_cast<float>(settings.JoystickSize()) / 100.f;
    engine::Rect bg = _bgRectTrans->rect();
    _bgRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, bg.width * scale);
    _bgRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bg.height * scale);
  }
  engine::Rect r{};
  if (_virtualJoystick) {
    if (auto* rt = _virtualJoystick->GetComponent<engine::RectTransform>()) r = rt->rect();
  }
  // The resting place is a quarter of the panel in from the outer side and from the bottom; with
  // BtnPos at 1 it is measured from the screen's right edge.
  if (engine::PlayerPrefs::GetInt(PrefKeys::BtnPos, 0) != 1) {
    _bgDefaultPos = {0.25f * r.width, 0.25f * r.height};
  } else {
    _bgDefaultPos = {engine::Screen::width() - 0.25f * r.width, 0.25f * r.height};
  }
  // Both calls use values set above: Hide() needs _hideAlpha and ResetPos() needs _bgDefaultPos.
  Hide();
  ResetPos();
  if (_virtualJoystick && !_inited) {
    VirtualJoystick& j = *_virtualJoystick;
    // The listeners capture this, so their ids are kept for Destroy() to remove them before the
    // object goes.
    _downId = j.PointerDownEvent.AddListener(
        [this](engine::Vector2 bg, engine::Vector2 h) { OnPointerDown(bg, h); });
    _dirId = j.SetDirEvent.AddListener([this](engine::Vector2 d) { OnSetDir(d); });
    _stopId = j.StopSetDirEvent.AddListener([this] { OnStopSetDir(); });
    _dragId = j.DragEvent.AddListener([this](engine::Vector2 h) { OnDrag(h); });
    _upId = j.PointerUpEvent.AddListener([this] { OnPointerUp(); });
    _inited = true;
  }
}

void VirtualJoystickAppearance::Destroy() {
  if (!_inited) return;
  _inited = false;
  // The joystick may already be gone, in which case there is nothing to unsubscribe from.
  if (VirtualJoystick* j = _virtualJoystick.get()) {
    j->PointerDownEvent.RemoveListener(_downId);
    j->SetDirEvent.RemoveListener(_dirId);
    j->StopSetDirEvent.RemoveListener(_stopId);
    j->DragEvent.RemoveListener(_dragId);
    j->PointerUpEvent.RemoveListener(_upId);
  }
}

void VirtualJoystickAppearance::Hide() {
  if (_canvasGroup) _canvasGroup->alpha = _hideAlpha;
}

void VirtualJoystickAppearance::Show() {
  if (_canvasGroup) _canvasGroup->alpha = 1;
}

void VirtualJoystickAppearance::ResetPos() {
  if (_bgRectTrans) _bgRectTrans->transform().SetPosition(_bgDefaultPos);
  if (_handleRectTrans) _handleRectTrans->transform().localPosition = {0, 0};
}

// Pulls a far finger back onto a circle around the disc: with the disc at (100, 100), a reach of
// 120 and a finger at (400, 500), the distance is 500 and the handle lands at (172, 196).
void VirtualJoystickAppearance::LimitHandlePos(engine::Vector2 pos) {
  engine::Vector2 bg = BgPos();
  if (engine::Vector2::Distance(bg, pos) > _handleAndBgMaxDistance) {
    pos = bg + (pos - bg).Normalized() * _handleAndBgMaxDistance;
  }
  if (_handleRectTrans) _handleRectTrans->transform().SetPosition(pos);
}

void VirtualJoystickAppearance::OnPointerDown(engine::Vector2 bgPos, engine::Vector2 handlePos) {
  // The disc moves first, because LimitHandlePos() measures from its current position.
  if (_bgRectTrans) _bgRectTrans->transform().SetPosition(bgPos);
  LimitHandlePos(handlePos);
  Show();
}

void VirtualJoystickAppearance::OnSetDir(engine::Vector2 /*dir*/) {
  // The exact float comparison works because Hide() assigns this same value.
  if (_canvasGroup && _canvasGroup->alpha == _hideAlpha) Show();
}

// A finger resting in the dead zone keeps the stick visible; fading is left to the release.
void VirtualJoystickAppearance::OnStopSetDir() {}

void VirtualJoystickAppearance::OnDrag(engine::Vector2 handlePos) {
  LimitHandlePos(handlePos);
}

void VirtualJoystickAppearance::OnPointerUp() {
  Hide();
  ResetPos();
}

engine::Vector2 VirtualJoystickAppearance::BgPos() const {
  return _bgRectTrans ? _bgRectTrans->transform().position() : engine::Vector2{};
}

engine::Vector2 VirtualJoystickAppearance::HandlePos() const {
  // Without a handle the disc's centre stands in, so a press gives no direction.
  return _handleRectTrans ? _handleRectTrans->transform().position() : BgPos();
}

}  // namespace game
