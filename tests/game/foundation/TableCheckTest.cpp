// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"
#include "game/foundation/TableCheck.h"

using namespace game;

namespace {

// Exercises TableCheck::Run on tables held in process-wide manager singletons. Each test clears
// and refills them first, either with LoadSound's small consistent set or with the shipped files.
// The breakage test then spoils one thing per case and expects Run to return a single error line
// and to log that same line.
void ClearTables() {
  LanguageDataManager::Instance().Clear();
  SkillDataManager::Instance().Clear();
  MonsterGroupDataManager::Instance().Clear();
  CardDataManager::Instance().Clear();
  GameLvDataManager::Instance().Clear();
  MonsterDataManager::Instance().Clear();
  ItemDataManager::Instance().Clear();
  SkinDataManager::Instance().Clear();
  EquipDataManager::Instance().Clear();
}

// Builds a JSON array of rows that hold only an Id. The text in more goes in first, as raw JSON
// without a trailing comma: ids A and B with more {"Id":"C"} give the rows C, A, B. The comma
// depends on whether out is still empty, so no ids and no more give "[]". Ids are not escaped.
std::string IdRows(const std::vector<std::string>& ids, const std::string& more = "") {
  std::string out = more;
  for (const std::string& id : ids) out += (out.empty() ? "" : ",") + std::string("{\"Id\":\"") + id + "\"}";
  return "[" + out + "]";
}

// A small whole set of tables in which every reference holds: a fight, a card level and a boss
// level, their groups, one monster with a real template, the cards and items the game names, the
// starting skins, a sold skin and a skill's skin.
void LoadSound() {
  engine::Debug::SetQuiet(true);
  // Clearing comes first because the case before may have left spoiled rows, and loading an id
  // that is already there is a duplicate key error.
  ClearTables();
  // A level id spells difficulty, layer and a two-digit level: 1102 is difficulty 1, layer 1,
  // level 2. That card level has no group and still passes, while the fight and boss levels each
  // name one.
  GameLvDataManager::Instance().LoadText(R"([
    {"Id":1101,"Difficult":1,"Layer":1,"Lv":1,"Type":1,"MonsterGroup":"G"},
    {"Id":1102,"Difficult":1,"Layer":1,"Lv":2,"Type":2},
    {"Id":1103,"Difficult":1,"Layer":1,"Lv":3,"Type":3,"MonsterGroup":"B"}])");
  MonsterGroupDataManager::Instance().LoadText(R"([
    {"Id":1,"MonsterGroup":"G","MonsterId":"EnemyTest"},{"Id":2,"MonsterGroup":"B","MonsterId":"EnemyTest"}])");
  MonsterDataManager::Instance().LoadText(R"([{"Id":"EnemyTest","Hp":2,"Prefab":"EnemyTest"}])");
  // The ids come from TableCheck itself, so this set stays whole when its list of required cards
  // changes.
  CardDataManager::Instance().LoadText(IdRows(TableCheck::CardIds()));
  ItemDataManager::Instance().LoadText(IdRows(TableCheck::ItemIds(), R"({"Id":"Skin12","ItemType":"Skin"})"));
  // Skin 12 backs the item row Skin12 and skin 13 backs skill 1 below; 11 and 21 are the starting
  // skins.
  SkinDataManager::Instance().LoadText(
      R"([{"Id":11,"Type":1},{"Id":12,"Type":1},{"Id":13,"Type":1},{"Id":21,"Type":2}])");
  SkillDataManager::Instance().LoadText(R"([{"Id":1,"Type":"Skin13"},{"Id":2,"Type":"Damage"}])");
}

// One way to spoil the sound set. breakIt changes the shared managers directly, so it must run
// after LoadSound.
struct Breakage {
  const char* what;
  std::function<void()> breakIt;
  const char* expected;  // the one error line holds this
};

TEST(TableCheck, SoundTablesLogNothing) {
  LoadSound();
  // Capturing starts after the load, so only lines logged by Run count.
  engine::Debug::Capture cap;
  EXPECT_EQ(TableCheck::Run(), std::vector<std::string>{});
  EXPECT_TRUE(cap.Lines().empty());
}

