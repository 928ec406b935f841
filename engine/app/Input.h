// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // canvas units, lower-left origin
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Keyboard, mouse and finger state for the current frame. The platform (or the script runner)
// feeds it; game code reads it.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool anyKey();
  // -1..1 from WASD / arrow keys ("Horizontal", "Vertical"), no smoothing.
  static float GetAxisRaw(std::string_view axis);

  static int touchCount();
  static Touch GetTouch(int index);
  static Vector2 mousePosition();  // canvas units
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static KeyCode KeyFromName(std::string_view name);  // "w", "space", "escape", "left" ...
  static std::string_view NameOf(KeyCode k);

  // Keys by their place on the keyboard: scan codes, the USB usage numbers SDL_Scancode uses
  // (4 is the key left of S on any layout: A on QWERTY, Q on AZERTY). Player bindings name these.
  static constexpr int kScanCodes = 512;
  static bool GetScanKey(int scanCode);      // held by the keyboard
  static bool GetScanKeyDown(int scanCode);  // went down this frame
  // The first key that went down on the keyboard this frame, by its place (0 for none).
  static int ScanCodePressed();
  // Keys a pad holds for the game (its stick, d-pad and buttons), apart from the keyboard's.
  static bool GetPadKey(KeyCode k);
  static bool GetPadKeyDown(KeyCode k);
  // Where `k` sits on a US keyboard (0 for none): the place a script's or a test's key takes.
  static int ScanCodeOf(KeyCode k);
  // The key at a place as the player's keyboard names it: the platform's namer when it has one
  // (it knows the layout), else the US name ("A", "Space", "Left"); "#<n>" for a place it cannot name.
  static std::string ScanCodeName(int scanCode);
  static void SetScanCodeNamer(std::function<std::string(int scanCode)> namer);

  // The kind of device the player used last: a finger, the mouse, the keyboard or a pad.
  enum class Device { Touch, Mouse, Keyboard, Pad };
  static Device LastDevice();
  static void SetLastDevice(Device d);

  // Fed by the platform layer.
  static void BeginFrame();                                // clears the per-frame edges
  static void SetKey(KeyCode k, bool down);                // the keyboard, a key at its US place
  static void SetKey(KeyCode k, int scanCode, bool down);  // the keyboard: a key's meaning and place
  static void SetPadKey(KeyCode k, bool down);             // a game controller standing in for keys
  static void SetMouse(Vector2 pos);
  static void SetMouseButton(int button, bool down);
  static void TouchDown(int id, Vector2 pos);
  static void TouchMove(int id, Vector2 pos);
  static void TouchUp(int id, Vector2 pos);
  static void ReleaseAll();  // focus lost: nothing stays held
};

}  // namespace engine
