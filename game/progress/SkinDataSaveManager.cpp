#include "game/progress/SkinDataSaveManager.h"

#include "engine/io/Debug.h"

namespace game {

void SkinDataSaveManager::OnEmptyFile() {
  SaveManagerBase::OnEmptyFile();
  InitData();
}

void SkinDataSaveManager::InitData() {
  engine::Debug::Log("存个数据");
  Map& map = ContainerMap();
  map.Set("11", SkinDataSave{"11", true, 1});
  map.Set("21", SkinDataSave{"21", true, 2});
  SaveDataJson();
}

}  // namespace game
