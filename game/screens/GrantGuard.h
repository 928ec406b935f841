// SPDX-License-Identifier: MIT
#pragma once

#include "game/progress/SaveGuard.h"

namespace game {

// The windows' side of SaveGuard: true when the goods can be kept; otherwise one toast that says the
// progress cannot be saved now, and a log line naming the grant.
struct GrantGuard {
  static bool Allow(unsigned goods, const char* what);
};

}  // namespace game
