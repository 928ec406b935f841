// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the keyboard types into text fields this frame: the text (UTF-8) and the editing keys.
// The platform (or the script runner) feeds it; text fields read it. A field asks for text input
// while it has the focus, and the platform may then show its on-screen keyboard.
struct TextInput {
  enum class Edit { Backspace, Submit };

  static const std::string& typed();
  static bool Pressed(Edit key);

  static void SetActive(bool on);
  static bool active();

  // Fed by the platform layer.
  static void BeginFrame();
  static void Add(std::string_view utf8);
  static void Press(Edit key);
  // Whether a touch on a text field brings a keyboard of the platform's own (a phone, the browser).
  // A desktop with a touch screen has none: the game then draws its own.
  static void SetPlatformKeyboard(bool has);
  static bool platformKeyboard();
  // Starts and stops the platform's text input (SDL_StartTextInput / SDL_StopTextInput).
  static void SetHandler(std::function<void(bool)> handler);
};

}  // namespace engine
