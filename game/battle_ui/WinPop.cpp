// SPDX-License-Identifier: MIT
#include "game/battle_ui/WinPop.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameLevelModel.h"
#include "game/battle_ui/BattleReward.h"
#include "game/battle_ui/SceneFader.h"
#include "game/localization/LocalText.h"
#include "game/player/EquipManager.h"

namespace game {

// Wires the buttons, plays the win sound and pays the victory out as the window opens: coins, then
// the unlock notice, then chips. The payment hangs on no button, so Home and Shop have no part in
// it. Home fades to scene 1 and closes the window; Shop opens on top and leaves it standing.
void WinPop::Start() {
  if (_home) _home->onClick.AddListener([this] { Home(); });
  if (_shop) _shop->onClick.AddListener([this] { Shop(); });
  _winClip = engine::Resources::Load<engine::AudioClip>("Music/GameWin");
  _clickClip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
  BattleServices::PlayEffect(_winClip);

  // Comes before the coins, because GetGoldReward reads equipRate and a rate set after that would
  // not count.
  EquipManager::Instance().EquipEffect();
  GetGoldReward();
  UnlockInfo();
  GetChipReward();
}

void WinPop::GetGoldReward() {
  _coinsPaid = BattleReward::PayCoins(kDefaultReward, equipRate, false);
  if (coinText) coinText->text = LocalFormat("Pop_CoinsGot", "获得钱币：{0}", _coinsPaid);
}

void WinPop::UnlockInfo() {
  if (!unlockInfoText) return;
  // A win at difficulty 0 announces difficulty one, and a win at 1 announces two. Other values
  // announce nothing and leave the label as it was.
  switch (BattleReward::Level().DifficultLv()) {
    case 0:
      unlockInfoText->gameObject().SetActive(true);
      unlockInfoText->text = Local("Pop_UnlockDiff1", "解锁关卡：难度一");
      break;
    case 1:
      unlockInfoText->gameObject().SetActive(true);
      unlockInfoText->text = Local("Pop_UnlockDiff2", "解锁关卡：难度二");
      break;
    default:
      break;
  }
}

void WinPop::GetChipReward() {
  GameLevelModel& lv = BattleReward::Level();
  // Difficulty 0 pays no chips; otherwise the layer is the count, so layer 3 gives 3.
  int count = lv.DifficultLv() == 0 ? 0 : lv.Layer();
  BattleReward::GrantChips(count, chipIns, chipGroup.get());
}

void WinPop::Home() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(1);
  engine::Destroy(gameObject());
}

void WinPop::Shop() {
  BattleServices::PlayEffect(_clickClip);
  BattleServices::LoadPop("ShopPop");
}

}  // namespace game
