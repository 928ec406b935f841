// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/EquipChipDataManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"
#include "game/foundation/StringFun.h"

using namespace game;

// Loads the tables the game ships, through the same managers as boot, and checks that every
// identifier the game's code names or reaches is there.
class ShippedTables : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests below share the same loaded tables; one that
  // changes them has to load them back.
  static void SetUpTestSuite() {
    engine::Debug::SetQuiet(true);
    engine::Resources::SetRoot(FLAIL_SOURCE_DIR "/assets");
    engine::Debug::Capture cap;  // each load replaces what its table held
    GameTables::LoadAll();
    EquipChipDataManager::Instance().LoadJson();
    // The count starts again here because the suite can be set up more than once in a process, as
    // when the tests are repeated.
    errors = 0;
    // Searching backwards from position 0 can match only at the start, so a line counts as an
    // error by its prefix and not by having [E] somewhere inside.
    for (const std::string& line : cap.Lines())
      if (line.rfind("[E]", 0) == 0) ++errors;
  }
  // Static because the suite setup fills it before any fixture object exists.
  static inline int errors = 0;
};

TEST_F(ShippedTables, EveryTableLoadsWithoutAnError) {
  EXPECT_EQ(errors, 0);
  // A load that logs no error could still leave a table empty, so each table must also hold at
  // least one row.
  EXPECT_FALSE(LanguageDataManager::Instance().languageDataList.empty());
  EXPECT_FALSE(SkillDataManager::Instance().SkillDataDic.empty());
  EXPECT_FALSE(MonsterGroupDataManager::Instance().MonsterGroupDataDic.empty());
  EXPECT_FALSE(CardDataManager::Instance().CardDataList.empty());
  EXPECT_FALSE(GameLvDataManager::Instance().GameLvDataDic.empty());
  EXPECT_FALSE(MonsterDataManager::Instance().MonsterDataDic.empty());
  EXPECT_FALSE(ItemDataManager::Instance().ItemDataDic.empty());
  EXPECT_FALSE(SkinDataManager::Instance().SkinDataDic.empty());
  EXPECT_FALSE(EquipDataManager::Instance().EquipDataDic.empty());
  EXPECT_FALSE(EquipChipDataManager::Instance().DataDic.empty());
}

TEST_F(ShippedTables, EveryCardTheGameReactsToIsThereWithItsTexts) {
  const auto& cards = CardDataManager::Instance().CardDataList;
  const std::vector<std::string> ids = {"DamageAdd",        "ChainAdd",    "BallBigger", "FirePath",
                                        "FireBallDamageUp", "BallRebound", "BombBall",   "NewBall",
                                        "Defence",          "Laser",       "FireBullet", "HitBomb",
                                        "SmallPlayer",      "CoinDouble",  "BossWeak",   "HpAdd"};
  for (const std::string& id : ids) {
    const CardDataModel* c = cards.Find(id);
    // The test stops here on a missing card, since the lines below follow the pointer.
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->Icon, id) << "card icons are named after the card";
    EXPECT_FALSE(c->Name.empty()) << id;
    EXPECT_FALSE(c->Des.empty()) << id;
  }
  // With each listed id found, equal sizes mean that the table has no card beyond the list; a new
  // card therefore needs its id added above.
  EXPECT_EQ(cards.size(), ids.size());
}

TEST_F(ShippedTables, ItemsAndTheSkinsTheyGrant) {
  const auto& items = ItemDataManager::Instance().ItemDataDic;
  const auto& skins = SkinDataManager::Instance().SkinDataDic;
  for (const char* id : {"Resurrection", "PowerBuff", "DailyCoin", "Coin1000", "EquipChip"}) {
    ASSERT_NE(items.Find(id), nullptr) << id;
    EXPECT_EQ(items.at(id).Type, 1) << id << " is an advert item";
  }
  EXPECT_EQ(items.at("DailyCoin").ItemType, "DailyCoin");
  for (const char* id : {"Skin12", "Skin14", "Skin15", "Skin22", "Skin24"}) {
    const ItemData* it = items.Find(id);
    ASSERT_NE(it, nullptr) << id;
    EXPECT_EQ(it->ItemType, "Skin");
    // Skins must not be of the advert type required of the items above, and their Sale has to be
    // positive.
    EXPECT_NE(it->Type, 1);
    EXPECT_GT(it->Sale, 0);
    // The number in the item's id is the key of the skin it grants: Skin12 gives 12, looked up as
    // the text "12".
    EXPECT_TRUE(skins.ContainsKey(std::to_string(StringFun::StringGetIntPart(id)))) << id;
  }
  for (const auto& e : items) {
    EXPECT_FALSE(e.second.Name.empty()) << e.first;
    EXPECT_FALSE(e.second.Icon.empty()) << e.first;
  }
}

