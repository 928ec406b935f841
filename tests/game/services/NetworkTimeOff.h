// SPDX-License-Identifier: MIT
#pragma once

#include "game/services/NetworkClock.h"

namespace servicestest {

// The player's network-time setting off for one test, back on when it ends however it ends.
struct NetworkTimeOff {
  NetworkTimeOff() { game::NetworkClock::SetNetworkTimeSetting(false); }
  ~NetworkTimeOff() { game::NetworkClock::SetNetworkTimeSetting(true); }
  NetworkTimeOff(const NetworkTimeOff&) = delete;
  NetworkTimeOff& operator=(const NetworkTimeOff&) = delete;
};

}  // namespace servicestest
