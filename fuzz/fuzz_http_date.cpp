// SPDX-License-Identifier: MIT
// The Date header of a time server, through both of the game's readers: the network clock's (the
// three forms HTTP allows) and the pop-ups' (the fixed form and the numeric-zone form). Any text
// parses or gives nothing; an instant either accepts, written back in each form a server could
// have sent it in, reads back as the same instant.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "engine/io/Debug.h"
#include "engine/io/HttpDate.h"
#include "game/progress/DateTime.h"
#include "game/services/WebTime.h"

namespace {

using game::DateTime;
using game::WebTime;

constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Civil {
  DateTime at;
  int weekday;  // 0 is Sunday
};

Civil CivilOf(int64_t unixSeconds) {
  int64_t days = unixSeconds / 86400 - (unixSeconds % 86400 < 0);
  return {DateTime::FromSeconds(unixSeconds),
          static_cast<int>(((days % 7) + 7 + 4) % 7)};  // 1970-01-01: Thursday
}

std::string ShortDay(const Civil& c) {
  return std::string(kDays[c.weekday], 3);
}

// "Sun, 06 Nov 1994 08:49:37 GMT", or with `zone` in place of "GMT".
std::string Fixed(const Civil& c, const char* zone = "GMT") {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %s", ShortDay(c).c_str(), c.at.day,
                kMonths[c.at.month - 1], c.at.year, c.at.hour, c.at.minute, c.at.second, zone);
  return buf;
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
std::string Rfc850(const Civil& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d-%s-%02d %02d:%02d:%02d GMT", kDays[c.weekday], c.at.day,
                kMonths[c.at.month - 1], c.at.year % 100, c.at.hour, c.at.minute, c.at.second);
  return buf;
}

// "Sun Nov  6 08:49:37 1994"
std::string Asctime(const Civil& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %04d", ShortDay(c).c_str(),
                kMonths[c.at.month - 1], c.at.day, c.at.hour, c.at.minute, c.at.second, c.at.year);
  return buf;
}

bool InCalendar(const Civil& c) {
  return c.at.year >= 1 && c.at.year <= 9999;
}

void RoundTrip(int64_t t) {
  const Civil utc = CivilOf(t);
  if (utc.at.year > 9999) return;  // a leap second after the last second of 9999
  FUZZ_CHECK(engine::ParseHttpDate(Fixed(utc)) == t);
  FUZZ_CHECK(engine::ParseHttpDate(Asctime(utc)) == t);
  if (utc.at.year >= 1970 && utc.at.year < 2070) FUZZ_CHECK(engine::ParseHttpDate(Rfc850(utc)) == t);

  const DateTime local = WebTime::LocalFromUnix(t);
  if (InCalendar(utc)) {
    FUZZ_CHECK(WebTime::FormattingGMT(Fixed(utc)) == local);
    FUZZ_CHECK(WebTime::FormattingGMT(Fixed(utc, "+0000")) == local);
  }
  const Civil east = CivilOf(t + 8 * 3600);
  if (InCalendar(east)) FUZZ_CHECK(WebTime::FormattingGMT(Fixed(east, "+08:00")) == local);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int64_t> t = engine::ParseHttpDate(text);
  if (t) RoundTrip(*t);
  const std::optional<DateTime> local = WebTime::FormattingGMT(text);
  // A header both readers take is the same instant to both.
  if (t && local) FUZZ_CHECK(*local == WebTime::LocalFromUnix(*t));
  return 0;
}
