// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/JsonText.h"
#include "engine/io/Utf8.h"

namespace {

// Checks that KeepValid leaves out ill-formed UTF-8 and counts it in bytes, not characters, and
// that JsonText writes strings which the JSON library's own dump rejects.
struct Utf8Case {
  const char* what;
  std::string in;
  std::string kept;
  size_t dropped;
};

TEST(Utf8, KeepsWellFormedTextAndLeavesOutTheRest) {
  // The 0xFF literal is split because a hex escape would take the following c as another digit.
  const Utf8Case cases[] = {
      {"ascii", "Tester", "Tester", 0},
      {"two, three and four bytes", "é流星🙂", "é流星🙂", 0},
      {"a lone 0xFF",
       "ab\xFF"
       "c",
       "abc", 1},
      {"a stray continuation byte", "\x80x", "x", 1},
      {"an emoji as a CESU-8 surrogate pair", "\xED\xA0\xBD\xED\xB8\x80!", "!", 6},
      {"an overlong NUL", "\xC0\x80", "", 2},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "", 4},
      {"a sequence cut short at the end", "流\xE6\x98", "流", 2},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No row expects 99, so a count that is never written fails.
    size_t dropped = 99;
    EXPECT_EQ(engine::Utf8::KeepValid(c.in, &dropped), c.kept);
    EXPECT_EQ(dropped, c.dropped);
  }
}

// A writer of JSON never throws on the text it is given: what is not UTF-8 is written as U+FFFD.
TEST(Utf8, JsonTextWritesAnyStringWithoutThrowing) {
  nlohmann::ordered_json j{{"nickname", "ab\xFF"}, {"emoji", "\xED\xA0\xBD\xED\xB8\x80"}};
  // Proves the input is bad enough to make a default dump throw.
  EXPECT_THROW((void)j.dump(), nlohmann::json::type_error);
  std::string text;
  ASSERT_NO_THROW(text = engine::JsonText(j, 2));
  const auto back = nlohmann::json::parse(text);
  EXPECT_EQ(back["nickname"], "ab\xEF\xBF\xBD");
}

}  // namespace
