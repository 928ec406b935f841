#pragma once
#include "engine/core/Component.h"

namespace game {

// Counts the enemy missiles in flight, so the end of a level can wait for them.
class MissileManager : public engine::Component {
 public:
  int missileNum = 0;
  void ChangeMissileNum(int num) { missileNum += num; }
};

}  // namespace game
