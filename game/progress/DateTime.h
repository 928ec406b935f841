// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A local calendar date and time of day, to the second: what the preferences store as text. The
// arithmetic is civil (a day is 86400 s), which is what day changes and idle hours count in.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // The device's local time, or the test clock when one is set.
  static DateTime Now();
  // Replaces the clock behind Now(); an empty function restores the device clock.
  static void SetClock(std::function<DateTime()> clock);
  // A test clock is set.
  static bool ClockFixed();

  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);

  DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }
  DateTime AddSeconds(int64_t s) const;
  DateTime AddDays(int64_t d) const { return AddSeconds(d * 86400); }
  // Seconds since 1970-01-01 00:00:00 of the same civil clock.
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t s);

  // "01/05/2024 13:04:09": month/day/year, two-digit fields, 24-hour clock.
  std::string ToInvariantString() const;
  // The form the game writes itself: "2024/1/5 13:04:09".
  std::string ToString() const;
  // Reads either form (and a date without its time of day); nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);

  auto operator<=>(const DateTime&) const = default;
  bool operator==(const DateTime&) const = default;
};

}  // namespace game
