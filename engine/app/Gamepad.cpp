// SPDX-License-Identifier: MIT
#include "engine/app/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace engine::Gamepad {

namespace {
// Turns the open SDL game controllers into key holds on Input's pad side. Pads() is the shared
// list of open controllers: arrival events add to it, removal events close and erase an entry, and
// Poll folds the whole list into one State that Apply writes to Input. Init must come first, since
// it starts SDL's controller support and loads the mappings that decide which joysticks count as
// pads.
std::vector<SDL_GameController*>& Pads() {
  static std::vector<SDL_GameController*> pads;
  return pads;
}
// SDL's range is -32768..32767, so a full left push gives just under -1 and needs the clamp.
float Axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.f, -1.f, 1.f);
}
}  // namespace

// Writes every key on each call, released ones too, so a neutral State lets go of whatever a pad
// held. Stick and d-pad are joined per direction: leftX 0.5 with leftY -0.5 holds right and up.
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
  // B and Start share one key, so pressing one while the other is held gives no second key press.
  Input::SetPadKey(KeyCode::Escape, s.b || s.start);
}

int LoadMappings() {
  int added = 0;
  for (const std::filesystem::path& file :
       {Resources::Root() / "gamecontrollerdb.txt", DataFolder::Path() / "gamecontrollerdb.txt"}) {
    if (!Files::Exists(file)) continue;
    const int n = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (n < 0) {
      Debug::LogWarning("Gamepad: " + file.filename().string() + " could not be read: " + SDL_GetError());
      continue;
    }
    Debug::Log("Gamepad: " + std::to_string(n) + " mappings from " + file.string());
    added += n;
  }
  return added;
}

void Rumble(float low, float high, int ms) {
  // Clamped before scaling, as a value above 1 would not fit in 16 bits; 0.5 becomes 32767.
  auto level = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.f, 1.f) * 0xffff); };
  for (SDL_GameController* c : Pads())
    SDL_GameControllerRumble(c, level(low), level(high), static_cast<Uint32>(ms));
}

void Init() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::LogWarning(std::string("Gamepad: no game controller support: ") + SDL_GetError());
    return;
  }
  // Needed before arrival events are handled: SDL_IsGameController is true only for a joystick
  // with a mapping.
  LoadMappings();
  // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events too.
}

namespace {
// The joysticks named in the log as unmapped, by GUID: once a run each.
std::vector<std::string>& Unmapped() {
  static std::vector<std::string> said;
  return said;
}

void JoystickAdded(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) return;  // its controller event opens it
  char guid[64] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  auto& said = Unmapped();
  // Pads of the same model can share a GUID, so a second one is not logged again.
  if (std::find(said.begin(), said.end(), guid) != said.end()) return;
  said.emplace_back(guid);
  const char* name = SDL_JoystickNameForIndex(deviceIndex);
  Debug::LogWarning(
      std::string("Gamepad: ") + (name ? name : "a joystick") + " (" + guid +
      ") has no controller mapping and is not used; a line for it in gamecontrollerdb.txt in the "
      "data folder maps it");
}

// The event carries a device index, which shifts as devices come and go; the instance id stays
// with the pad and shows whether it is already open.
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
    // The erase invalidated the iterator, so the loop must end here.
    break;
  }
  Poll();  // a held direction of the pad that left lets go now
}
}  // namespace

bool HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_JOYDEVICEADDED) {
    JoystickAdded(e.jdevice.which);
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    Added(e.cdevice.which);
    return true;
  }
  // Here `which` is an instance id, not a device index as in the arrival events.
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    Removed(e.cdevice.which);
    return true;
  }
  return false;
}

void Poll() {
  State s;
  for (SDL_GameController* c : Pads()) {
    // The larger deflection wins, so an idle pad cannot weaken another: -0.8 and 0.1 give -0.8.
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
  // No later Poll would see the closed pads let go, so their keys are released here.
  Apply(State{});
}

int openCount() {
  return static_cast<int>(Pads().size());
}

}  // namespace engine::Gamepad
