// SPDX-License-Identifier: MIT
#include "game/progress/SkinDataSaveManager.h"

#include "engine/io/Debug.h"
#include "game/foundation/SkinDataManager.h"

namespace game {

void SkinDataSaveManager::OnEmptyFile() {
  SaveManagerBase::OnEmptyFile();
  InitData();
}

std::string SkinDataSaveManager::SkinId(const std::string& itemId) {
  std::string id;
  for (char c : itemId)
    if (c >= '0' && c <= '9') id += c;
  return id;
}

bool SkinDataSaveManager::AddSkin(const std::string& itemId) {
  const std::string id = SkinId(itemId);
  if (ContainerMap().ContainsKey(id)) return true;
  const SkinData* row = SkinDataManager::Instance().SkinDataDic.Find(id);
  if (!row) {
    engine::Debug::LogError("AddSkin: no skin " + itemId + " in the skin table");
    return false;
  }
  // SaveDataJson merges just the first entry of a map, so the record is wrapped alone.
  Map one;
  one.Set(id, SkinDataSave{id, false, row->Type});
  SaveDataJson(one);
  return true;
}

void SkinDataSaveManager::InitData() {
  engine::Debug::Log("存个数据");
  Map& map = ContainerMap();
  // Both go in before the save, which writes the whole map.
  map.Set(kStartingBall, SkinDataSave{kStartingBall, true, 1});
  map.Set(kStartingRole, SkinDataSave{kStartingRole, true, 2});
  SaveDataJson();
}

}  // namespace game
