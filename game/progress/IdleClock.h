// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "game/progress/TrustedClock.h"

namespace game {

// The idle reward's clock: when the current idle period started, as an instant, so that spans are
// counted between instants and a change of time zone moves nothing. "HungTime" keeps its local
// text as ever; "HungTimeUtc" holds the instant and "HungTimeUntrusted" says it came from the
// device clock, all three written in one save. A profile with the text alone (an older build's) is
// read from the text, in the device's zone.
struct IdleClock {
  // Starts an idle period at `utc`.
  static void Stamp(int64_t utc, bool trusted);
  // Starts one now, on the trusted clock (from the device, marked so, without an answer).
  static void StampNow();

  static std::optional<int64_t> StartUtc();
  static bool StartTrusted();

  // Seconds idled by `now` (nothing without a readable start). A trusted `now` settles the start
  // first (Settle). Never below zero.
  static std::optional<int64_t> Elapsed(const TrustedClock::Reading& now);
  // With a trusted `now`: a start stamped from the device counts from now, and a start later than
  // now counts as now; either is stamped afresh, with a log line.
  static void Settle(const TrustedClock::Reading& now);
};

}  // namespace game
