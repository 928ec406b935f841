// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Drag scrolling of `content` inside `viewport` (its own rect when unset). The content is kept
// covering the viewport: it never leaves a gap at either end, and content shorter than the
// viewport stays at the top (or the left). A RectMask2D is put on the viewport when it starts, so
// the content is clipped there. Buttons inside still click: a drag begins only after the drag
// threshold, and then takes the pointer from them. After a flick the content glides on,
// slowing by decelerationRate per second of real time. Scales between content and viewport are
// not accounted for. A mouse wheel notch moves the content by scrollSensitivity (a list that only
// scrolls sideways takes the wheel's up and down as left and right).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Vector2 velocity;              // canvas units per second
  float scrollSensitivity = 90;  // canvas units per wheel notch

  void Start() override;
  void Update() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  // 1 = scrolled to the top, 0 = to the bottom (1 as well when nothing can scroll).
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float n);
  // Moves the content back inside its limits.
  void ClampContent();
  bool dragging() const { return _dragging; }

 private:
  RectTransform* ViewportRect();
  void MoveContentTo(Vector2 anchored);
  Vector2 _dragStartContent;
  Vector2 _dragStartPointer;
  Vector2 _lastPointer;
  Vector2 _pendingVelocity;
  bool _dragging = false;
};

}  // namespace engine