// The shipped levels, groups, cards, items, skins and skills hold together. (Which monsters have a
// template is the enemy kinds' own test.)
TEST(TableCheck, ShippedTablesHoldTheirReferences) {
  engine::Debug::SetQuiet(true);
  engine::Resources::SetRoot(FLAIL_SOURCE_DIR "/assets");
  ClearTables();
  GameTables::LoadAll();
  // Lines about monsters are tolerated here; a line about another table fails the test and is
  // printed.
  for (const std::string& e : TableCheck::Run()) EXPECT_TRUE(e.starts_with("Table Monster: ")) << e;
}

// Each case spoils one thing, so a count of one error shows both that the fault is found and that
// it sets off no follow-up errors. Taking out level 1102, for instance, leaves 1101 and 1103, and
// only the gap at level 2 is reported.
TEST(TableCheck, EveryBrokenRowIsLoggedOnceWithWhatItPointsAt) {
  const Breakage cases[] = {
      {"level names a missing group",
       [] { GameLvDataManager::Instance().GameLvDataDic.at("1101").MonsterGroup = "Nope"; },
       "Table GameLv: row \"1101\" names monster group \"Nope\""},
      {"boss level names no group",
       [] { GameLvDataManager::Instance().GameLvDataDic.at("1103").MonsterGroup = ""; },
       "row \"1103\" names monster group \"\""},
      {"level of an unknown type", [] { GameLvDataManager::Instance().GameLvDataDic.at("1101").Type = 7; },
       "row \"1101\" has type 7"},
      {"level id against its fields",
       [] { GameLvDataManager::Instance().GameLvDataDic.at("1101").Layer = 3; },
       "row \"1101\" is not difficulty 1, layer 3, level 1"},
      {"group row names a missing monster",
       [] { MonsterGroupDataManager::Instance().MonsterGroupDataDic.at("2").MonsterId = "Ghost"; },
       "Table MonsterGroup: row \"2\" names monster \"Ghost\""},
      {"monster names a missing template",
       [] { MonsterDataManager::Instance().MonsterDataDic.at("EnemyTest").Prefab = "Gone"; },
       "Table Monster: row \"EnemyTest\" names template \"Prefabs/Role/Gone\""},
      {"a dealt card is missing", [] { CardDataManager::Instance().CardDataList.Remove("Laser"); },
       "Table Card: has no row \"Laser\""},
      {"a given item is missing", [] { ItemDataManager::Instance().ItemDataDic.Remove("Resurrection"); },
       "Table Item: has no row \"Resurrection\""},
      {"a sold skin is missing", [] { SkinDataManager::Instance().SkinDataDic.Remove("12"); },
       "Table Item: row \"Skin12\" sells a skin"},
      {"a starting skin is missing", [] { SkinDataManager::Instance().SkinDataDic.Remove("21"); },
       "Table Skin: has no row \"21\""},
      {"a layer lacks a level", [] { GameLvDataManager::Instance().GameLvDataDic.Remove("1102"); },
       "Table GameLv: difficulty 1, layer 1 has no level 2 below level 3"},
      {"a difficulty lacks a layer",
       [] {
         // This row joins the three already loaded, giving layers 1 and 3. Its id agrees with its
         // fields and type 2 needs no group, so the missing layer 2 is the only error.
         GameLvDataManager::Instance().LoadText(R"([{"Id":1301,"Difficult":1,"Layer":3,"Lv":1,"Type":2}])");
       },
       "Table GameLv: difficulty 1 has no layer 2 below layer 3"},
      {"a skill grants a missing skin", [] { SkinDataManager::Instance().SkinDataDic.Remove("13"); },
       "grants skin \"13\""},
  };
  for (const Breakage& c : cases) {
    SCOPED_TRACE(c.what);
    // The tables are rebuilt for every case, as the previous one left its damage in the
    // singletons.
    LoadSound();
    c.breakIt();
    engine::Debug::Capture cap;
    const std::vector<std::string> errors = TableCheck::Run();
    // ASSERT guards the errors[0] below; when it fails, the remaining cases do not run.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(cap.Lines()[0], "[E] " + errors[0]);
  }
}

}  // namespace
