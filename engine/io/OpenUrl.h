// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens an address in the system browser. Only http:// and https:// addresses with a host and no
// spaces or control characters are passed on; anything else is refused with an error line.
struct OpenUrl {
  static bool Open(std::string_view url);  // false if refused or the platform could not open it
  static bool IsAllowed(std::string_view url);
  // Replaces the browser (headless runs, tests); an empty handler restores SDL_OpenURL.
  static void SetHandler(std::function<bool(const std::string&)> handler);
};

}  // namespace engine
