// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "game/progress/DateTime.h"

namespace game {

// Beijing time for the play-time rules, read from the trusted clock (TrustedClock): the time
// server's answer where one came, the device's clock otherwise.
class NetworkClock {
 public:
  // Whether the game may ask a time server at all: the build allows it (the FLAIL_NETWORK_TIME
  // option, which a distribution may turn off) and the player's "network time" setting is on.
  // Without it nothing is asked: the idle reward pays nothing, no sign-in day opens and a player
  // under 18 cannot be let in, since the device's clock is the player's to set.
  static bool Enabled();
  static bool BuildAllows();
  // The player's setting, as the settings hand it over (on until they say otherwise).
  static void SetNetworkTimeSetting(bool on);

  // Asks the time server unless an answer is at hand or a request is pending (no-op without a
  // time server setting).
  static void Request();
  // Takes a finished answer in; called by BeijingNow, so polling is free.
  static void Poll();
  // The trusted clock's instant + 8 h: the network's where known, else the device's instant (never
  // the device's local time, whatever its zone).
  static DateTime BeijingNow();
  static bool HasNetworkTime();

  // Records the server's UTC time, as an answer would (tests and the poll).
  static void SetServerTime(int64_t utcSeconds);
  // Forgets the answer; `offline` keeps the clock from asking the server (tests).
  static void Reset(bool offline = false);

 private:
  static bool& SettingAllows();
};

}  // namespace game
