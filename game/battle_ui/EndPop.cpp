// SPDX-License-Identifier: MIT
#include "game/battle_ui/EndPop.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameLevelModel.h"
#include "game/battle_ui/BattleReward.h"
#include "game/battle_ui/SceneFader.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"
#include "game/player/EquipManager.h"
#include "game/progress/DateTime.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/IdleClock.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::PlayerPrefs;

void EndPop::Start() {
  if (_next) _next->onClick.AddListener([this] { Next(); });
  if (_restart) _restart->onClick.AddListener([this] { GameStartItemCheck(); });
  if (_shop) _shop->onClick.AddListener([this] { Shop(); });

  _endClip = engine::Resources::Load<engine::AudioClip>("Music/GameEnd");
  _clickClip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
  BattleServices::PlayEffect(_endClip);

  EquipManager::Instance().EquipEffect();  // a coin equipment sets equipRate here
  GetGoldReward();
  LevelInfo();
  GetChipReward();
  HungOpen();
}

// The death froze the game; leaving this window lets time run again.
void EndPop::OnDestroy() {
  TimeScale::GiveBack();
}

void EndPop::GetGoldReward() {
  // kDefaultReward stands in as the base when the level table has no row for this level.
  _coinsPaid = BattleReward::PayCoins(kDefaultReward, equipRate, true);
  if (coinText) coinText->text = LocalFormat("Pop_CoinsGot", "获得钱币：{0}", _coinsPaid);
}

void EndPop::LevelInfo() {
  GameLevelModel& lv = BattleReward::Level();
  if (lvInfoText)
    lvInfoText->text = LocalFormat("Pop_LayerLv", "当前层数：第{0}层第{1}关", lv.Layer(), lv.Lv());
}

void EndPop::GetChipReward() {
  // One chip for each layer already passed: layer 1 gives none, layer 4 gives three.
  BattleReward::GrantChips(BattleReward::Level().Layer() - 1, chipIns, chipGroup.get());
}

// The first defeat opens the idle reward. The idle clock starts on the trusted clock; without a
// network answer, from the device's, marked so that it counts from the first answer after it.
void EndPop::HungOpen() {
  if (PlayerPrefs::GetInt(PrefKeys::IsHangOpen) != 0) return;
  PlayerPrefs::SetInt(PrefKeys::IsHangOpen, 1);
  IdleClock::StampNow();  // saves "IsHangOpen" with the stamp
}

void EndPop::Next() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(1);
  engine::Destroy(gameObject());
}

void EndPop::GameStartItemCheck() {
  const ItemDataSave* item = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
  // Difficulty 0 restarts freely; any other needs at least one "Resurrection" item. The item is
  // only checked here, not used up. Without one the offer pop-up opens and this window stays.
  if (GameBaseModel::Instance().currentDiff == 0 || (item && item->Num > 0))
    Restart();
  else
    BattleServices::LoadPop("ResurrectionGetPop");
}

void EndPop::Restart() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(2);
  engine::Destroy(gameObject());
}

void EndPop::Shop() {
  // The window is not destroyed, so the time scale is left as it is while the shop is open.
  BattleServices::PlayEffect(_clickClip);
  BattleServices::LoadPop("ShopPop");
}

}  // namespace game
