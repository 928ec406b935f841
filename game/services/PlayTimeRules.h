// SPDX-License-Identifier: MIT
#pragma once
// The published play-time rules for minors: a player under 18 may play only from 20:00 to 21:00
// (Beijing time) on Fridays, Saturdays, Sundays and the statutory public holidays. The holidays are
// data, "config/holidays.json" under the assets ({"2026": ["01-01", ...]}), since the State Council
// publishes them year by year.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/progress/DateTime.h"

namespace game::PlayTimeRules {

inline constexpr int kAdultAge = 18;
inline constexpr int kStartHour = 20;
inline constexpr int kEndHour = 21;

// 0 Sunday .. 6 Saturday.
int Weekday(const DateTime& date);

// The statutory holidays, as days; loaded from the assets on first use.
bool IsHoliday(const DateTime& date);
// Replaces the holiday list with the document `json` (tests); an empty text reloads the asset.
void SetHolidays(std::string_view json);

bool IsPlayDay(const DateTime& date);
// 500 when a player of `age` may play at `now`, 1030 when a minor may not.
int CodeFor(int age, const DateTime& now);
// When a minor's allowed hour that holds `now` ends; nothing outside one (or for an adult).
std::optional<DateTime> AllowedUntil(int age, const DateTime& now);

}  // namespace game::PlayTimeRules
