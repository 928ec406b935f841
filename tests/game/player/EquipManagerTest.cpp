// SPDX-License-Identifier: MIT
#include <set>

#include "engine/ui/Slider.h"
#include "game/battle_ui/EndPop.h"
#include "game/player/EquipManager.h"
#include "game/player/PowerManager.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

// Checks what worn equipment does to starting health and to the result window, how chips are
// granted, and that the power gauge stays full. The worn id travels through the UseEquipId
// preference: a test writes it, then either builds the player, whose first frame sets the health,
// or calls EquipEffect directly. Both save containers are singletons shared by the whole process,
// so the fixture empties them before and after each test.
class EquipTest : public BattleCornerTest {
 protected:
  void SetUp() override {
    BattleCornerTest::SetUp();
    game::EquipChipDataContainer::Instance().DataSavesDic.clear();
    game::EquipDataContainer::Instance().DataSavesDic.clear();
  }
  void TearDown() override {
    game::EquipChipDataContainer::Instance().DataSavesDic.clear();
    game::EquipDataContainer::Instance().DataSavesDic.clear();
    BattleCornerTest::TearDown();
  }
};

struct StartCase {
  const char* equip;
  float health;
};
class EquipStartTest : public EquipTest, public ::testing::WithParamInterface<StartCase> {};

// The battle's starting health with each kind of equipment and "PlayerHp" 2.
TEST_P(EquipStartTest, StartingHealth) {
  Arena();
  // The id must be written before Player(), which runs the frame that works out the health.
  engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, GetParam().equip);
  game::PlayerManager& p = Player();
  EXPECT_FLOAT_EQ(p.roleModel->Health, GetParam().health);
}
// The base is 2: Armor1 adds 1 for 3, Armor2 and Spike1 add 0.3 for 2.3. The coin piece, the empty
// id and an id the table lacks leave it at 2.
INSTANTIATE_TEST_SUITE_P(Kinds, EquipStartTest,
                         ::testing::Values(StartCase{"", 2.f}, StartCase{"Armor1", 3.f},
                                           StartCase{"Armor2", 2.3f}, StartCase{"Purse1", 2.f},
                                           StartCase{"Spike1", 2.3f}, StartCase{"Nope9", 2.f}));

// The manager outlives the scene: a piece taken off (an empty id) or an id the table lacks must end
// the previous piece's effect, in the result windows and in the next battle.
TEST_F(EquipTest, TakingOffEndsTheEffectInResultsAndBattle) {
  auto& m = game::EquipManager::Instance();
  for (const char* off : {"", "Missing3"}) {
    SCOPED_TRACE(off);
    // Wearing the purse first gives the manager a type to lose, so the later check cannot pass
    // just because nothing was ever worn.
    engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, "Purse1");
    m.EquipEffect();
    ASSERT_TRUE(m.type());
    engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, off);
    engine::GameObject& pop = engine::GameObject::Create("EndPop");
    auto& end = pop.AddComponent<game::EndPop>();
    m.EquipEffect();
    EXPECT_FALSE(m.type());
    EXPECT_FLOAT_EQ(end.equipRate, 0.f);
    engine::Destroy(pop);
    Frame();
  }
  // Armor on for one battle, then off for the next: the second starts at the base health.
  Arena();
  engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, "Armor1");
  game::PlayerManager& first = Player();
  EXPECT_FLOAT_EQ(first.roleModel->Health, 3.f);
  // The first player goes before the second is built, while the manager lives on; a type it kept
  // would show here as 3 instead of 2.
  engine::Destroy(first.gameObject());
  Frame();
  engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, "");
  EXPECT_FLOAT_EQ(Player().roleModel->Health, 2.f);
}

TEST_F(EquipTest, CoinEquipmentSetsTheResultPopRate) {
  // The window has to exist before EquipEffect, which writes the purse's Value of 0.5 into it.
  engine::GameObject& pop = engine::GameObject::Create("EndPop");
  auto& end = pop.AddComponent<game::EndPop>();
  engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, "Purse1");
  game::EquipManager::Instance().EquipEffect();
  EXPECT_FLOAT_EQ(end.equipRate, 0.5f);
}

TEST_F(EquipTest, ChipsGoToLevelOneKindsAndUnlockOnFirstGrant) {
  auto& m = game::EquipManager::Instance();
  std::set<std::string> kinds;
  // Sixty draws make a missing kind very unlikely if the three come up about evenly. The set also
  // shows that names carry no level digit, though the table holds both Armor1 and Armor2.
  for (int i = 0; i < 60; ++i) kinds.insert(m.GetEquipChip());
  EXPECT_EQ(kinds, (std::set<std::string>{"Armor", "Purse", "Spike"}));

  m.SaveChipOrEquip("Spike");
  auto& equips = game::EquipDataContainer::Instance().DataSavesDic;
  auto& chips = game::EquipChipDataContainer::Instance().DataSavesDic;
  ASSERT_TRUE(equips.ContainsKey("Spike1"));
  EXPECT_FALSE(equips.at("Spike1").IsUse);
  EXPECT_EQ(equips.at("Spike1").Data.Type, "damage");
  ASSERT_TRUE(chips.ContainsKey("Spike"));
  EXPECT_EQ(chips.at("Spike").Num, 0);
  // The first grant unlocked Spike1 unworn with a chip count of 0; only this second one counts as
  // a chip, and it adds no further equipment entry.
  m.SaveChipOrEquip("Spike");
  EXPECT_EQ(chips.at("Spike").Num, 1);
  EXPECT_EQ(equips.size(), 1u);
}

TEST_F(EquipTest, PowerGaugeStartsAndStaysFull) {
  engine::GameObject& go = engine::GameObject::Create("Power");
  auto& slider = go.AddComponent<engine::Slider>();
  // Starting values of 5 and 0 differ from the expected 1 and 1, so the result must come from
  // PowerManager.
  slider.maxValue = 5;
  slider.SetValue(0);
  auto& power = go.AddComponent<game::PowerManager>();
  power.powerSlider = &slider;
  Frames(30);
  EXPECT_FLOAT_EQ(slider.maxValue, 1.f);
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
}

}  // namespace
}  // namespace playertest
