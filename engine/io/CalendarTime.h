// SPDX-License-Identifier: MIT
#pragma once
#include <ctime>

namespace engine {

// The broken-down local time of `t`, through the thread-safe call each platform has (the
// re-entrant POSIX one, or the Windows one), so game code needs neither.
std::tm LocalCalendar(std::time_t t);

}  // namespace engine
