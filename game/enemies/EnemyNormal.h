// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

// Chases and hurts by contact only.
class EnemyNormal : public EnemyManager {};

}  // namespace game
