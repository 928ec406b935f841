// SPDX-License-Identifier: MIT
#include "engine/ui/TextInput.h"

namespace engine {

namespace {
// One shared keyboard state: text and key flags pile up through Add and Press until BeginFrame
// wipes them, so BeginFrame has to come before the frame's input is fed.
struct State {
  std::string text;
  bool backspace = false;
  bool submit = false;
  bool active = false;
  std::function<void(bool)> handler;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

const std::string& TextInput::typed() {
  return S().text;
}

bool TextInput::Pressed(Edit key) {
  return key == Edit::Backspace ? S().backspace : S().submit;
}

void TextInput::SetActive(bool on) {
  State& s = S();
  // The handler hears changes only, so repeated requests do not restart the platform's text input.
  if (s.active == on) return;
  s.active = on;
  if (s.handler) s.handler(on);
}

bool TextInput::active() {
  return S().active;
}

void TextInput::BeginFrame() {
  State& s = S();
  // Only the typed input is per frame; the active flag and the handler carry over.
  s.text.clear();
  s.backspace = s.submit = false;
}

void TextInput::Add(std::string_view utf8) {
  S().text.append(utf8);
}

void TextInput::Press(Edit key) {
  (key == Edit::Backspace ? S().backspace : S().submit) = true;
}

void TextInput::SetHandler(std::function<void(bool)> handler) {
  S().handler = std::move(handler);
}

}  // namespace engine

namespace engine {
namespace {
bool g_platformKeyboard = true;
}
void TextInput::SetPlatformKeyboard(bool has) {
  g_platformKeyboard = has;
}
bool TextInput::platformKeyboard() {
  return g_platformKeyboard;
}
}  // namespace engine
