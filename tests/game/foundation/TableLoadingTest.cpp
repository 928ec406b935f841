// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"
#include "tests/game/foundation/DataTestSupport.h"

using namespace game;

// Feeds small JSON texts to the table managers and checks the stored rows, their order and the
// logged errors. LoadText takes the text itself, while LoadJson finds the table's resource in the
// test's assets folder. Most tables file rows under their id as text; the language table is a
// plain list searched by id. A missing or repeated key or a wrongly typed field ends the load and
// keeps the rows before it, whereas a bad amount drops only its own row. The managers are
// singletons, so they are emptied before each test.
class TableManagers : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Rows left by another test would upset the size and key checks, and a repeated id would stop
    // a load as a duplicate.
    CardDataManager::Instance().Clear();
    EquipDataManager::Instance().Clear();
    GameLvDataManager::Instance().Clear();
    ItemDataManager::Instance().Clear();
    LanguageDataManager::Instance().Clear();
    MonsterDataManager::Instance().Clear();
    MonsterGroupDataManager::Instance().Clear();
    SkillDataManager::Instance().Clear();
    SkinDataManager::Instance().Clear();
  }
};

TEST_F(TableManagers, LevelRowIsFiledUnderItsIdInDecimal) {
  auto& m = GameLvDataManager::Instance();
  m.LoadText(R"([{"Id": 1203, "Difficult": 1, "Layer": 2, "Lv": 3, "Type": 2, "RewardGold": 40}])");
  // ASSERT, because the lookup below needs the row. The numeric id 1203 has become the text key
  // "1203".
  ASSERT_TRUE(m.GameLvDataDic.ContainsKey("1203"));
  const GameLvDataModel& row = m.GameLvDataDic.at("1203");
  EXPECT_EQ(row.Difficult, 1);
  EXPECT_EQ(row.Layer, 2);
  EXPECT_EQ(row.Lv, 3);
  EXPECT_EQ(row.Type, 2);
  EXPECT_EQ(row.MonsterGroup, "");  // absent string
  EXPECT_EQ(row.RewardGold, 40);
}

TEST_F(TableManagers, LoadJsonReadsTheTableResource) {
  // The file has to exist before LoadJson runs, since that call takes no path and looks for this
  // table's own resource.
  WriteFile(dir / "assets/Jsons/Skin.json", R"([{"Id": 21, "Icon": "Skin21", "Type": 2, "Name": "n"}])");
  SkinDataManager::Instance().LoadJson();
  ASSERT_EQ(SkinDataManager::Instance().SkinDataDic.size(), 1u);
  EXPECT_EQ(SkinDataManager::Instance().SkinDataDic.at("21").Type, 2);
}

TEST_F(TableManagers, GroupLookupKeepsTableOrderAndExactNames) {
  auto& m = MonsterGroupDataManager::Instance();
  m.LoadText(R"([
    {"Id": 7, "MonsterGroup": "A", "MonsterId": "m1", "MonsterPosX": 1, "MonsterPosY": -2.5},
    {"Id": 3, "MonsterGroup": "B", "MonsterId": "m2", "MonsterPosX": 0, "MonsterPosY": 0},
    {"Id": 5, "MonsterGroup": "A", "MonsterId": "m3", "MonsterPosX": 2, "MonsterPosY": 0},
    {"Id": 6, "MonsterGroup": "a", "MonsterId": "m4", "MonsterPosX": 2, "MonsterPosY": 0}])");
  // Group A picks rows 7 and 5 in table order, not sorted by id. Row 6 belongs to group "a", which
  // is a different name, so the size is 2 and not 3.
  auto a = m.GetNeedData("A");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a.EntryAt(0).first, "7");
  EXPECT_EQ(a.EntryAt(0).second.MonsterId, "m1");
  EXPECT_DOUBLE_EQ(a.EntryAt(0).second.MonsterPosY, -2.5);
  EXPECT_EQ(a.EntryAt(1).first, "5");
  // An unknown group gives an empty result, not an error.
  EXPECT_TRUE(m.GetNeedData("C").empty());
  a.Remove("7");  // a copy: the table keeps its rows
  EXPECT_EQ(m.MonsterGroupDataDic.size(), 4u);
}