TEST_F(ShippedTables, BallSkinsAndCharacterSkins) {
  const auto& skins = SkinDataManager::Instance().SkinDataDic;
  for (int id = 11; id <= 17; ++id) {
    // Checked before the lookup because at() throws on a missing key, which would hide which skin
    // is absent.
    ASSERT_TRUE(skins.ContainsKey(std::to_string(id))) << id;
    EXPECT_EQ(skins.at(std::to_string(id)).Type, 1) << id;
  }
  for (int id = 21; id <= 24; ++id) {
    ASSERT_TRUE(skins.ContainsKey(std::to_string(id))) << id;
    EXPECT_EQ(skins.at(std::to_string(id)).Type, 2) << id;
  }
  // Goes over the whole table, including rows outside the two ranges above: key 11 needs the icon
  // Skin11.
  for (const auto& e : skins) EXPECT_EQ(e.second.Icon, "Skin" + e.first);
}

TEST_F(ShippedTables, SkillLadderIsNumberedFromOneUsesEveryEffectAndGetsDearer) {
  const auto& skills = SkillDataManager::Instance().SkillDataDic;
  std::set<std::string> types;
  int expectedId = 1;
  int lastCost = 0;
  for (const auto& e : skills) {
    // The map walks in the order of loading, so this shows both that the ids run 1, 2, 3 without a
    // gap and that the rows stand in that order.
    EXPECT_EQ(e.second.Id, expectedId++) << "learned in identifier order";
    // The comparison is strict: two skills of equal cost fail, and the first one must cost more
    // than 0.
    EXPECT_GT(e.second.Cost, lastCost) << e.first;
    lastCost = e.second.Cost;
    EXPECT_GT(e.second.Value, 0) << e.first;
    EXPECT_FALSE(e.second.Des.empty());
    types.insert(e.second.Type);
  }
  // A lower bound and not a fixed count, so the ladder can grow without a change here.
  EXPECT_GE(skills.size(), 18u);
  EXPECT_LE(skills.EntryAt(0).second.Cost, 500);
  const std::set<std::string> all = {"Hp",          "Damage",       "CoinUp", "Coin",  "HangCoin",
                                     "HangMaxTime", "Resurrection", "Skin13", "Skin23"};
  // Comparing whole sets works both ways: an effect that no skill uses fails, and so does a type
  // that is not listed.
  EXPECT_EQ(types, all);
}

TEST_F(ShippedTables, EquipmentKindsHaveFiveLevelsAndMatchingChips) {
  const auto& equip = EquipDataManager::Instance().EquipDataDic;
  const auto& chips = EquipChipDataManager::Instance().DataDic;
  std::set<std::string> types;
  int kinds = 0;
  for (const auto& e : equip) {
    // Each kind is entered once, through its level 1 row; the inner loop reaches the other levels
    // by building their keys.
    if (StringFun::StringGetIntPart(e.first) != 1) continue;
    ++kinds;
    // The key without its number names the chip and is also the prefix of the level keys, so a
    // chip X needs the rows X1 to X5.
    const std::string chip = StringFun::StringGetStringPart(e.first);
    EXPECT_TRUE(chips.ContainsKey(chip)) << chip;
    types.insert(e.second.Type);
    int lastCost = 0;
    double lastValue = 0;
    for (int lv = 1; lv <= 5; ++lv) {
      const EquipData* row = equip.Find(chip + std::to_string(lv));
      ASSERT_NE(row, nullptr) << chip << lv;
      EXPECT_EQ(row->Type, e.second.Type);
      // Value has to rise strictly over all five levels, starting above 0.
      EXPECT_GT(row->Value, lastValue) << row->Id;
      lastValue = row->Value;
      // Cost has to rise over levels 1 to 4 only; the last level's cost is left unchecked.
      if (lv < 5) {
        EXPECT_GT(row->Cost, lastCost) << row->Id;
        lastCost = row->Cost;
      }
    }
    EXPECT_FALSE(equip.ContainsKey(chip + "6")) << "level 5 is the last";
  }
  EXPECT_EQ(kinds, 3);
  EXPECT_EQ(types, (std::set<std::string>{"hp", "coin", "damage"}));
  // Three kinds of five levels make 15, so a row that belongs to no complete kind would show up
  // here.
  EXPECT_EQ(equip.size(), 15u);
  EXPECT_EQ(chips.size(), 3u);
}

