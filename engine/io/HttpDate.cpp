// SPDX-License-Identifier: MIT
#include "engine/io/HttpDate.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace engine {
namespace {

// Turns one HTTP date string into Unix seconds. The text is split at spaces, the word count and
// the shape of the first word choose one of three layouts, and each field is then read strictly.
// Fields that pass go to Make, which checks the day against the calendar before doing the
// arithmetic; a failure at any step ends as nullopt. The words are views into the caller's text,
// so nothing is copied.
int MonthOf(std::string_view m) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 0; i < kMonths.size(); ++i)
    if (m == kMonths[i]) return static_cast<int>(i) + 1;
  // Zero can stand for no match because real months start at 1; callers test it with !mo. The
  // match is case-sensitive.
  return 0;
}

bool Digits(std::string_view s, int& out) {
  // Four digits at most keep the value within 9999, so the multiplication below cannot overflow.
  if (s.empty() || s.size() > 4) return false;
  out = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// "08:49:37"
bool Clock(std::string_view s, int& h, int& m, int& sec) {
  if (s.size() != 8 || s[2] != ':' || s[5] != ':') return false;
  // Second 60 is let in for leap seconds; Make simply adds it, so 23:59:60 equals 00:00:00 of the
  // next day.
  return Digits(s.substr(0, 2), h) && Digits(s.substr(3, 2), m) && Digits(s.substr(6, 2), sec) && h < 24 &&
         m < 60 && sec <= 60;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ') ++j;
    // Runs of spaces and trailing spaces give no empty words, so asctime's padded "Nov  6" splits
    // like any other date.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March. For 6 November the month index is 8, (153 * 8 + 2) / 5 is 245, and adding
  // 6 - 1 gives 250.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 moves day zero to 1970-01-01, for which era 4 and
  // doe 135080 cancel it exactly.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool ValidDay(int y, int m, int d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

std::optional<int64_t> Make(int y, int mo, int d, int h, int mi, int s) {
  if (!ValidDay(y, mo, d)) return std::nullopt;
  return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

}  // namespace

std::optional<int64_t> ParseHttpDate(std::string_view text) {
  std::vector<std::string_view> w = Words(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (w.size() == 6 && w[0].size() == 4 && w[0][3] == ',' && w[5] == "GMT") {
    // IMF-fixdate: Sun, 06 Nov 1994 08:49:37 GMT
    mo = MonthOf(w[2]);
    if (w[1].size() != 2 || !Digits(w[1], d) || !mo || w[3].size() != 4 || !Digits(w[3], y) ||
        !Clock(w[4], h, mi, s))
      return std::nullopt;
    return Make(y, mo, d, h, mi, s);
  }
  if (w.size() == 4 && !w[0].empty() && w[0].back() == ',' && w[3] == "GMT") {
    // RFC 850: Sunday, 06-Nov-94 08:49:37 GMT (a two-digit year: 70-99 are 19xx, the rest 20xx)
    std::string_view dm = w[1];
    // The length test comes first, so the fixed offsets used here and below stay inside the word.
    if (dm.size() != 9 || dm[2] != '-' || dm[6] != '-') return std::nullopt;
    mo = MonthOf(dm.substr(3, 3));
    if (!Digits(dm.substr(0, 2), d) || !mo || !Digits(dm.substr(7, 2), y) || !Clock(w[2], h, mi, s))
      return std::nullopt;
    y += y >= 70 ? 1900 : 2000;
    return Make(y, mo, d, h, mi, s);
  }
  if (w.size() == 5 && w[0].size() == 3) {
    // asctime: Sun Nov  6 08:49:37 1994
    mo = MonthOf(w[1]);
    // A one-digit day is accepted here, unlike in the first form, because the padding space is
    // already gone.
    if (!mo || w[2].size() > 2 || !Digits(w[2], d) || !Clock(w[3], h, mi, s) || w[4].size() != 4 ||
        !Digits(w[4], y))
      return std::nullopt;
    return Make(y, mo, d, h, mi, s);
  }
  return std::nullopt;
}

}  // namespace engine
