#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/io/Http.h"
#include "game/progress/DateTime.h"

namespace game {

// Beijing time for the play-time rules: the time server's clock (the Date header of a GET to the
// "TimeServerUrl" setting) where it answered, the device's clock otherwise. The server is asked once
// per process, in the background; until it answers the device's clock stands in.
class NetworkClock {
 public:
  static constexpr int kTimeoutMs = 4000;

  // Starts the request if none was made yet (no-op without a time server setting).
  static void Request();
  // Takes a finished answer in; called by BeijingNow, so polling is free.
  static void Poll();
  // Network time + 8 h where known, else the device's local time (DateTime::Now, which tests fix).
  static DateTime BeijingNow();
  static bool HasNetworkTime();

  // Records the server's UTC time, as an answer would (tests and the poll).
  static void SetServerTime(int64_t utcSeconds);
  // Forgets the answer; `offline` keeps the clock from asking the server (tests).
  static void Reset(bool offline = false);
};

}  // namespace game
