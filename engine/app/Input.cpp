// SPDX-License-Identifier: MIT
#include "engine/app/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/ui/TextInput.h"

namespace engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct State {
  std::array<bool, kKeys> held{}, down{}, up{};
  std::array<bool, kKeys> keyboard{}, pad{};  // who holds a key: held is either
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  std::vector<Touch> touches;
};
State& S() {
  static State s;
  return s;
}
size_t Idx(KeyCode k) {
  return std::min(static_cast<size_t>(k), kKeys - 1);
}

struct KeyName {
  KeyCode code;
  const char* name;
};
constexpr KeyName kNames[] = {
    {KeyCode::Space, "space"},
    {KeyCode::Return, "return"},
    {KeyCode::Return, "enter"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Escape, "esc"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::LeftShift, "shift"},
    {KeyCode::RightShift, "rshift"},
    {KeyCode::LeftControl, "ctrl"},
    {KeyCode::RightControl, "rctrl"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"},
};
}  // namespace

bool Input::GetKey(KeyCode k) {
  return S().held[Idx(k)];
}
bool Input::GetKeyDown(KeyCode k) {
  return S().down[Idx(k)];
}
bool Input::GetKeyUp(KeyCode k) {
  return S().up[Idx(k)];
}
bool Input::anyKey() {
  return std::any_of(S().held.begin(), S().held.end(), [](bool b) { return b; });
}

float Input::GetAxisRaw(std::string_view axis) {
  float v = 0;
  if (axis == "Horizontal") {
    if (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow)) v += 1;
    if (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow)) v -= 1;
  } else if (axis == "Vertical") {
    if (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow)) v += 1;
    if (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow)) v -= 1;
  }
  return v;
}

int Input::touchCount() {
  return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  return (index >= 0 && index < static_cast<int>(t.size())) ? t[static_cast<size_t>(index)] : Touch{};
}
Vector2 Input::mousePosition() {
  return S().mouse;
}
bool Input::GetMouseButton(int b) {
  return b >= 0 && b < 3 && S().mouseHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
  return b >= 0 && b < 3 && S().mouseDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
  return b >= 0 && b < 3 && S().mouseUp[static_cast<size_t>(b)];
}

KeyCode Input::KeyFromName(std::string_view name) {
  std::string n(name);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  for (auto& kn : kNames)
    if (n == kn.name) return kn.code;
  return KeyCode::None;
}

std::string_view Input::NameOf(KeyCode k) {
  static std::string letters[26];
  int i = static_cast<int>(k);
  if (k >= KeyCode::A && k <= KeyCode::Z) {
    auto& s = letters[i - static_cast<int>(KeyCode::A)];
    if (s.empty()) s = std::string(1, static_cast<char>('a' + (i - static_cast<int>(KeyCode::A))));
    return s;
  }
  for (auto& kn : kNames)
    if (kn.code == k) return kn.name;
  return "none";
}

void Input::BeginFrame() {
  TextInput::BeginFrame();
  auto& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

namespace {
// A key is held while the keyboard or a pad holds it; it goes down and up once however many
// sources press it.
void Hold(std::array<bool, kKeys> State::*source, KeyCode k, bool down) {
  auto& s = S();
  size_t i = Idx(k);
  if (k == KeyCode::None) return;
  (s.*source)[i] = down;
  const bool held = s.keyboard[i] || s.pad[i];
  if (s.held[i] == held) return;
  s.held[i] = held;
  (held ? s.down : s.up)[i] = true;
  // The keys that edit a focused text field.
  if (held && k == KeyCode::Backspace) TextInput::Press(TextInput::Edit::Backspace);
  if (held && (k == KeyCode::Return || k == KeyCode::Tab)) TextInput::Press(TextInput::Edit::Submit);
}
}  // namespace

void Input::SetKey(KeyCode k, bool down) {
  Hold(&State::keyboard, k, down);
}

void Input::SetPadKey(KeyCode k, bool down) {
  Hold(&State::pad, k, down);
}

void Input::SetMouse(Vector2 pos) {
  S().mouse = pos;
}
void Input::SetMouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  auto& s = S();
  size_t i = static_cast<size_t>(b);
  if (s.mouseHeld[i] == down) return;
  s.mouseHeld[i] = down;
  (down ? s.mouseDown : s.mouseUp)[i] = true;
}

void Input::TouchDown(int id, Vector2 pos) {
  auto& t = S().touches;
  t.erase(std::remove_if(t.begin(), t.end(), [id](const Touch& x) { return x.fingerId == id; }), t.end());
  t.push_back({id, pos, {}, TouchPhase::Began});
}
void Input::TouchMove(int id, Vector2 pos) {
  for (auto& t : S().touches)
    if (t.fingerId == id) {
      t.deltaPosition += pos - t.position;
      t.position = pos;
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}
void Input::TouchUp(int id, Vector2 pos) {
  for (auto& t : S().touches)
    if (t.fingerId == id) {
      t.position = pos;
      t.phase = TouchPhase::Ended;
    }
}

void Input::ReleaseAll() {
  auto& s = S();
  for (size_t i = 0; i < kKeys; ++i) {
    SetKey(static_cast<KeyCode>(i), false);
    SetPadKey(static_cast<KeyCode>(i), false);
  }
  for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
  for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
}

}  // namespace engine
