// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/MonoSingleton.h"

namespace game {

// String helpers for identifiers that end in a number ("Armor3"). The functions keep no state; they
// are static so they also serve without the scene object.
class StringFun : public MonoSingleton<StringFun> {
 public:
  // `info` with every digit removed: "Armor12" -> "Armor".
  static std::string StringGetStringPart(std::string_view info);
  // The digits of `info` joined and read as a decimal integer: "A3b5" -> 35. Text without digits,
  // or digits beyond the 32-bit range, give 0.
  static int32_t StringGetIntPart(std::string_view info);
};

}  // namespace game
