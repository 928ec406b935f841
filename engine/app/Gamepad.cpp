// SPDX-License-Identifier: MIT
#include "engine/app/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/io/Debug.h"

namespace engine::Gamepad {

namespace {
std::vector<SDL_GameController*>& Pads() {
  static std::vector<SDL_GameController*> pads;
  return pads;
}
float Axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.f, -1.f, 1.f);
}
}  // namespace

void Apply(const State& s) {
  const bool left = s.left || s.leftX <= -kDeadZone, right = s.right || s.leftX >= kDeadZone;
  const bool up = s.up || s.leftY <= -kDeadZone, down = s.down || s.leftY >= kDeadZone;
  Input::SetPadKey(KeyCode::A, left);
  Input::SetPadKey(KeyCode::LeftArrow, left);
  Input::SetPadKey(KeyCode::D, right);
  Input::SetPadKey(KeyCode::RightArrow, right);
  Input::SetPadKey(KeyCode::W, up);
  Input::SetPadKey(KeyCode::UpArrow, up);
  Input::SetPadKey(KeyCode::S, down);
  Input::SetPadKey(KeyCode::DownArrow, down);
  Input::SetPadKey(KeyCode::Space, s.a);
  Input::SetPadKey(KeyCode::Return, s.a);
  Input::SetPadKey(KeyCode::Escape, s.b || s.start);
}

void Init() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::LogWarning(std::string("Gamepad: no game controller support: ") + SDL_GetError());
    return;
  }
  // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events too.
}

namespace {
void Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* c : Pads())
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    Pads().push_back(c);
    const char* name = SDL_GameControllerName(c);
    Debug::Log(std::string("Gamepad: connected ") + (name ? name : "a pad"));
  }
}

void Removed(SDL_JoystickID instanceId) {
  auto& pads = Pads();
  for (auto it = pads.begin(); it != pads.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instanceId) continue;
    SDL_GameControllerClose(*it);
    pads.erase(it);
    Debug::Log("Gamepad: disconnected");
    break;
  }
  Poll();  // a held direction of the pad that left lets go now
}
}  // namespace

bool HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    Added(e.cdevice.which);
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    Removed(e.cdevice.which);
    return true;
  }
  return false;
}

void Poll() {
  State s;
  for (SDL_GameController* c : Pads()) {
    auto strongest = [](float a, float b) { return std::abs(b) > std::abs(a) ? b : a; };
    s.leftX = strongest(s.leftX, Axis(c, SDL_CONTROLLER_AXIS_LEFTX));
    s.leftY = strongest(s.leftY, Axis(c, SDL_CONTROLLER_AXIS_LEFTY));
    auto held = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    s.up |= held(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.down |= held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.left |= held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.right |= held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.a |= held(SDL_CONTROLLER_BUTTON_A);
    s.b |= held(SDL_CONTROLLER_BUTTON_B);
    s.start |= held(SDL_CONTROLLER_BUTTON_START);
  }
  Apply(s);
}

void Shutdown() {
  for (SDL_GameController* c : Pads()) SDL_GameControllerClose(c);
  Pads().clear();
  Apply(State{});
}

int openCount() {
  return static_cast<int>(Pads().size());
}

}  // namespace engine::Gamepad
