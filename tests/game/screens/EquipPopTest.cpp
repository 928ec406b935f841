// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Prefabs.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Random.h"
#include "game/battle_ui/EquipChip.h"
#include "game/foundation/StringFun.h"
#include "game/player/EquipManager.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/EquipChipChest.h"
#include "game/screens/EquipPop.h"
#include "game/screens/EquipSlot.h"
#include "game/screens/SlotLook.h"
#include "tests/game/screens/ProgressWindowTestSupport.h"

using engine::PlayerPrefs;
using namespace game;

namespace screenstest {
namespace {

class EquipWindow : public ProgressWindowTest {
 protected:
  EquipPop& OpenEquip() {
    Open(dlg->equip);
    auto* p = engine::FindObjectOfType<EquipPop>();
    if (!p) throw std::runtime_error("no equipment window");
    return *p;
  }
  // The slot of a kind ("Armor"), by the kind of its identifier.
  static EquipSlot& SlotOf(EquipPop& pop, const std::string& kind) {
    // Matching on the kind keeps the lookup working after an upgrade: "Armor1" and "Armor2" both
    // give "Armor". Empty entries are skipped.
    for (auto& s : pop.slots())
      if (s && StringFun::StringGetStringPart(s->equipId) == kind) return *s;
    throw std::runtime_error("no slot for " + kind);
  }
  void Choose(EquipPop& pop, const std::string& kind) { Press(*SlotOf(pop, kind).btn); }
  static const OrderedMap<std::string, EquipDataSave>& Saves() {
    return EquipDataContainer::Instance().DataSavesDic;
  }
  static int InUse() {
    int n = 0;
    for (const auto& e : Saves()) n += e.second.IsUse;
    return n;
  }
  // The equipment file as the next start would read it.
  static std::string EquipFile() {
    return engine::Files::ReadAll(EquipDataSaveManager::Instance().LocalName().string()).value_or("");
  }
};

TEST_F(EquipWindow, OneSlotPerKindInTableOrderAtTheOwnedLevel) {
  OpenHome();
  Own("Purse3");
  EquipPop& pop = OpenEquip();
  ASSERT_EQ(pop.slots().size(), 3u);
  EXPECT_EQ(pop.slots()[0]->equipId, "Armor1");
  // The flag reads opposite to its name: false goes with a kind not owned, labelled as not
  // unlocked, and true with the owned Purse3 below.
  EXPECT_FALSE(pop.slots()[0]->isLock);
  EXPECT_EQ(screenstest::ButtonText(*pop.slots()[0]->btn), "未解锁");
  EXPECT_EQ(pop.slots()[1]->equipId, "Purse3");
  EXPECT_TRUE(pop.slots()[1]->isLock);
  EXPECT_EQ(pop.slots()[1]->equipName->text, "招财袋 Lv3");
  // The first slot is chosen: a kind not owned has both buttons off and no chip bar.
  EXPECT_EQ(pop.chooseEquipId, "Armor1");
  EXPECT_FALSE(pop.equipBtn->interactable);
  EXPECT_FALSE(pop.lvUpBtn->interactable);
  EXPECT_FALSE(pop.slider->gameObject().activeSelf());
}

// One level-up attempt from Armor1. chipsAfter is chips minus 2 when the level-up goes through,
// and chips unchanged when it is refused.
struct LvUpCase {
  const char* name;
  int chips;  // Armor1 costs 2
  bool levels;
  int chipsAfter;
};
class EquipLvUp : public EquipWindow, public ::testing::WithParamInterface<LvUpCase> {};

// The level-up spends the level's cost and keeps the rest; short of it, the toast and nothing else.
TEST_P(EquipLvUp, SpendsTheCostOrRefuses) {
  OpenHome();
  Own("Armor1");
  Chips("Armor", GetParam().chips);
  EquipPop& pop = OpenEquip();
  // The bar stops at the cost while the text shows the real count: 3 chips give a bar value of 2
  // and the text "3/2".
  EXPECT_EQ(pop.slider->value(), static_cast<float>(std::min(GetParam().chips, 2)));  // a full bar
  EXPECT_EQ(pop.sliderText->text, std::to_string(GetParam().chips) + "/2");
  Press(*pop.lvUpBtn);
  // The level is part of the key, so a level-up must remove "Armor1" as it adds "Armor2"; the size
  // check below catches a leftover.
  const std::string now = GetParam().levels ? "Armor2" : "Armor1";
  EXPECT_TRUE(Saves().ContainsKey(now));
  EXPECT_EQ(Saves().size(), 1u);
  EXPECT_EQ(EquipChipDataContainer::Instance().DataSavesDic.at("Armor").Num, GetParam().chipsAfter);
  EXPECT_EQ(SlotOf(pop, "Armor").equipId, now);
  EXPECT_EQ(pop.title->text, GetParam().levels ? "护甲 Lv2" : "护甲 Lv1");
  if (GetParam().levels) {
    EXPECT_TRUE(Toasts().empty());
    // Both files hold the new state at once, before the window shows it.
    EXPECT_NE(EquipFile().find("\"Armor2\""), std::string::npos);
    EXPECT_EQ(EquipFile().find("\"Armor1\""), std::string::npos);
    // Memory is emptied first, so the count that comes back can only have been read from the file.
    EquipChipDataContainer::Instance().DataSavesDic.clear();
    EquipChipDataSaveManager::Instance().ReadDataJson();
    EXPECT_EQ(EquipChipDataContainer::Instance().DataSavesDic.at("Armor").Num, GetParam().chipsAfter);
  } else {
    EXPECT_EQ(Toasts(), std::vector<std::string>{"碎片数量不足"});
  }
}
INSTANTIATE_TEST_SUITE_P(Chips, EquipLvUp,
                         ::testing::Values(LvUpCase{"Exact", 2, true, 0}, LvUpCase{"Extra", 3, true, 1},
                                           LvUpCase{"Short", 1, false, 1}, LvUpCase{"None", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipWindow, UpgradingThePieceInUseKeepsItInUseUnderItsNewId) {
  OpenHome();
  Own("Armor1", true);
  Chips("Armor", 2);
  EquipPop& pop = OpenEquip();
  EXPECT_EQ(pop.currentEquipId, "Armor1");
  EXPECT_EQ(screenstest::ButtonText(*pop.equipBtn), "卸下");
  Press(*pop.lvUpBtn);
  // The in-use flag has to move to the new key and currentEquipId with it, or the button would
  // offer to put the piece on instead of taking it off.
  EXPECT_TRUE(Saves().at("Armor2").IsUse);
  EXPECT_EQ(pop.currentEquipId, "Armor2");
  EXPECT_EQ(screenstest::ButtonText(*pop.equipBtn), "卸下");
  Press(*pop.closeBtn);
  Frame();
  EXPECT_EQ(engine::FindObjectOfType<EquipPop>(), nullptr);
  // The preference must name the new identifier, since "Armor1" is no longer a key in the saves.
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::UseEquipId), "Armor2");
}

// The game may end before the window closes: the stored piece in use follows its upgrade at once,
// in the same batch as the equipment file, so the next start never names the old level.
TEST_F(EquipWindow, UpgradingThePieceInUseStoresItsNewIdWithTheEquipmentFile) {
  OpenHome();
  Own("Armor1", true);
  Chips("Armor", 2);
  PlayerPrefs::SetString(PrefKeys::UseEquipId, "Armor1");
  PlayerPrefs::Save();
  EquipPop& pop = OpenEquip();
  {
    engine::Files::SaveBatch frame;
    Press(*pop.lvUpBtn);
    const auto prefs = engine::Files::ReadAll(engine::DataFolder::Path() / "prefs.json").value_or("");
    const auto stored = nlohmann::json::parse(prefs);
    EXPECT_EQ(stored["UseEquipId"]["v"], "Armor2");
    EXPECT_NE(EquipFile().find("\"Armor2\""), std::string::npos);
    EXPECT_EQ(engine::Files::SaveBatch::HeldCount(), 3u);  // equipment, chips and preferences together
  }
  engine::Files::SaveBatch::Flush();
}

TEST_F(EquipWindow, AtMostOnePieceIsInUseAndTheSecondPressTakesItOff) {
  OpenHome();
  Own("Armor2");
  Own("Purse1", true);
  EquipPop& pop = OpenEquip();
  Choose(pop, "Armor");
  auto card = [&](const char* kind) {
    return SlotOf(pop, kind).btn->GetComponent<engine::Image>()->sprite->path;
  };
  EXPECT_EQ(card("Armor"), "Art/UI/Kit/slot_card_chosen");  // the chosen card stands out
  EXPECT_EQ(card("Purse"), "Art/UI/Kit/slot_card");
  EXPECT_EQ(screenstest::ButtonText(*pop.equipBtn), "装备");
  Press(*pop.equipBtn);
  EXPECT_EQ(Toasts().back(), "装备成功");
  // Putting on Armor2 has to clear Purse1 although they are different kinds: use is exclusive over
  // the whole set and not per kind.
  EXPECT_TRUE(Saves().at("Armor2").IsUse);
  EXPECT_FALSE(Saves().at("Purse1").IsUse);
  EXPECT_EQ(InUse(), 1);
  EXPECT_TRUE(SlotOf(pop, "Armor").use->activeSelf());
  EXPECT_FALSE(SlotOf(pop, "Purse").use->activeSelf());

  Press(*pop.equipBtn);  // the same piece again: off
  EXPECT_EQ(Toasts().back(), "卸下成功");
  EXPECT_EQ(InUse(), 0);
  EXPECT_FALSE(SlotOf(pop, "Armor").use->activeSelf());
  Press(*pop.closeBtn);
  Frame();
  // With nothing in use the preference is an empty string rather than the last piece taken off.
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::UseEquipId), "");
  EXPECT_EQ(EquipFile().find("\"IsUse\":true"), std::string::npos);
}

