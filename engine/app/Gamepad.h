// SPDX-License-Identifier: MIT
#pragma once

union SDL_Event;

namespace engine {

// Game controllers through SDL's GameController API. A pad stands in for the keyboard keys the
// game already reads, so every screen that works with keys works with a pad:
//   left stick or d-pad -> W A S D and the arrow keys (moving, and walking lists)
//   A -> space (throw / recall) and return (clicks the focused button of a menu)
//   B -> escape (back: closes a window, pauses, asks to quit)
//   Start -> escape (pause in a battle; resume from the pause window)
// Pads may come and go while the game runs; several pads add up.
namespace Gamepad {

struct State {
  float leftX = 0, leftY = 0;  // -1..1, y down as SDL gives it
  bool up = false, down = false, left = false, right = false;
  bool a = false, b = false, start = false;
};

// A stick nearer the centre than this is at rest.
inline constexpr float kDeadZone = 0.35f;

// Holds and releases the keys `s` stands for (Input's pad side; the keyboard's own keys stay).
void Apply(const State& s);

// The platform side (SDL's event types stay out of this header): opens pads already plugged in and those that
// arrive, closes those that leave, and applies the combined state of the open pads once per frame.
void Init();
// Takes the controller arrival and departure events; false for any other event.
bool HandleEvent(const SDL_Event& e);
void Poll();
void Shutdown();
int openCount();

// The controller mappings of "gamecontrollerdb.txt" (SDL's format, one line a pad), read from the
// assets and then from the data folder, whose lines win; returns how many were added.
// (Init reads them. A joystick SDL still cannot map is named in the log once a run, with its GUID.)
int LoadMappings();
// Shakes every open pad: `low` and `high` (0..1) for its two motors, for `ms` milliseconds.
void Rumble(float low, float high, int ms);

}  // namespace Gamepad
}  // namespace engine
