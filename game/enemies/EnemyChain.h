// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

// A heavy chained enemy: damage never pushes it back.
class EnemyChain : public EnemyManager {
 public:
  void BeatBack() override {}
};

}  // namespace game