TEST_F(TableManagers, IntegerHealthReadsAsDouble) {
  auto& m = MonsterDataManager::Instance();
  // Hp is written once as the integer 3 and once as 2.5; both must load into the double field. The
  // second row also leaves out Prefab, which then reads as an empty string.
  m.LoadText(R"([{"Id": "EnemyNormal", "Hp": 3, "Prefab": "EnemyNormal"}, {"Id": "B", "Hp": 2.5}])");
  EXPECT_DOUBLE_EQ(m.MonsterDataDic.at("EnemyNormal").Hp, 3.0);
  EXPECT_DOUBLE_EQ(m.MonsterDataDic.at("B").Hp, 2.5);
  EXPECT_EQ(m.MonsterDataDic.at("B").Prefab, "");
}

TEST_F(TableManagers, TextsKeepFileOrderFirstRowWinsAndMissingTextIsNothing) {
  auto& m = LanguageDataManager::Instance();
  m.LoadText(R"([{"id": "Btn_Close", "chinese": "关闭", "english": "Close"},
                 {"id": "OnlyCn", "chinese": "只有中文"},
                 {"id": "Btn_Close", "chinese": "第二", "english": "Second"},
                 {"id": "btn_close", "chinese": "小写", "english": "lower"}])");
  // The repeated Btn_Close stays in the list, so all four rows count. Lookup takes the first
  // match, which is why the second text never shows.
  ASSERT_EQ(m.languageDataList.size(), 4u);
  EXPECT_EQ(*m.GetChineseValue("Btn_Close"), "关闭");
  EXPECT_EQ(*m.GetEnglishValue("Btn_Close"), "Close");
  EXPECT_EQ(*m.GetChineseValue("OnlyCn"), "只有中文");
  // A text absent from the row gives no value, not an empty string, so callers must check before
  // dereferencing.
  EXPECT_FALSE(m.GetEnglishValue("OnlyCn").has_value());
  EXPECT_FALSE(m.GetChineseValue("Nope").has_value());
  EXPECT_EQ(*m.GetEnglishValue("btn_close"), "lower");  // ids are case-sensitive
}

TEST_F(TableManagers, DuplicateKeyStopsThatTableWithAClearError) {
  engine::Debug::Capture cap;
  auto& cards = CardDataManager::Instance();
  cards.LoadText(R"([{"Id": "DamageAdd", "Name": "first"}, {"Id": "ChainAdd"},
                     {"Id": "DamageAdd", "Name": "second"}, {"Id": "HpAdd"}])");
  // Loading stops at the second DamageAdd: the two rows before it stay, and HpAdd after it is not
  // read in. The message counts rows from 0, so the third row is row 2.
  EXPECT_EQ(cards.CardDataList.Keys(), (std::vector<std::string>{"DamageAdd", "ChainAdd"}));
  EXPECT_EQ(cards.CardDataList.at("DamageAdd").Name, "first");
  EXPECT_TRUE(cap.Contains("Table Card: duplicate key \"DamageAdd\" at row 2"));

  auto& skills = SkillDataManager::Instance();
  // Numeric ids clash through their text form, here "1" twice.
  skills.LoadText(R"([{"Id": 1}, {"Id": 1}])");
  EXPECT_EQ(skills.SkillDataDic.size(), 1u);
  EXPECT_TRUE(cap.Contains("Table Skill: duplicate key \"1\""));
}

TEST_F(TableManagers, RowWithoutIdOrWithAWrongTypeStopsTheTable) {
  engine::Debug::Capture cap;
  auto& equip = EquipDataManager::Instance();
  // The row without an id is row 1, counted from 0. Armor1 before it is kept and Armor2 after it
  // is lost.
  equip.LoadText(R"([{"Id": "Armor1", "Cost": 2}, {"Icon": "x"}, {"Id": "Armor2"}])");
  EXPECT_EQ(equip.EquipDataDic.Keys(), (std::vector<std::string>{"Armor1"}));
  EXPECT_TRUE(cap.Contains("Table Equip: row 1 has no \"Id\""));

  auto& lv = GameLvDataManager::Instance();
  // Text in the integer field Type stops the table too. Row 102 is not stored half filled; only
  // 101 remains.
  lv.LoadText(R"([{"Id": 101}, {"Id": 102, "Type": "fight"}, {"Id": 103}])");
  EXPECT_EQ(lv.GameLvDataDic.Keys(), (std::vector<std::string>{"101"}));
  EXPECT_TRUE(cap.Contains("Table GameLv: row 1"));
}

