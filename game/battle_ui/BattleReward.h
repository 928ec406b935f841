// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class GameLevelModel;

// What the two result windows share: the coin arithmetic, the battle's position and the chip grant.
struct BattleReward {
  // trunc(rate x base), then trunc((equipRate + 1) x that), doubled with the coin-double card; each
  // step is never negative and stops at the 32-bit limit, whatever the rates hold.
  static int Coins(int base, float rate, float equipRate, bool doubled);
  // The level row's reward, or `fallback` when the table has no row for `id`.
  static int BaseReward(int id, int fallback);
  // Pays the coins of the running battle's level, logs the steps, and returns what was paid.
  static int PayCoins(int fallback, float equipRate, bool logSteps);
  // The running battle's level record (the preference store when no battle manager is alive).
  static GameLevelModel& Level();
  // Draws, shows (an instance of chipIns under chipGroup) and records `count` chips: the chip grant
  // of every source (results, chest, sign-in). Gives the kinds granted.
  static std::vector<std::string> GrantChips(int count, const engine::Prefab& chipIns,
                                             engine::GameObject* chipGroup);
};

}  // namespace game
