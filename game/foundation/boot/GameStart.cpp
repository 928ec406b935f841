// SPDX-License-Identifier: MIT
#include "game/foundation/boot/GameStart.h"

#include "engine/io/Files.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/TableCheck.h"
#include "game/localization/LocalText.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/SaveFiles.h"

namespace game {

void GameStart::StartInit() {
  UIManager::Instance().Init();
  // A data folder that cannot be written (a full disk, a read-only or foreign-owned folder): the
  // player is told once per run, on screen, that progress is not being kept; every save is retried.
  engine::Files::SetFailureListener([told = false](const std::filesystem::path&, const std::string&) mutable {
    if (told) return;
    told = true;
    ToastManager::Instance().Show(
        Local("Toast_SaveFailed", "存储空间无法写入，游戏进度暂时无法保存，请检查存储空间"));
  });
  Inti();
}

void GameStart::Inti() {
  GameTables::LoadAll();
  // Reads the tables, so it has to follow LoadAll.
  TableCheck::Run();
  PrefDefaults::WriteBootDefaults();
  DataCache();
}

void GameStart::DataCache() {
  SaveFiles::ReadAll();
  // The player's own settings (text size, volumes, keys) with the saves, before any screen shows.
  (void)PlayerSettings::Instance();
}

}  // namespace game
