// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Walking the menus without a pointer: a keyboard's arrows or a pad's d-pad move a focus between
// the controls, Return or the pad's A clicks the focused one, and a ring drawn over the canvases
// shows where the focus is.
//
// The controls that can take the focus are the clickable ones (buttons, toggles, text fields) that
// are active, interactable, navigable and reachable: a pointer at the centre of their rect would
// reach them. So the buttons of a window under a modal layer, or of the screen under a window,
// never take the focus; only the topmost window's do (or the screen's when no window is open). A
// control scrolled out of its list counts as reachable when the list itself is, and is scrolled
// into view when it takes the focus.
//
// A move goes to the nearest control in that direction (distance along it, plus twice the
// distance across it); when none lies that way it wraps to the farthest control the other way,
// nearest its row or column. The first key after the pointer was used only shows the focus (but
// the first Return on a screen with one control clicks it); a pointer press hides it again. Return on a text
// field starts the typing there; its own Return ends it, and so does walking on. When the focused control
// goes (its window closed, another window covers it) the focus returns to the last control that held it and
// is reachable again, else to the window's focusFirst control, else to the control nearest the screen's
// centre.
class FocusNavigator {
 public:
  enum class Direction { Up, Down, Left, Right };

  static void Move(Direction d);
  // Clicks the focused control (the first press only shows the focus, unless the screen has only
  // that one control: then it clicks it too).
  static void Submit();
  // Puts the focus on `go` (a window's first choice), scrolled into view; shown once the ring shows.
  static void Select(GameObject& go);
  // A pointer went down: the ring hides until the next navigation key.
  static void PointerUsed();
  // Keeps the focus on a reachable control; the application calls it once a frame.
  static void Refresh();
  // Draws the ring over everything (UISystem::Render calls it last).
  static void Draw();
  static void Reset();

  static bool visible();
  // The focused control while the ring shows, else null.
  static GameObject* focused();
  // The controls that can take the focus now, in draw order.
  static std::vector<GameObject*> Candidates();
};

}  // namespace engine
