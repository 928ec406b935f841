// SPDX-License-Identifier: MIT
#include "game/progress/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/io/CalendarTime.h"

namespace game {

namespace {
// Converts between calendar fields, a count of seconds and text, and reads the current time. One
// replaceable clock, held in this function's static, decides whether Now() asks the device or a
// supplied function. Arithmetic goes through the seconds count, so carries across days, months and
// leap years come from the chrono calendar. Parsed text passes through Make(), which refuses
// impossible dates.
std::function<DateTime()>& Clock() {
  static std::function<DateTime()> clock;
  return clock;
}

// Needs m in 1..12, as it indexes the table. February has 29 days in 2024 and 2000 but 28 in 1900.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return days[m - 1];
}

// Reads `pattern` over the whole of `text`; %n marks where scanning stopped.
bool ScanAll(std::string_view text, const char* pattern, int* a, int* b, int* c, int* h, int* mi, int* s,
             bool withTime) {
  // sscanf needs a terminated string, which a string_view does not promise.
  std::string t(text);
  int used = -1;
  int got = withTime ? std::sscanf(t.c_str(), pattern, a, b, c, h, mi, s, &used)
                     : std::sscanf(t.c_str(), pattern, a, b, c, &used);
  // used stays -1 if scanning stops before %n, and trailing text makes it fall short: "2024/1/5x"
  // stops at 8 of 9 characters and is refused.
  return got == (withTime ? 6 : 3) && used == static_cast<int>(t.size());
}
}  // namespace

DateTime DateTime::Now() {
  if (Clock()) return Clock()();
  std::time_t now = std::time(nullptr);
  const std::tm tm = engine::LocalCalendar(now);
  // std::tm counts years from 1900 and months from 0.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void DateTime::SetClock(std::function<DateTime()> clock) {
  Clock() = std::move(clock);
}

bool DateTime::ClockFixed() {
  return static_cast<bool>(Clock());
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // The month must be checked before this line, since DaysInMonth() indexes by it.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return DateTime{year, month, day, hour, minute, second};
}

int64_t DateTime::ToSeconds() const {
  using namespace std::chrono;
  sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
  // The day count is widened before multiplying, as seconds pass the 32-bit range in 2038.
  // 1970-01-02 00:00:01 gives 86401.
  return static_cast<int64_t>(d.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
  using namespace std::chrono;
  int64_t days = s / 86400;
  int64_t rest = s % 86400;
  // Division truncates toward zero, so times before 1970 borrow a day: -1 gives day 0 and rest -1,
  // which become day -1 and 86399, or 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  year_month_day ymd{sys_days{std::chrono::days{days}}};
  return DateTime{static_cast<int>(ymd.year()),
                  static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())),
                  static_cast<int>(rest / 3600),
                  static_cast<int>(rest % 3600 / 60),
                  static_cast<int>(rest % 60)};
}

DateTime DateTime::AddSeconds(int64_t s) const {
  return FromSeconds(ToSeconds() + s);
}

std::string DateTime::ToInvariantString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
  return buf;
}

std::string DateTime::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%d/%d %d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0;
  // Year first (the game's own form, also with dashes).
  if (ScanAll(text, "%4d/%d/%d %d:%d:%d%n", &a, &b, &c, &h, &mi, &s, true) ||
      ScanAll(text, "%4d-%d-%d %d:%d:%d%n", &a, &b, &c, &h, &mi, &s, true)) {
    // "%4d" also accepts shorter numbers, so month-first text can match the pattern; a separator
    // at index 4 proves a four-digit year, and other text falls through to the later forms.
    if (text.find_first_of("/-") == 4) return Make(a, b, c, h, mi, s);
  }
  if (ScanAll(text, "%4d/%d/%d%n", &a, &b, &c, nullptr, nullptr, nullptr, false) ||
      ScanAll(text, "%4d-%d-%d%n", &a, &b, &c, nullptr, nullptr, nullptr, false)) {
    if (text.find_first_of("/-") == 4) return Make(a, b, c);
  }
  // Month first: the invariant form.
  if (ScanAll(text, "%d/%d/%d %d:%d:%d%n", &a, &b, &c, &h, &mi, &s, true)) return Make(c, a, b, h, mi, s);
  // "01/05/2024" scans as 1, 5, 2024 and becomes 5 January at midnight.
  if (ScanAll(text, "%d/%d/%d%n", &a, &b, &c, nullptr, nullptr, nullptr, false)) return Make(c, a, b);
  return std::nullopt;
}

}  // namespace game
