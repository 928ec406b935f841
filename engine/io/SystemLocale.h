// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The languages the player's system prefers, most wanted first, as lowercase language codes
// ("zh", "en"), from SDL's preferred locales. Empty when the system says nothing.
struct SystemLocale {
  static std::vector<std::string> PreferredLanguages();
  // Tests give their own answer; an empty function goes back to the system's.
  static void SetSource(std::function<std::vector<std::string>()> source);
};

}  // namespace engine
