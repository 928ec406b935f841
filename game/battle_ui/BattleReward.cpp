// SPDX-License-Identifier: MIT
#include "game/battle_ui/BattleReward.h"

#include <cmath>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/GameLevelModel.h"
#include "game/battle/GameStateManager.h"
#include "game/battle_ui/EquipChip.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/Saturating.h"
#include "game/player/EquipManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::Debug;

int BattleReward::Coins(int base, float rate, float equipRate, bool doubled) {
  int a = ClampPayout(std::trunc(rate * static_cast<float>(base)));
  int c = ClampPayout(std::trunc((equipRate + 1) * static_cast<float>(a)));
  return doubled ? SaturatingAdd(c, c) : c;
}

int BattleReward::BaseReward(int id, int fallback) {
  const GameLvDataModel* row = GameLvDataManager::Instance().GameLvDataDic.Find(std::to_string(id));
  return row ? row->RewardGold : fallback;
}

GameLevelModel& BattleReward::Level() {
  // The manager can be alive without a level model, so both are tested before the reference is
  // taken.
  if (GameStateManager::HasInstance() && GameStateManager::Instance().lvModel)
    return *GameStateManager::Instance().lvModel;
  static GameLevelModel stored;  // reads through to the preference store
  return stored;
}

// Every call adds to the balance again, so call it once per result.
int BattleReward::PayCoins(int fallback, float equipRate, bool logSteps) {
  int id = Level().Id();
  Debug::Log(std::to_string(id));
  int base = BaseReward(id, fallback);
  float rate = engine::PlayerPrefs::GetFloat(PrefKeys::CoinRate);
  bool doubled = GameStateManager::HasInstance() && GameStateManager::Instance().isHaveCoinDoubleCard;
  int c = Coins(base, rate, equipRate, doubled);
  if (logSteps) {
    // The amount before the equipment bonus and the doubling, worked out only for the log.
    Debug::Log(std::to_string(Coins(base, rate, 0, false)));
    Debug::Log(std::to_string(c));
  }
  GameBaseModel& model = GameBaseModel::Instance();
  // A balance near the limit stops there instead of wrapping; the return value is still the full
  // payout, even if less was added.
  model.SetCion(SaturatingAdd(model.Cion(), c));
  return c;
}

std::vector<std::string> BattleReward::GrantChips(int count, const engine::Prefab& chipIns,
                                                  engine::GameObject* chipGroup) {
  EquipManager& equip = EquipManager::Instance();
  std::vector<std::string> granted;
  for (int i = 0; i < count; ++i) {
    // Without a prefab the callback shows nothing, but the kind is still granted and listed.
    std::string id = equip.GrantChip([&](const std::string& kind) {
      if (!chipIns) return;
      engine::GameObject& icon = engine::Instantiate(chipIns, chipGroup ? &chipGroup->transform : nullptr);
      if (auto* chip = icon.GetComponent<EquipChip>()) chip->Init(kind);
    });
    // An empty kind ends the loop early, so the list can be shorter than `count`.
    if (id.empty()) break;
    granted.push_back(id);
  }
  return granted;
}

}  // namespace game
