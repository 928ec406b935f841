// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyManager.h"

namespace game {

class MonsterCreateManager;

// Every `cd` seconds asks the spawner for a soldier ("EnemyFactorySoldier") where it stands. The
// spawner owns the spawn, so a soldier on its way still comes if the factory dies meanwhile.
class EnemyFactory : public EnemyManager {
 public:
  float cd = 5;

  void Start() override;
  void CreateSoldier();

 private:
  engine::Ref<MonsterCreateManager> _manager;
};

}  // namespace game