TEST_F(ShippedTables, EveryEnemyKindHasAMonsterAndEveryGroupMemberExists) {
  const auto& monsters = MonsterDataManager::Instance().MonsterDataDic;
  std::set<std::string> prefabs;
  for (const auto& e : monsters) {
    EXPECT_GT(e.second.Hp, 0) << e.first;
    EXPECT_FALSE(e.second.Prefab.empty()) << e.first;
    prefabs.insert(e.second.Prefab);
  }
  // Kinds are matched by prefab and not by row key, so several rows may share one; the factory's
  // soldier below is looked up by its key instead.
  for (const char* kind :
       {"EnemyNormal", "EnemyTest", "EnemyChain", "EnemyRotate", "EnemySprint", "EnemySprintDouble",
        "EnemyDarts", "EnemyFactory", "EnemyBomb", "EnemyShoot", "BossStrong", "BossSprint", "BossBomb"})
    EXPECT_TRUE(prefabs.count(kind)) << kind;
  EXPECT_TRUE(monsters.ContainsKey("EnemyFactorySoldier"));

  for (const auto& e : MonsterGroupDataManager::Instance().MonsterGroupDataDic) {
    // A group row refers to its monster by key, so a misspelt id is caught here and not when the
    // group is spawned.
    EXPECT_TRUE(monsters.ContainsKey(e.second.MonsterId)) << e.first << " " << e.second.MonsterId;
    // The limits hold on both sides of the origin: x from -9 to 9 and y from -6 to 6, ends
    // included.
    EXPECT_LE(std::fabs(e.second.MonsterPosX), 9.0) << e.first;
    EXPECT_LE(std::fabs(e.second.MonsterPosY), 6.0) << e.first;
  }
}

// The tutorial's monsters come in where a new player sees them: inside the narrowest view (4:3,
// the resting lens of 5 units with the character at the start) and clear of the HUD's strips along
// the top (hearts) and the bottom (joystick and fire button).
TEST_F(ShippedTables, TutorialMonstersSpawnInsideTheNarrowestView) {
  // The strip heights are divided by 108 to turn them into world units. This gives a half width of
  // about 6.67, a top of 3.43 and a bottom of -1.30; with the margins below, x must stay within
  // 6.17 of the centre and y between -1.10 and 2.93.
  const float halfWidth = 5.f * 4 / 3, top = 5.f - 170.f / 108, bottom = -5.f + 400.f / 108;
  int rows = 0;
  for (const auto& e : MonsterGroupDataManager::Instance().MonsterGroupDataDic) {
    // Tutorial rows are known by the prefix T_ of their group; the others may lie further out.
    if (e.second.MonsterGroup.rfind("T_", 0) != 0) continue;
    ++rows;
    EXPECT_LE(std::fabs(e.second.MonsterPosX), halfWidth - 0.5f) << e.first;
    EXPECT_LE(e.second.MonsterPosY, top - 0.5f) << e.first;
    EXPECT_GE(e.second.MonsterPosY, bottom + 0.2f) << e.first;
  }
  // Without this check a changed prefix would skip all the rows and the test would pass having
  // looked at nothing.
  EXPECT_GT(rows, 0);
}

