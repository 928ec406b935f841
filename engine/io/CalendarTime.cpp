// SPDX-License-Identifier: MIT
#include "engine/io/CalendarTime.h"

namespace engine {

// Picks the platform's call; the two take their arguments in opposite order.
std::tm LocalCalendar(std::time_t t) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  return tm;
}

}  // namespace engine