TEST_F(EquipWindow, TheLastLevelShowsNoChipBarAndNoLevelUp) {
  OpenHome();
  Own("Spike5");
  // Plenty of chips, so a hidden level-up button comes from the last level and not from a
  // shortage.
  Chips("Spike", 40);
  EquipPop& pop = OpenEquip();
  Choose(pop, "Spike");
  EXPECT_FALSE(pop.slider->gameObject().activeSelf());
  EXPECT_FALSE(pop.lvUpBtn->gameObject().activeSelf());
  EXPECT_FALSE(SlotOf(pop, "Spike").slider->gameObject().activeSelf());
  EXPECT_TRUE(pop.equipBtn->interactable);
}

// The chest's draw: 1..5 one chip, 6..9 two, 10 three.
TEST(EquipChest, ChipCountOfEachRoll) {
  const int expected[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3};
  // Rolls start at 1 and the table at 0: roll 6 reads expected[5], which is 2.
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(EquipChipChest::ChipCount(r), expected[r - 1]) << r;
}

TEST_F(EquipWindow, TheChestGrantsWhatItShowsThroughTheOneGrantAndATapClosesIt) {
  OpenHome();
  std::set<int> counts;
  for (int seed = 0; seed < 12; ++seed) {
    engine::Random::Seed(static_cast<uint64_t>(seed));
    // Both saves are emptied for each seed, so the counts checked below come from this one draw.
    // With pieces left over, a first chip of a kind would count instead of unlocking.
    EquipDataContainer::Instance().DataSavesDic.clear();
    EquipChipDataContainer::Instance().DataSavesDic.clear();
    UIManager::Instance().ChestPopShow(0);
    Frame();
    auto* chest = engine::FindObjectOfType<EquipChipChest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform().parent(), &Required("Canvas/Pop").transform);
    const auto& granted = chest->granted();
    counts.insert(static_cast<int>(granted.size()));
    ASSERT_GE(granted.size(), 1u);
    ASSERT_LE(granted.size(), 3u);
    // One icon per chip, showing that chip; and each chip recorded: a first chip of a kind unlocks
    // it at level 1, the next ones count.
    ASSERT_EQ(chest->chipGroup->transform.childCount(), static_cast<int>(granted.size()));
    std::map<std::string, int> perKind;
    for (int i = 0; i < static_cast<int>(granted.size()); ++i) {
      auto* icon = chest->chipGroup->transform.GetChild(i)->gameObject().GetComponent<EquipChip>();
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->chipId(), granted[i]);
      ++perKind[granted[i]];
    }
    for (const auto& [kind, n] : perKind) {
      // Draws of Armor, Armor and Purse would give Armor1 with 1 chip and Purse1 with 0, since the
      // unlocking chip is not counted.
      EXPECT_TRUE(Saves().ContainsKey(kind + "1"));
      EXPECT_EQ(EquipChipDataContainer::Instance().DataSavesDic.at(kind).Num, n - 1);
    }
    Frames(120);  // the opening plays out
    EXPECT_EQ(chest->chipGroup->transform.GetChild(0)->localScale.x, 1.f);
    ASSERT_TRUE(Tap(chest->mask->gameObject()));
    Frame();
    EXPECT_EQ(engine::FindObjectOfType<EquipChipChest>(), nullptr);
  }
  EXPECT_GE(counts.size(), 2u);  // the draw varies with the seed
}

