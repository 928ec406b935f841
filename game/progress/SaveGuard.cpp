// SPDX-License-Identifier: MIT
#include "game/progress/SaveGuard.h"

#include "engine/io/PlayerPrefs.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataSaveManager.h"

namespace game {

bool SaveGuard::CanKeep(unsigned goods) {
  if ((goods & Prefs) && !engine::PlayerPrefs::CanWrite()) return false;
  if ((goods & Items) && !ItemDataSaveManager::Instance().CanWrite()) return false;
  if ((goods & Skins) && !SkinDataSaveManager::Instance().CanWrite()) return false;
  if ((goods & Equipment) &&
      !(EquipDataSaveManager::Instance().CanWrite() && EquipChipDataSaveManager::Instance().CanWrite()))
    return false;
  if ((goods & SignIn) && !SevenDaysDataSaveManager::Instance().CanWrite()) return false;
  return true;
}

}  // namespace game
