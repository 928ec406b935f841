// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/ListenerEvent.h"

namespace engine {
// Declares the visible half of the joystick: once Init() has subscribed it, the On handlers move
// and fade the stick, while HandlePos() hands the limited handle position back to the steering.
class RectTransform;
class CanvasGroup;
}  // namespace engine

namespace game {

class VirtualJoystick;

// The visible stick: the background disc "BG" with its handle, faded while idle.
class VirtualJoystickAppearance : public engine::Component {
 public:
  // When unset, Init() looks for one on the same object.
  engine::Ref<VirtualJoystick> _virtualJoystick;
  engine::Ref<engine::RectTransform> _bgRectTrans;
  engine::Ref<engine::RectTransform> _handleRectTrans;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  // This and the reach below are overwritten from the player's settings in Init().
  float _hideAlpha = 0.2f;
  engine::Vector2 _bgDefaultPos;
  float _handleAndBgMaxDistance = 120;

  void Start() override { Init(); }
  void OnDestroy() override { Destroy(); }

  void Init();
  void Destroy();
  void Hide();
  void Show();
  void ResetPos();
  void LimitHandlePos(engine::Vector2 pos);

  void OnPointerDown(engine::Vector2 bgPos, engine::Vector2 handlePos);
  void OnSetDir(engine::Vector2 dir);
  void OnStopSetDir();
  void OnDrag(engine::Vector2 handlePos);
  void OnPointerUp();

  engine::Vector2 BgPos() const;
  engine::Vector2 HandlePos() const;
  bool inited() const { return _inited; }

 private:
  bool _inited = false;
  // Meaningful only while _inited is true; Destroy() uses them to unsubscribe.
  ListenerEvent<>::ListenerId _downId = 0, _dirId = 0, _stopId = 0, _dragId = 0, _upId = 0;
};

}  // namespace game