TEST_F(TableManagers, MissingOrNonArrayDocumentLoadsNothing) {
  engine::Debug::Capture cap;
  CardDataManager::Instance().LoadJson();  // no resource in this test's assets
  EXPECT_TRUE(CardDataManager::Instance().CardDataList.empty());
  EXPECT_TRUE(cap.Contains("Table Card: no document"));
  // This is valid JSON, but an object at the root is refused even though it looks like a single
  // row.
  SkinDataManager::Instance().LoadText(R"({"Id": 11})");
  EXPECT_TRUE(SkinDataManager::Instance().SkinDataDic.empty());
  EXPECT_TRUE(cap.Contains("Table Skin: the root is not an array"));
}

TEST_F(TableManagers, EquipmentRowKeepsEveryField) {
  auto& m = EquipDataManager::Instance();
  m.LoadText(R"([{"Id": "Purse2", "Icon": "Purse2", "Type": "coin", "Name": "招财袋", "Des": "d",
                  "Cost": 4, "Value": 0.2}])");
  const EquipData& e = m.EquipDataDic.at("Purse2");
  EXPECT_EQ(e.Icon, "Purse2");
  EXPECT_EQ(e.Type, "coin");
  EXPECT_EQ(e.Name, "招财袋");
  EXPECT_EQ(e.Des, "d");
  EXPECT_EQ(e.Cost, 4);
  EXPECT_DOUBLE_EQ(e.Value, 0.2);
}

// A price, cost or reward below 0 or past the 32-bit range sets its row aside, named in one error
// line, and the rows after it still load.
TEST_F(TableManagers, ARowWithANegativeOrHugeAmountIsSetAsideAndTheTableGoesOn) {
  // The values are text because they are spliced into the JSON. -2147483648 fits 32 bits but is
  // negative, 2147483648 is one past the largest that fits, and 1e12 is far beyond it. -0.5 would
  // become 0 if cut to an integer first, so the range check has to see the number as written.
  for (const char* value : {"-5000", "-2147483648", "2147483648", "1e12", "-0.5"}) {
    SCOPED_TRACE(value);
    // Without clearing, the good rows of the previous value would come back as duplicate keys. The
    // unary plus turns each lambda into a plain function pointer, which gives the list one element
    // type.
    for (auto* clear :
         {+[] { ItemDataManager::Instance().Clear(); }, +[] { SkillDataManager::Instance().Clear(); },
          +[] { EquipDataManager::Instance().Clear(); }, +[] { GameLvDataManager::Instance().Clear(); }})
      clear();
    // A new capture for each value keeps the line count at the end of the loop body to this round.
    engine::Debug::Capture cap;
    const std::string v(value);
    auto& items = ItemDataManager::Instance();
    // The bad row sits between two good ones to show that loading continues past it. The last
    // row's Sale of 0 is the lowest amount allowed.
    items.LoadText(R"([{"Id": "Skin11", "Sale": 10}, {"Id": "Skin12", "Sale": )" + v +
                   R"(}, {"Id": "Coin1000", "Sale": 0}])");
    EXPECT_EQ(items.ItemDataDic.Keys(), (std::vector<std::string>{"Skin11", "Coin1000"}));
    EXPECT_TRUE(cap.Contains("Table Item: row \"Skin12\" has Sale "));

    auto& skills = SkillDataManager::Instance();
    skills.LoadText(R"([{"Id": 1, "Cost": )" + v + R"(}, {"Id": 2, "Cost": 300}])");
    EXPECT_EQ(skills.SkillDataDic.Keys(), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(cap.Contains("Table Skill: row \"1\" has Cost"));

    auto& equip = EquipDataManager::Instance();
    // Only the keys are checked for this table; its error line is covered by the total below.
    equip.LoadText(R"([{"Id": "Armor1", "Cost": )" + v + R"(}, {"Id": "Armor2", "Cost": 4}])");
    EXPECT_EQ(equip.EquipDataDic.Keys(), (std::vector<std::string>{"Armor2"}));

    auto& lv = GameLvDataManager::Instance();
    lv.LoadText(R"([{"Id": 101, "RewardGold": )" + v + R"(}, {"Id": 102, "RewardGold": 60}])");
    EXPECT_EQ(lv.GameLvDataDic.Keys(), (std::vector<std::string>{"102"}));
    EXPECT_TRUE(cap.Contains("Table GameLv: row \"101\" has RewardGold"));
    // Four tables with one bad row each give four lines, so no row is reported twice.
    EXPECT_EQ(cap.Lines().size(), 4u);
  }
  // The largest amount that fits is a price like any other.
  ItemDataManager::Instance().Clear();
  ItemDataManager::Instance().LoadText(R"([{"Id": "Skin12", "Sale": 2147483647}])");
  EXPECT_EQ(ItemDataManager::Instance().ItemDataDic.at("Skin12").Sale, 2147483647);
}
