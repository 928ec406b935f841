// SPDX-License-Identifier: MIT
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Turns a number into anchors along one axis, and a pointer position back into a number. Every
// write ends in Set, which clamps, moves the fill and handle, and then tells the listeners if
// asked to and if the value changed. Reads clamp again, so a later change of the limits shows in
// value() without a new write.
float Slider::Clamp(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const {
  return Clamp(_value);
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
  // Also works with minValue above maxValue: from 10 to 0, n = 0.25 gives 7.5.
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f));
}

void Slider::Set(float v, bool notify) {
  float old = value();
  _value = Clamp(v);
  // The visuals move before the listeners run, and are refreshed even when the value stays the
  // same.
  UpdateVisuals();
  if (notify && _value != old) onValueChanged.Invoke(_value);
}

void Slider::Start() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  // Writes only the component along the slider, leaving the cross-axis anchors as they were set.
  auto set = [&](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  // At n = 0.25 the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill spans
  // 0.75 to 1 and the handle sits at 0.75.
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    set(lo, reversed ? 1 - n : 0);
    set(hi, reversed ? 1 : n);
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    float at = reversed ? 1 - n : n;
    set(lo, at);
    set(hi, at);
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vector2 p) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRectTransform();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->WorldRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float len = horizontal ? r.width : r.height;
  if (len <= 0) return;
  // A press at x = 150 on an area starting at 100 and 200 wide gives 0.25, which RightToLeft turns
  // into 0.75.
  float n = horizontal ? (p.x - r.x) / len : (p.y - r.y) / len;
  n = std::clamp(n, 0.f, 1.f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
