// SPDX-License-Identifier: MIT
#include "engine/app/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/ui/TextInput.h"

namespace engine {

namespace {
// Keeps one shared State of keys, scan codes, mouse buttons and touches, which the feeding calls
// write and the Get calls read. Feeders record what is held and, on a change, an edge that lasts
// one frame. BeginFrame clears the edges, so it must run before the frame's events are fed; run
// after them, it would wipe presses before the game reads them. Keyboard and pad have separate
// flags for each KeyCode, which Hold merges, while scan codes belong to the keyboard alone.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
// down and up are edges apart from held: a key tapped within one frame ends with both set and held
// false, so the tap is still seen.
struct State {
  std::array<bool, kKeys> held{}, down{}, up{};
  std::array<bool, kKeys> keyboard{}, pad{};  // who holds a key: held is either
  // The pad's own edge, set even when the keyboard already holds the key and `down` therefore
  // stays false.
  std::array<bool, kKeys> padDown{};
  std::array<bool, Input::kScanCodes> scanHeld{}, scanDown{};
  int scanPressed = 0;
  Input::Device last = Input::Device::Touch;
  std::function<std::string(int)> namer;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  std::vector<Touch> touches;
};
State& S() {
  static State s;
  return s;
}
// Keeps array access in bounds: a value past the last key, or a negative one turned huge by the
// cast, lands on the last slot.
size_t Idx(KeyCode k) {
  return std::min(static_cast<size_t>(k), kKeys - 1);
}

struct KeyName {
  KeyCode code;
  const char* name;
};
// Order matters where a key has two names: NameOf returns the first match, "return" rather than
// "enter". Names are lower case because KeyFromName lowers its input before comparing.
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
// True for as long as a key is held by keyboard or pad, not just on the press; mouse buttons and
// touches do not count.
bool Input::anyKey() {
  return std::any_of(S().held.begin(), S().held.end(), [](bool b) { return b; });
}

// Opposite keys cancel to 0, and two keys for the same direction still give 1. An unknown axis
// name gives 0.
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
// An index out of range gives a default Touch, whose phase is Began, so check touchCount first.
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
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  // Relies on the letters being consecutive in KeyCode: "W" becomes 'w', 22 past 'a', hence A +
  // 22.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  for (auto& kn : kNames)
    if (n == kn.name) return kn.code;
  return KeyCode::None;
}

std::string_view Input::NameOf(KeyCode k) {
  // The result is a view, so the one-letter strings must outlive the call; each is filled on first
  // use.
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
  s.padDown.fill(false);
  s.scanDown.fill(false);
  s.scanPressed = 0;
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  // Ended and cancelled touches go only now, so the game had a frame to see them. This must come
  // before the loop below, which would turn them into Stationary touches that stay.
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
  // A key without a KeyCode arrives as None; its slot stays false, so None never reads as held.
  if (k == KeyCode::None) return;
  (s.*source)[i] = down;
  // With W held on the keyboard, a pad pressing W changes nothing here, and W goes up only when
  // both have let go.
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
  SetKey(k, ScanCodeOf(k), down);
}

// Place and meaning are recorded separately: a key with code None still counts by its scan code,
// and a scan code out of range still sets its KeyCode.
void Input::SetKey(KeyCode k, int scanCode, bool down) {
  auto& s = S();
  if (scanCode > 0 && scanCode < kScanCodes) {
    size_t i = static_cast<size_t>(scanCode);
    // Reads scanHeld before it is overwritten below, so a repeated down from a held key makes no
    // new edge.
    if (down && !s.scanHeld[i]) {
      s.scanDown[i] = true;
      if (s.scanPressed == 0) s.scanPressed = scanCode;
    }
    s.scanHeld[i] = down;
  }
  if (down) s.last = Device::Keyboard;
  Hold(&State::keyboard, k, down);
}

void Input::SetPadKey(KeyCode k, bool down) {
  auto& s = S();
  size_t i = Idx(k);
  // Poll sends held keys every frame; only a fresh press may claim the last device, or a held
  // stick would keep taking it back from the keyboard or mouse.
  if (k != KeyCode::None && down && !s.pad[i]) {
    s.padDown[i] = true;
    s.last = Device::Pad;
  }
  Hold(&State::pad, k, down);
}

bool Input::GetScanKey(int scanCode) {
  return scanCode > 0 && scanCode < kScanCodes && S().scanHeld[static_cast<size_t>(scanCode)];
}
bool Input::GetScanKeyDown(int scanCode) {
  return scanCode > 0 && scanCode < kScanCodes && S().scanDown[static_cast<size_t>(scanCode)];
}
int Input::ScanCodePressed() {
  return S().scanPressed;
}
bool Input::GetPadKey(KeyCode k) {
  return k != KeyCode::None && S().pad[Idx(k)];
}
bool Input::GetPadKeyDown(KeyCode k) {
  return k != KeyCode::None && S().padDown[Idx(k)];
}

Input::Device Input::LastDevice() {
  return S().last;
}
void Input::SetLastDevice(Device d) {
  S().last = d;
}

namespace {
// Covers the keys outside the consecutive runs that ScanCodeOf and ScanCodeName work out by
// arithmetic; both search it, in opposite directions.
struct Place {
  KeyCode code;
  int scan;
  const char* name;
};
// The US layout's places of the keys the game knows (USB usage ids).
constexpr Place kPlaces[] = {
    {KeyCode::Return, 40, "Return"},
    {KeyCode::Escape, 41, "Esc"},
    {KeyCode::Backspace, 42, "Backspace"},
    {KeyCode::Tab, 43, "Tab"},
    {KeyCode::Space, 44, "Space"},
    {KeyCode::RightArrow, 79, "Right"},
    {KeyCode::LeftArrow, 80, "Left"},
    {KeyCode::DownArrow, 81, "Down"},
    {KeyCode::UpArrow, 82, "Up"},
    {KeyCode::LeftControl, 224, "Ctrl"},
    {KeyCode::LeftShift, 225, "Shift"},
    {KeyCode::RightControl, 228, "Right Ctrl"},
    {KeyCode::RightShift, 229, "Right Shift"},
};
}  // namespace

// Letters, 1-9 and F1-F12 are consecutive in both numberings, so an offset is enough: D is 4 + 3 =
// 7, F5 is 58 + 4 = 62.
int Input::ScanCodeOf(KeyCode k) {
  const int i = static_cast<int>(k);
  if (k >= KeyCode::A && k <= KeyCode::Z) return 4 + (i - static_cast<int>(KeyCode::A));
  if (k >= KeyCode::Alpha1 && k <= KeyCode::Alpha9) return 30 + (i - static_cast<int>(KeyCode::Alpha1));
  // USB places 0 after 9, while KeyCode has Alpha0 before Alpha1.
  if (k == KeyCode::Alpha0) return 39;
  if (k >= KeyCode::F1 && k <= KeyCode::F12) return 58 + (i - static_cast<int>(KeyCode::F1));
  for (const Place& p : kPlaces)
    if (p.code == k) return p.scan;
  return 0;
}

// An empty answer from the namer falls through to the US names: 33 gives "4", 62 gives "F5", 100
// gives "#100".
std::string Input::ScanCodeName(int scanCode) {
  if (S().namer) {
    std::string n = S().namer(scanCode);
    if (!n.empty()) return n;
  }
  if (scanCode >= 4 && scanCode <= 29) return std::string(1, static_cast<char>('A' + (scanCode - 4)));
  if (scanCode >= 30 && scanCode <= 38) return std::string(1, static_cast<char>('1' + (scanCode - 30)));
  if (scanCode == 39) return "0";
  if (scanCode >= 58 && scanCode <= 69) return "F" + std::to_string(scanCode - 57);
  for (const Place& p : kPlaces)
    if (p.scan == scanCode) return p.name;
  return "#" + std::to_string(scanCode);
}

// An empty function removes the namer and brings back the US names.
void Input::SetScanCodeNamer(std::function<std::string(int)> namer) {
  S().namer = std::move(namer);
}

void Input::SetMouse(Vector2 pos) {
  S().mouse = pos;
}
void Input::SetMouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  auto& s = S();
  size_t i = static_cast<size_t>(b);
  // Without a change there is no edge and no claim on the last device.
  if (s.mouseHeld[i] == down) return;
  if (down) s.last = Device::Mouse;
  s.mouseHeld[i] = down;
  (down ? s.mouseDown : s.mouseUp)[i] = true;
}

void Input::TouchDown(int id, Vector2 pos) {
  S().last = Device::Touch;
  auto& t = S().touches;
  // Drops an older touch with the same id, so an id appears in the list at most once.
  t.erase(std::remove_if(t.begin(), t.end(), [id](const Touch& x) { return x.fingerId == id; }), t.end());
  t.push_back({id, pos, {}, TouchPhase::Began});
}
void Input::TouchMove(int id, Vector2 pos) {
  for (auto& t : S().touches)
    if (t.fingerId == id) {
      // Several moves in one frame add up: x from 10 to 13 to 18 gives a delta of 8.
      t.deltaPosition += pos - t.position;
      t.position = pos;
      // Began is kept for its whole frame, or a finger that moves at once would never be seen to
      // land.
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
    // Both sources must let go, as either one alone keeps the key held; going through Hold also
    // sets the up edges.
    Hold(&State::keyboard, static_cast<KeyCode>(i), false);
    SetPadKey(static_cast<KeyCode>(i), false);
  }
  s.scanHeld.fill(false);
  for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
  // Kept in the list so the game can see the cancel; the next BeginFrame removes them.
  for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
}

}  // namespace engine
