// SPDX-License-Identifier: MIT
#include "game/foundation/GameTables.h"

#include "game/foundation/CardDataManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"

namespace game {

// Fills the static tables by having nine singleton managers load their own resource in turn. The
// language, game level, item and equipment managers clear their rows first, so calling this again
// does not double them. Nothing is returned, so the caller gets no success flag.
void GameTables::LoadAll() {
  LanguageDataManager::Instance().LoadJson();
  SkillDataManager::Instance().LoadJson();
  MonsterGroupDataManager::Instance().LoadJson();
  CardDataManager::Instance().LoadJson();
  GameLvDataManager::Instance().LoadJson();
  MonsterDataManager::Instance().LoadJson();
  ItemDataManager::Instance().LoadJson();
  SkinDataManager::Instance().LoadJson();
  EquipDataManager::Instance().LoadJson();
}

}  // namespace game
