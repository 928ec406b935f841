// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// One monster of a group and its spawn point in world units.
struct MonsterGroupDataModel {
  int32_t Id = 0;
  std::string MonsterGroup;
  std::string MonsterId;
  double MonsterPosX = 0;
  double MonsterPosY = 0;
};

}  // namespace game
