// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

namespace engine {

// What the desktop and the browser do differently around the frame loop.
struct Platform {
  // Who drives the frames. On the desktop a loop calls `frame` until it returns false, then
  // `finish`, and Run returns finish's exit status. In a browser the page's animation frames call
  // `frame` (the page must never be blocked) and Run returns at once: `finish` runs when `frame`
  // first returns false, then ends the process under node, while a page says the game has ended.
  // `asFastAsPossible` (headless runs) drives frames back to back instead of at the display's pace.
  static int Run(std::function<bool()> frame, std::function<int()> finish, bool asFastAsPossible);
  // True where the platform paces the frames itself, so the game must neither wait nor sleep.
  static bool PacedByPlatform();
  // Text input starts or stops (a text field took or lost the focus): SDL's, and in a browser the
  // page's hidden text element, whose focus brings up a phone's own keyboard and input method.
  static void SetTextInput(bool on);
};

}  // namespace engine
