// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Counts the enemy missiles in flight, so the end of a level can wait for them. Every missile's
// launch and end changes the count: the battle's one is found through its registry
// (engine::FirstActive<MissileManager>()).
class MissileManager : public engine::Component {
 public:
  MissileManager() { engine::Registry<MissileManager>::Add(this); }
  ~MissileManager() override { engine::Registry<MissileManager>::Remove(this); }
  int missileNum = 0;
  void ChangeMissileNum(int num) { missileNum += num; }
};

}  // namespace game
