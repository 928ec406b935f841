// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/ListenerEvent.h"

namespace engine {
class RectTransform;
}

namespace game {

class VirtualJoystickAppearance;

// The floating joystick's touch handling on the HUD's "InputPanel": the stick's background jumps
// under the finger (inside an allowed area), and the direction from its centre to the finger steers
// the character. Positions are canvas units, origin lower-left.
class VirtualJoystick : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IInitializePotentialDragHandler {
 public:
  ListenerEvent<engine::Vector2, engine::Vector2> PointerDownEvent;  // (background, finger)
  ListenerEvent<engine::Vector2> DragEvent;                          // finger
  ListenerEvent<> PointerUpEvent;
  ListenerEvent<engine::Vector2> SetDirEvent;  // unit walking direction
  ListenerEvent<> StopSetDirEvent;

  engine::Ref<engine::RectTransform> _bgRectTrans;
  engine::Ref<VirtualJoystickAppearance> _virtualJoystickAppearance;
  int _limitRangeOffset = 0;
  float _stopSetDirDistance = 10;

  void Awake() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // Drags from the first pixel: the dead zone is ours, not the event system's threshold.
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;

  // Finger-level entry points (the handlers above and the bot both come here).
  void PointerDown(engine::Vector2 fingerPos);
  void Drag(engine::Vector2 fingerPos);
  void PointerUp();

  void SetDir(engine::Vector2 handlePos, engine::Vector2 bgPos);
  engine::Vector2 HandlePos() const;

  engine::Vector2 minPos() const { return _minPos; }
  engine::Vector2 maxPos() const { return _maxPos; }
  engine::Vector2 bgPos() const { return _bgPos; }
  bool hasInited() const { return _hasInited; }
  // The pointer that owns the stick now, -1 when none (a second finger elsewhere is ignored here).
  int activePointer() const { return _pointerId; }

 private:
  engine::Vector2 _minPos, _maxPos;
  bool _hasInited = false;
  engine::Vector2 _bgPos;
  int _pointerId = -1;

  void InitLimits();
};

}  // namespace game
