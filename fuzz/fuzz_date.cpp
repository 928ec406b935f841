// SPDX-License-Identifier: MIT
// The date-time texts of the preferences: any text parses or gives nothing, and a parsed date
// written in either of the game's forms reads back as the same date.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/progress/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto t = game::DateTime::Parse(text);
  if (!t) return 0;
  FUZZ_CHECK(game::DateTime::Parse(t->ToString()) == t);
  FUZZ_CHECK(game::DateTime::Parse(t->ToInvariantString()) == t);
  return 0;
}
