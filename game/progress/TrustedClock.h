// SPDX-License-Identifier: MIT
#pragma once
// The one clock every reward and limit reads.
//
// Trusted time is the last answer of the time server that this process had (the Date header of a
// GET to the "TimeServerUrl" setting), plus the real, monotonic time that has passed since it came.
// Before any answer, and where there is no time server, the device clock stands in and the reading
// says so (`trusted` false). Neither a moved device clock nor a moved time zone changes a trusted
// reading, and a reading is an instant (seconds since 1970 UTC): count spans between instants,
// take calendar days from it in whichever zone the rule needs.
//
// One request at a time: `Request()` starts a GET only when none is pending, so a server that
// hangs never piles requests up. A Date before the game's build date is no answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Http.h"
#include "game/progress/DateTime.h"

namespace game {

class TrustedClock {
 public:
  struct Reading {
    int64_t utc = 0;       // seconds since 1970-01-01 00:00:00 UTC
    bool trusted = false;  // from a time server answer (else the device clock)
  };

  // Answers older than this are refused: the day the game was built (UTC midnight). Tests that
  // serve old dates lower it.
  static int64_t earliestAnswerUtc;
  static const int64_t kBuildDayUtc;
  static inline int connectTimeoutMs = 2000;
  static inline int totalTimeoutMs = 4000;

  static Reading Now();
  static int64_t NowUtc() { return Now().utc; }
  static bool HasAnswer();
  // The reading in the device's time zone, as a calendar time.
  static DateTime Local() { return LocalOf(NowUtc()); }
  // The reading in Beijing time (UTC+8, no summer time).
  static DateTime Beijing() { return BeijingOf(NowUtc()); }

  static DateTime LocalOf(int64_t utc);
  static int64_t UtcOfLocal(const DateTime& local);
  static DateTime BeijingOf(int64_t utc) { return DateTime::FromSeconds(utc + 8 * 3600); }
  // The device clock as an instant (the fixed test clock where one is set).
  static int64_t DeviceUtc();

  // The pending request, or a new one when none is pending; null without a time server (or when
  // asking is switched off). Every caller that awaits it hands the result to Take.
  static std::shared_ptr<engine::HttpRequest> Request();
  // Reads a finished request's Date in (once per request: later calls give the first verdict), by
  // `readDate` or else as an HTTP date. True when it was accepted as an answer.
  using DateReader = std::function<std::optional<int64_t>(const std::string&)>;
  static bool Take(std::shared_ptr<engine::HttpRequest> request, const DateReader& readDate = {});
  // Records an answer of `serverUtc` arrived now, as a request's would (tests, other sources).
  // Refuses a time before `earliestAnswerUtc`.
  static bool Answer(int64_t serverUtc);
  // Takes a finished pending request in; every reading polls, so callers need not.
  static void Poll();
  static bool Pending();

  // Whether the time server may be asked at all (set by the layer that knows the player's setting
  // and the build's); empty allows it.
  static std::function<bool()>& AskingAllowed();

  // Called once, when this process's first answer arrives. Returns an id for RemoveListener.
  static int OnFirstAnswer(std::function<void()> listener);
  static void RemoveListener(int id);

  // Forgets every answer and request; `offline` keeps the clock from asking (tests).
  static void Reset(bool offline = false);
  // The monotonic seconds behind the readings (tests); empty restores the machine's steady clock.
  static void SetMonotonic(std::function<double()> seconds);
};

}  // namespace game
