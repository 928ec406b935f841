// SPDX-License-Identifier: MIT
#include "game/services/PlayTimeRules.h"

#include <nlohmann/json.hpp>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/services/AccountSdk.h"

namespace game::PlayTimeRules {

namespace {
// Decides whether a player of a given age may play at a given moment. One shared set of holidays,
// filled by Parse, is loaded at the first IsHoliday call; IsPlayDay joins it with the weekday,
// AllowedUntil adds age and hour, and CodeFor turns the result into a play-time code.
struct Holidays {
  bool loaded = false;
  std::set<int> days;  // year * 10000 + month * 100 + day
};
Holidays& H() {
  static Holidays h;
  return h;
}

void Parse(std::string_view text, const char* name) {
  Holidays& h = H();
  h.days.clear();
  // Set before parsing, so a broken document counts as no holidays and is not read again at each
  // query.
  h.loaded = true;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError(std::string("Play time: ") + name + " is not a JSON object; no holidays");
    return;
  }
  for (const auto& [year, list] : root.items()) {
    if (!list.is_array()) continue;
    for (const auto& md : list) {
      if (!md.is_string()) continue;
      // Year "2026" with "01-01" is stored as 20260101; an entry that is no date is dropped.
      std::optional<DateTime> d = DateTime::Parse(year + "-" + md.get<std::string>());
      if (d) h.days.insert(d->year * 10000 + d->month * 100 + d->day);
    }
  }
}

void EnsureLoaded() {
  if (H().loaded) return;
  auto text = engine::Files::ReadAll(engine::Resources::Root() / "config" / "holidays.json");
  Parse(text ? *text : "{}", "config/holidays.json");
}
}  // namespace

int Weekday(const DateTime& date) {
  int64_t days = date.Date().ToSeconds() / 86400;  // 1970-01-01 was a Thursday
  // Day 0 gives 4, Thursday. Adding 7 keeps earlier dates in range: day -1 gives 10 % 7 = 3,
  // Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

bool IsHoliday(const DateTime& date) {
  EnsureLoaded();
  return H().days.count(date.year * 10000 + date.month * 100 + date.day) > 0;
}

void SetHolidays(std::string_view json) {
  if (json.empty()) {
    H().loaded = false;
    return;
  }
  Parse(json, "holidays");
}

bool IsPlayDay(const DateTime& date) {
  int w = Weekday(date);
  return w == 5 || w == 6 || w == 0 || IsHoliday(date);
}

std::optional<DateTime> AllowedUntil(int age, const DateTime& now) {
  // 20:59:59 is still inside the hour, 21:00:00 is not.
  if (age >= kAdultAge || !IsPlayDay(now) || now.hour != kStartHour) return std::nullopt;
  return DateTime{now.year, now.month, now.day, kEndHour, 0, 0};
}

int CodeFor(int age, const DateTime& now) {
  if (age >= kAdultAge || AllowedUntil(age, now)) return PlayTimeCode::kLoginSuccess;
  return PlayTimeCode::kTimeLimited;
}

}  // namespace game::PlayTimeRules
