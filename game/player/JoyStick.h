// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/JoyStickData.h"

namespace engine {
class RectTransform;
}

namespace game {

// A fixed stick: a knob inside a round area; the subclasses decide what its readings do.
class JoyStick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::RectTransform> bound;   // the stick area
  engine::Ref<engine::RectTransform> center;  // the knob
  float radius = 100;                         // in bound's local units

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // The reading for a screen point.
  JoyStickData Read(engine::Vector2 screenPoint) const;

  virtual void onJoystickDown(engine::Vector2 /*dir*/, float /*r*/) {}
  virtual void onJoystickMove(engine::Vector2 /*dir*/, float /*r*/) {}
  virtual void onJoystickUp(engine::Vector2 /*dir*/, float /*r*/) {}
};

}  // namespace game
