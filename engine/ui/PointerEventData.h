// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  int sortingOrder = 0;  // of the canvas it was found on
  int depth = 0;         // draw order within that canvas (higher is on top)
};

// One pointer's state as handlers see it. Positions and deltas are in canvas units.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  RaycastResult pointerCurrentRaycast;  // what is under the pointer now
  RaycastResult pointerPressRaycast;    // what was under it at the press
  Ref<GameObject> pointerPress;         // the object whose handler took the press
  Ref<GameObject> pointerDrag;          // the object that receives the drag
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler of IInitializePotentialDragHandler may clear this to get drags from the first move.
  bool useDragThreshold = true;
  // A mouse wheel's turn: notches, y up (away from the player) positive.
  Vector2 scrollDelta;
};

// Handlers are found on the object under the pointer and then on its parents, the nearest first;
// only components that are active and enabled receive events.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
