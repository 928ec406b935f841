#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

// Chases and hurts by contact only.
class EnemyTest : public EnemyManager {};

}  // namespace game
