// SPDX-License-Identifier: MIT
#include "game/battle_ui/ItemUsePop.h"

#include "engine/ui/Button.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"

namespace game {

// Marks the game as state 2 while the offer is open, then lets one of two buttons settle it. Use
// restarts play, sets state 1 and takes one "Resurrection" off the stored items; EndGame hands
// over to the end window. Both destroy this window last.
void ItemUsePop::Start() {
  if (endBtn)
    if (auto* b = endBtn->GetComponent<engine::Button>()) b->onClick.AddListener([this] { EndGame(); });
  if (useBtn)
    if (auto* b = useBtn->GetComponent<engine::Button>()) b->onClick.AddListener([this] { Use(); });
  if (GameManager::HasInstance()) GameManager::Instance().state = 2;
}

void ItemUsePop::Use() {
  GameManager::Instance().Restart();
  GameManager::Instance().state = 1;
  BattleServices::Toast(Local("Toast_Revived", "成功复活！继续连杀！"));
  if (ItemDataSave* item = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection")) {
    // The count must drop before the save, or the old number would be written.
    item->Num = SaturatingAdd(item->Num, -1);
    ItemDataSaveManager::Instance().SaveDataJson();
  }
  engine::Destroy(gameObject());
}

void ItemUsePop::EndGame() {
  GameManager::Instance().EndGamePopShow();
  engine::Destroy(gameObject());
}

}  // namespace game