// Walks a difficulty the way the battle does: level 1 to the layer's count, then the next layer.
TEST_F(ShippedTables, EveryLevelTheBattleWalkReachesExists) {
  const auto& levels = GameLvDataManager::Instance().GameLvDataDic;
  const auto& groups = MonsterGroupDataManager::Instance();
  const std::vector<int> expectedLayers = {1, 3, 0};  // 0: three or four
  for (int diff = 0; diff <= 2; ++diff) {
    SCOPED_TRACE("difficulty " + std::to_string(diff));
    OrderedMap<std::string, GameLvDataModel> dic;
    for (const auto& e : levels)
      if (e.second.Difficult == diff) dic.Add(e.first, e.second);
    std::set<int> layerSet;
    for (const auto& e : dic) layerSet.insert(e.second.Layer);
    // The number of distinct layers serves as the highest layer, which is right only while they
    // are numbered from 1 without gaps. Layers 1, 2 and 4 would give 3, and the walk would then
    // find no levels in layer 3 and fail.
    const int layerMax = static_cast<int>(layerSet.size());
    if (expectedLayers[diff] != 0) {
      EXPECT_EQ(layerMax, expectedLayers[diff]);
    } else {
      EXPECT_TRUE(layerMax == 3 || layerMax == 4);
    }

    int walked = 0;
    int lastGold = 0;
    for (int layer = 1; layer <= layerMax; ++layer) {
      int lvMax = 0;
      for (const auto& e : dic)
        if (e.second.Layer == layer) ++lvMax;
      if (diff == 0) {
        EXPECT_EQ(lvMax, 4);
      } else {
        EXPECT_TRUE(lvMax == 5 || lvMax == 6) << lvMax;
      }
      int cards = 0;
      for (int lv = 1; lv <= lvMax; ++lv) {
        // The id is built from its parts: difficulty 1, layer 2, level 3 gives 1203. For
        // difficulty 0 the leading digit drops out, so layer 1, level 3 is 103.
        const std::string id = std::to_string(diff * 1000 + layer * 100 + lv);
        const GameLvDataModel* row = dic.Find(id);
        ASSERT_NE(row, nullptr) << "the walk reaches " << id;
        ++walked;
        // The row's own fields must agree with its key, because the layers are counted by field
        // but the rows are fetched by key.
        EXPECT_EQ(row->Layer, layer);
        EXPECT_EQ(row->Lv, lv);
        // Gold may stay equal but not fall, and lastGold carries over from layer to layer, so a
        // new layer pays at least what the boss before it paid.
        EXPECT_GE(row->RewardGold, lastGold) << id;
        EXPECT_GT(row->RewardGold, 0) << id;
        lastGold = row->RewardGold;
        // Type 2 is a card level and needs no monsters; the other two types must name a group that
        // has members.
        if (row->Type == 2) {
          ++cards;
        } else {
          ASSERT_TRUE(row->Type == 1 || row->Type == 3) << id;
          EXPECT_FALSE(groups.GetNeedData(row->MonsterGroup).empty()) << id << " " << row->MonsterGroup;
        }
        if (lv == lvMax) {
          EXPECT_EQ(row->Type, 3) << "a layer ends with its boss: " << id;
        }
      }
      EXPECT_EQ(cards, 1) << "one card level per layer " << layer;
    }
    // The walk visits each id once, so equal counts mean that every row of the difficulty was
    // reached.
    EXPECT_EQ(walked, static_cast<int>(dic.size())) << "no row outside the walk";
  }
  EXPECT_EQ(levels.at("103").Type, 2);  // the guided difficulty: two fights, a card, a boss
  EXPECT_EQ(levels.at("104").Type, 3);
}

TEST_F(ShippedTables, EveryTextHasBothLanguagesAndAUniqueId) {
  std::set<std::string> ids;
  for (const LanguageData& d : LanguageDataManager::Instance().languageDataList) {
    // The id and both texts are optionals, so their presence is asserted before they are read; an
    // empty text then fails on its own.
    ASSERT_TRUE(d.id.has_value());
    // insert() reports false for an id already in the set, which is how a duplicate in the list is
    // found.
    EXPECT_TRUE(ids.insert(*d.id).second) << *d.id;
    ASSERT_TRUE(d.chinese && d.english) << *d.id;
    EXPECT_FALSE(d.chinese->empty()) << *d.id;
    EXPECT_FALSE(d.english->empty()) << *d.id;
  }
  for (const char* id : {"Home_Shop", "Home_Set", "Home_Skill", "Home_Skin", "Home_Hang", "Home_Equip",
                         "Home_SevenDay", "Hud_Fire", "Hud_Pause", "Btn_Close", "Lv_Tutorial"})
    EXPECT_TRUE(ids.count(id)) << id;
}

// Loading the tables again (a second boot in one process, a test that swapped a table) gives the
// shipped rows once each, with no duplicate-key errors, whatever the tables held before.
TEST_F(ShippedTables, LoadingAgainReplacesWhatTheTablesHeld) {
  // The expected sizes come from the tables as the suite setup loaded them, so changes to the
  // shipped data need no new numbers here.
  const size_t skills = SkillDataManager::Instance().SkillDataDic.size();
  const size_t cards = CardDataManager::Instance().CardDataList.size();
  const size_t languages = LanguageDataManager::Instance().languageDataList.size();
  // With a single shipped skill, the swapped table below could not be told from the reloaded one
  // by its size.
  ASSERT_GT(skills, 1u);
  SkillDataManager::Instance().Clear();  // a test's own one-rung ladder
  SkillDataManager::Instance().LoadText(R"([{"Id":1,"Icon":"Hp","Des":"x","Type":"Hp","Value":1,"Cost":1}])");
  ASSERT_EQ(SkillDataManager::Instance().SkillDataDic.size(), 1u);

  engine::Debug::Capture cap;
  // This load also puts the shipped skills back for the tests that run after this one, since the
  // suite shares its tables.
  GameTables::LoadAll();
  for (const std::string& line : cap.Lines()) EXPECT_NE(line.rfind("[E]", 0), 0u) << line;
  EXPECT_EQ(SkillDataManager::Instance().SkillDataDic.size(), skills);
  EXPECT_EQ(CardDataManager::Instance().CardDataList.size(), cards);
  EXPECT_EQ(LanguageDataManager::Instance().languageDataList.size(), languages);
}
