// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/progress/DateTime.h"

using game::DateTime;

// Checks a calendar date with a time of day in three ways: the two texts it writes, the texts it
// reads back, and its arithmetic through seconds counted from 1970. Reading is driven by a table
// of text and wanted result, where an empty optional stands for a refusal. The last test replaces
// the clock behind Now, which the whole process shares, so it has to put the real one back before
// it ends.
TEST(DateTime, WritesTheInvariantAndTheGamesOwnForm) {
  const DateTime t{2024, 1, 5, 13, 4, 9};
  EXPECT_EQ(t.ToInvariantString(), "01/05/2024 13:04:09");
  EXPECT_EQ(t.ToString(), "2024/1/5 13:04:09");
}

struct ParseCase {
  const char* text;
  std::optional<DateTime> want;
};

class DateTimeParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParse, ReadsBothFormsAndRefusesAnythingElse) {
  // ParseCase has no printer of its own, so the text is streamed to show which row failed.
  EXPECT_EQ(DateTime::Parse(GetParam().text), GetParam().want) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Forms, DateTimeParse,
                         ::testing::Values(ParseCase{"01/05/2024 13:04:09", DateTime{2024, 1, 5, 13, 4, 9}},
                                           ParseCase{"12/31/2023 00:00:00", DateTime{2023, 12, 31, 0, 0, 0}},
                                           ParseCase{"2024/1/5 13:04:09", DateTime{2024, 1, 5, 13, 4, 9}},
                                           ParseCase{"2024-01-05 08:00:00", DateTime{2024, 1, 5, 8, 0, 0}},
                                           ParseCase{"01/05/2024", DateTime{2024, 1, 5, 0, 0, 0}},
                                           ParseCase{"02/29/2024 10:00:00", DateTime{2024, 2, 29, 10, 0, 0}},
                                           ParseCase{"02/29/2023 10:00:00", std::nullopt},  // not a leap year
                                           ParseCase{"13/01/2024 10:00:00", std::nullopt},
                                           ParseCase{"01/05/2024 24:00:00", std::nullopt},
                                           ParseCase{"01/05/2024 13:04:09 extra", std::nullopt},
                                           ParseCase{"", std::nullopt},
                                           ParseCase{"yesterday", std::nullopt}));

TEST(DateTime, CivilArithmeticCrossesMonthsYearsAndLeapDays) {
  // The outer parentheses keep the commas inside the braces from being taken as extra macro
  // arguments.
  EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 59}.AddSeconds(1)), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 2, 28, 12, 0, 0}.AddDays(1)), (DateTime{2024, 2, 29, 12, 0, 0}));
  EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}.AddSeconds(-1)), (DateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ((DateTime{1969, 12, 31, 23, 0, 0}.ToSeconds()), -3600);
  // Division that cuts toward zero would give day 0 and -3600 seconds left over. The right split
  // is day -1 and 82800 seconds, which is 23:00.
  EXPECT_EQ(DateTime::FromSeconds(-3600), (DateTime{1969, 12, 31, 23, 0, 0}));
  EXPECT_EQ((DateTime{2024, 1, 5, 13, 4, 9}.Date()), (DateTime{2024, 1, 5}));
  // The earlier day has the later hour here, so a comparison that did not put the date first would
  // fail.
  EXPECT_LT((DateTime{2024, 1, 5, 23, 0, 0}), (DateTime{2024, 1, 6, 0, 0, 0}));
}

TEST(DateTime, NowFollowsTheTestClockUntilItIsCleared) {
  DateTime::SetClock([] { return DateTime{2030, 6, 1, 9, 30, 0}; });
  EXPECT_EQ(DateTime::Now(), (DateTime{2030, 6, 1, 9, 30, 0}));
  // A null clock brings the real time back. Left in place, the fixed 2030 date would reach later
  // tests in the same process.
  DateTime::SetClock(nullptr);
  EXPECT_GE(DateTime::Now().year, 2024);
}
