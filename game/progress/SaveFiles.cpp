// SPDX-License-Identifier: MIT
#include "game/progress/SaveFiles.h"

#include "game/progress/CardSaveManager.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataSaveManager.h"

namespace game {

void SaveFiles::ReadAll() {
  ItemDataSaveManager::Instance().ReadDataJson();
  // An empty skin file gets the two starting skins during this read, so this step can write as
  // well.
  SkinDataSaveManager::Instance().ReadDataJson();
  CardSaveManager::Instance().ReadDataJson();
  EquipDataSaveManager::Instance().ReadDataJson();
  EquipChipDataSaveManager::Instance().ReadDataJson();
  SevenDaysDataSaveManager::Instance().ReadDataJson();
}

}  // namespace game
