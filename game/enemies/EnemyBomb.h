// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyHaveCreate.h"

namespace game {

// Drops the missile its template holds (a bomb) every 3 s.
class EnemyBomb : public EnemyHaveCreate {};

}  // namespace game
