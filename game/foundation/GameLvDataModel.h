// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A level: `Id` = Difficult * 1000 + Layer * 100 + Lv; `Type` 1 fight, 2 card choice, 3 boss fight.
struct GameLvDataModel {
  int32_t Id = 0;
  int32_t Difficult = 0;
  int32_t Layer = 0;
  int32_t Lv = 0;
  int32_t Type = 0;
  std::string MonsterGroup;
  int32_t RewardGold = 0;
};

}  // namespace game
