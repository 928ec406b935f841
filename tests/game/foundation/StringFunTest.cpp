// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/StringFun.h"

using game::StringFun;

// Runs a table of identifiers through the two StringFun calls and compares each result with the
// expected text and number. Every row becomes a test of its own, so a failing identifier does not
// hide the others. Both calls get the whole input, and a number of 0 stands for no digits as well
// as for digits that do not fit.
struct StringCase {
  const char* in;
  const char* text;
  int number;
};

class StringFunCases : public ::testing::TestWithParam<StringCase> {};

// Both checks are EXPECT and print the input, so one row can report both halves.
TEST_P(StringFunCases, SplitsNamePartAndNumberPart) {
  const StringCase& c = GetParam();
  EXPECT_EQ(StringFun::StringGetStringPart(c.in), c.text) << c.in;
  EXPECT_EQ(StringFun::StringGetIntPart(c.in), c.number) << c.in;
}

INSTANTIATE_TEST_SUITE_P(Identifiers, StringFunCases,
                         ::testing::Values(StringCase{"Armor1", "Armor", 1},
                                           StringCase{"Armor12", "Armor", 12},
                                           StringCase{"A3b5", "Ab", 35},      // digits of the whole text join
                                           StringCase{"1x2-y3", "x-y", 123},  // anywhere, other signs stay
                                           StringCase{"Skin013", "Skin", 13},  // leading zero
                                           StringCase{"护甲2", "护甲", 2},     // multi-byte text untouched
                                           StringCase{"Purse", "Purse", 0},    // no digits
                                           StringCase{"", "", 0},
                                           StringCase{"x99999999999", "x", 0}));  // beyond 32 bits
