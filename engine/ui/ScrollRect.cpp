// SPDX-License-Identifier: MIT
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// Scrolls a content rect by writing its anchored position, then corrects it by comparing its world
// rect with the viewport's. Drags, wheel steps and the glide go through MoveContentTo, which ends
// in ClampContent. OnDrag gathers pointer movement in _pendingVelocity; Update turns that into
// velocity while the drag lasts and spends it once OnEndDrag has cleared _dragging.
RectTransform* ScrollRect::ViewportRect() {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Start() {
  if (RectTransform* v = ViewportRect())
    if (!v->GetComponent<RectMask2D>()) v->gameObject().AddComponent<RectMask2D>();
  ClampContent();
}

void ScrollRect::ClampContent() {
  RectTransform* c = content.get();
  RectTransform* v = ViewportRect();
  if (!c || !v) return;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  Vector2 shift;
  if (vertical) {
    float top = cr.y + cr.height, vtop = vr.y + vr.height;
    // With a viewport from 0 to 400 and content 1000 high, content at y = -700 has its top at 300
    // and shifts up by 100, while content at y = 50 shifts down by 50. Content that fits is pinned
    // by its top.
    if (cr.height <= vr.height || top < vtop)
      shift.y = vtop - top;
    else if (cr.y > vr.y)
      shift.y = vr.y - cr.y;
  }
  if (horizontal) {
    if (cr.width <= vr.width || cr.x > vr.x)
      shift.x = vr.x - cr.x;
    else if (cr.x + cr.width < vr.x + vr.width)
      shift.x = vr.x + vr.width - (cr.x + cr.width);
  }
  if (shift.x != 0 || shift.y != 0) {
    c->SetAnchoredPosition(c->anchoredPosition() + shift);
    // Hitting a limit ends the glide on that axis only; the other axis keeps its speed.
    if (shift.x != 0) velocity.x = 0;
    if (shift.y != 0) velocity.y = 0;
  }
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) anchored.x = cur.x;
  if (!vertical) anchored.y = cur.y;
  c->SetAnchoredPosition(anchored);
  ClampContent();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  _dragging = true;
  velocity = {};
  _pendingVelocity = {};
  _dragStartContent = c->anchoredPosition();
  // Measuring from the press keeps the content under the pointer, including the distance covered
  // before the drag began. _lastPointer starts at the current position, so that distance does not
  // count as speed.
  _dragStartPointer = e.pressPosition;
  _lastPointer = e.position;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging) return;
  _pendingVelocity += e.position - _lastPointer;
  _lastPointer = e.position;
  // The target comes from the drag's start, not from the last clamped place, so after pulling past
  // an end the pointer must travel back over the excess before the content moves.
  MoveContentTo(_dragStartContent + (e.position - _dragStartPointer));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c || _dragging) return;
  Vector2 d = e.scrollDelta;
  // Turning the wheel towards you shows what lies further down (or further right).
  if (horizontal && !vertical && d.x == 0) d.x = -d.y;
  velocity = {};
  MoveContentTo(c->anchoredPosition() + Vector2{-d.x, -d.y} * scrollSensitivity);
}

void ScrollRect::Update() {
  float dt = Time::unscaledDeltaTime;
  if (dt <= 0) return;
  if (_dragging) {
    // The moves of this frame, smoothed, become the flick speed on release.
    Vector2 v = _pendingVelocity / dt;
    // With dt = 0.016, a move of 12 units is 750 units per second, and 16% of the gap is closed:
    // from rest, velocity becomes 120. Holding still before release lets it fade the same way.
    velocity = Vector2::Lerp(velocity, v, std::min(1.f, dt * 10));
    _pendingVelocity = {};
    return;
  }
  if (!inertia) {
    velocity = {};
    return;
  }
  if (velocity.SqrMagnitude() < 1) {
    velocity = {};
    return;
  }
  if (RectTransform* c = content.get()) {
    MoveContentTo(c->anchoredPosition() + velocity * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate. It runs after the move,
    // so an axis stopped by the clamp stays at zero.
    velocity *= std::pow(decelerationRate, dt);
  }
}

float ScrollRect::verticalNormalizedPosition() {
  RectTransform* c = content.get();
  RectTransform* v = ViewportRect();
  if (!c || !v) return 1;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  float range = cr.height - vr.height;
  if (range <= 0) return 1;
  // Content 1000 high in a 400 high view has a range of 600; with its top 150 above the view,
  // scrolled is -150 and the result 0.75.
  float scrolled = (vr.y + vr.height) - (cr.y + cr.height);  // how far the top is above the view
  return std::clamp(1 + scrolled / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  RectTransform* c = content.get();
  RectTransform* v = ViewportRect();
  if (!c || !v) return;
  Rect cr = c->WorldRect(), vr = v->WorldRect();
  float range = cr.height - vr.height;
  if (range <= 0) return;
  float wantTop = vr.y + vr.height + (1 - std::clamp(n, 0.f, 1.f)) * range;
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{0, wantTop - (cr.y + cr.height)});
}

}  // namespace engine