// A kind whose chip record is missing while a piece of it is owned (the game stopped between the
// two writes of an unlock): the chip counts and the owned level stays.
TEST_F(EquipWindow, AChipForAnOwnedKindWithoutARecordCountsAndKeepsTheLevel) {
  OpenHome();
  Own("Armor3");
  // The count becomes 1 and not 0, as this chip unlocks nothing; the single save entry shows that
  // no Armor1 was added beside Armor3.
  EquipManager::Instance().SaveChipOrEquip("Armor");
  EXPECT_EQ(Saves().size(), 1u);
  EXPECT_TRUE(Saves().ContainsKey("Armor3"));
  EXPECT_EQ(EquipChipDataContainer::Instance().DataSavesDic.at("Armor").Num, 1);
}

TEST_F(EquipWindow, TheHomeRedPointFollowsTheChipsWhenTheWindowCloses) {
  OpenHome();
  Own("Armor1");
  Chips("Armor", 1);
  engine::GameObject& point = dlg->equip->gameObject().transform.Find("RedPoint")->gameObject();
  dlg->Refresh();
  EXPECT_FALSE(point.activeSelf());
  EquipPop& pop = OpenEquip();
  // Armor1 costs 2 chips to level, so going from 1 to 2 makes an upgrade affordable. The test
  // calls no Refresh after this, so the dot must be turned on by closing the window.
  Chips("Armor", 2);  // a chest elsewhere, say
  Press(*pop.closeBtn);
  Frame();
  EXPECT_TRUE(point.activeSelf());
}

}  // namespace
}  // namespace screenstest
