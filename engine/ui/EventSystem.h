// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes pointers to the UI. Every pointer (the mouse, each finger) has its own id and state, so
// a thumb on the joystick and a thumb on the fire button are served at once.
//
// Down: the topmost raycast target under the pointer (root canvases by sortingOrder, then
// hierarchy order, later siblings on top; inactive objects, disabled graphics, graphics with
// raycastTarget off, subtrees under a CanvasGroup with blocksRaycasts off and points outside a
// RectMask2D are skipped) is hit; IPointerDownHandler is looked up on it and then its parents,
// and that object keeps the pointer (capture) for its up, wherever the pointer is then. The drag
// goes to the nearest IDragHandler of the hit in the same way; it begins once the pointer has
// moved dragThreshold units (at once if a handler cleared useDragThreshold), and then, if the
// dragged object is not the pressed one, the press is released without a click.
// Up: IPointerUpHandler on the pressed object, then a click if the pointer lifts over it (its
// click handler is the one under the pointer, or the pointer is within clickSlop of its rect),
// then the end of a drag. No click goes to an object queued for destruction, itself or with a
// parent (`GameObject::leaving`): a window closed by one click of a frame takes no second action
// from another finger lifting in the same frame. Handlers run only on active, enabled components;
// what a handler throws is logged. Positions are canvas units.
// Hand-over: a pointer whose pressed object has gone (destroyed, deactivated or no longer a raycast
// target, e.g. a modal layer or a scene fader that was under the thumb) is pressed anew on whatever is under
// it at its next move, so a press held through a banner takes effect when the banner goes. Such a press drags
// but never clicks: the finger went down on something else.
//
// The application feeds it once per platform event; the script runner and tests do the same.
class EventSystem {
 public:
  static inline float dragThreshold = 10;
  static inline float clickSlop = 16;

  static void PointerDown(int pointerId, Vector2 canvasPos);
  static void PointerMove(int pointerId, Vector2 canvasPos);
  static void PointerUp(int pointerId, Vector2 canvasPos);
  // A mouse wheel turned by `notches` (y up positive) over canvasPos: the nearest IScrollHandler
  // of the topmost raycast target there, looked up as for the other handlers, gets it.
  static void Scroll(Vector2 canvasPos, Vector2 notches);
  // Releases every held pointer without clicks (focus lost, scene change).
  static void CancelAll();
  // Releases every held pointer's targets without clicks and lets `blocker` hold the pointers
  // instead (a modal layer appearing over them).
  static void CaptureAll(GameObject& blocker);
  // Forgets every pointer and the keyboard's focus without sending anything (tests, a fresh world).
  static void Reset();

  // Every raycast target under the point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 canvasPos);
  // The topmost raycast target under the point (null over nothing).
  static GameObject* RaycastTop(Vector2 canvasPos);
  // The object a click on `hit` goes to: the nearest with an active IPointerClickHandler, itself or
  // a parent (null when none).
  static GameObject* ClickHandlerOf(GameObject* hit);
  // Clicks `go` without a pointer (a key or a pad's button on the focused control): its active
  // IPointerClickHandlers get a click from pointer id kKeyPointer at the centre of its rect.
  static constexpr int kKeyPointer = -100;
  static void Click(GameObject& go);
  // Whether the pointer's last known position is over a raycast target. Fingers (ids above 0) are
  // forgotten when they lift; the mouse (ids 0 and below) keeps its hover position.
  static bool IsPointerOverUI(int pointerId);
  static bool IsPointerDown(int pointerId);
  static int pressedPointerCount();
  // The object holding a pressed pointer (null when the pointer is up or its target is gone).
  static GameObject* PressedObject(int pointerId);
};

}  // namespace engine
