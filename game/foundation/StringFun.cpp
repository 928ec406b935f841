// SPDX-License-Identifier: MIT
#include "game/foundation/StringFun.h"

#include <charconv>

namespace game {

namespace {
// Splits an identifier into its text and its number, testing each character against the ASCII
// digits whatever the locale.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string StringFun::StringGetStringPart(std::string_view info) {
  std::string out;
  out.reserve(info.size());
  for (char c : info)
    if (!IsDigit(c)) out += c;
  return out;
}

int32_t StringFun::StringGetIntPart(std::string_view info) {
  std::string digits;
  for (char c : info)
    if (IsDigit(c)) digits += c;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // With no digits ("Armor") or too large a number ("A9999999999"), ec is set and the result is 0.
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
  return value;
}

}  // namespace game
