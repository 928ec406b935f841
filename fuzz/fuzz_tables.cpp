// SPDX-License-Identifier: MIT
// The ten table loaders: any text loads some rows or none, with a logged line for what is broken;
// loading the same text twice gives the same rows.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/io/Debug.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/EquipChipDataManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"

namespace {

// Takes `rows` as a callable because the managers name their containers differently, some a list
// and some a dictionary. The manager is one shared instance, so rows left by an earlier input
// would count in this one unless it is cleared first. Only the number of rows is compared, not
// what they hold.
template <class Manager, class Rows>
void Load(const std::string& text, Rows rows) {
  Manager& m = Manager::Instance();
  m.Clear();
  m.LoadText(text);
  const size_t first = rows(m);
  // Emptied again so that the second load starts from the same state as the first, not on top of
  // its rows.
  m.Clear();
  m.LoadText(text);
  FUZZ_CHECK(rows(m) == first);
  m.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game;
  engine::Debug::SetQuiet(true);
  // An empty input has no selector byte: data[0] would read past the end, and size - 1 would wrap
  // round to a huge length.
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The first byte picks the table and the rest is its text, so one corpus covers every loader. A
  // first byte of 23 gives 23 % 10 = 3, the GameLvDataManager case.
  switch (data[0] % 10) {
    case 0:
      Load<CardDataManager>(text, [](auto& m) { return m.CardDataList.size(); });
      break;
    case 1:
      Load<EquipDataManager>(text, [](auto& m) { return m.EquipDataDic.size(); });
      break;
    case 2:
      Load<EquipChipDataManager>(text, [](auto& m) { return m.DataDic.size(); });
      break;
    case 3:
      Load<GameLvDataManager>(text, [](auto& m) { return m.GameLvDataDic.size(); });
      break;
    case 4:
      Load<ItemDataManager>(text, [](auto& m) { return m.ItemDataDic.size(); });
      break;
    case 5:
      Load<LanguageDataManager>(text, [](auto& m) { return m.languageDataList.size(); });
      break;
    case 6:
      Load<MonsterDataManager>(text, [](auto& m) { return m.MonsterDataDic.size(); });
      break;
    case 7:
      Load<MonsterGroupDataManager>(text, [](auto& m) { return m.MonsterGroupDataDic.size(); });
      break;
    case 8:
      Load<SkillDataManager>(text, [](auto& m) { return m.SkillDataDic.size(); });
      break;
    // Reached only by remainder 9.
    default:
      Load<SkinDataManager>(text, [](auto& m) { return m.SkinDataDic.size(); });
      break;
  }
  return 0;
}
