// SPDX-License-Identifier: MIT
#include "game/foundation/boot/GameStart.h"

#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/TableCheck.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/SaveFiles.h"

namespace game {

void GameStart::StartInit() {
  UIManager::Instance().Init();
  Inti();
}

void GameStart::Inti() {
  GameTables::LoadAll();
  TableCheck::Run();
  PrefDefaults::WriteBootDefaults();
  DataCache();
}

void GameStart::DataCache() {
  SaveFiles::ReadAll();
}

}  // namespace game
