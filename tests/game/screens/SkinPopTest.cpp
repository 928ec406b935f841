// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/SkinDataSaveManager.h"
#include "game/screens/SkinPop.h"
#include "game/screens/SkinSlot.h"
#include "game/screens/SlotLook.h"
#include "tests/game/screens/ProgressWindowTestSupport.h"

using namespace game;

namespace screenstest {
namespace {

// Checks that the skin window, the skin records in memory and the save file agree on which skins
// are owned and worn. Tests that need a spare skin add its record with Own after OpenHome and
// before OpenSkins, so the window opens with it present. Pressing a slot then changes the record
// in use, the button texts and the preview. Type 1 skins show as the head and type 2 as the body,
// and one skin of each type is in use at a time.
class SkinWindow : public ProgressWindowTest {
 protected:
  SkinPop& OpenSkins() {
    Open(dlg->skin);
    auto* p = engine::FindObjectOfType<SkinPop>();
    if (!p) throw std::runtime_error("no skin window");
    return *p;
  }
  // Searches the current list on each call, because changing tabs rebuilds the slots and a kept
  // reference would go stale.
  static SkinSlot& SlotOf(SkinPop& pop, const std::string& id) {
    for (auto& s : pop.slots())
      if (s && s->skinId == id) return *s;
    throw std::runtime_error("no slot " + id);
  }
  static std::string Say(SkinPop& pop, const std::string& id) {
    return screenstest::ButtonText(*SlotOf(pop, id).btn);
  }
  // Changes only the container in memory; nothing is written to the file here.
  static void Own(const std::string& id, int type, bool inUse = false) {
    SkinDataContainer::Instance().DataSavesDic.Set(id, SkinDataSave{id, inUse, type});
  }
  // Counts the records in use and does not stop at the first, so two worn skins of one type show
  // up as 2.
  static int InUse(int type) {
    int n = 0;
    for (const auto& e : SkinDataContainer::Instance().DataSavesDic)
      n += e.second.Type == type && e.second.IsUse;
    return n;
  }
};

TEST_F(SkinWindow, FirstRunListsEveryBallSkinWithItsState) {
  OpenHome();  // the first run owns 11 and 21, both in use
  Own("14", 1);
  SkinPop& pop = OpenSkins();
  std::vector<std::string> ids;
  for (auto& s : pop.slots()) ids.push_back(s->skinId);
  EXPECT_EQ(ids, (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17"}));
  // The three texts mean "in use", "use" and "not unlocked"; 14 was added to cover the middle one,
  // owned but not worn.
  EXPECT_EQ(Say(pop, "11"), "使用中");
  EXPECT_EQ(Say(pop, "14"), "使用");
  EXPECT_EQ(Say(pop, "12"), "未解锁");
  EXPECT_FALSE(SlotOf(pop, "12").btn->interactable);
  EXPECT_EQ(pop.head->sprite->path, "Art/Skin/Skin11");
  EXPECT_EQ(pop.body->sprite->path, "Art/Skin/Skin21");
  Press(*SlotOf(pop, "12").btn);  // not owned: nothing
  EXPECT_EQ(InUse(1), 1);
  // The count alone would still be 1 if 12 had taken the place of 11, so the skin is checked too.
  EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.at("11").IsUse);
}

TEST_F(SkinWindow, ChoosingAnOwnedSkinSwitchesTheOneInUseAndTheFileKeepsOne) {
  OpenHome();
  Own("14", 1);
  SkinPop& pop = OpenSkins();
  Press(*SlotOf(pop, "14").btn);
  EXPECT_EQ(Say(pop, "14"), "使用中");
  EXPECT_EQ(Say(pop, "11"), "使用");
  EXPECT_EQ(pop.head->sprite->path, "Art/Skin/Skin14");
  // A choice replaces the worn skin of its own type only, so the body keeps 21.
  EXPECT_EQ(pop.body->sprite->path, "Art/Skin/Skin21");
  Press(*SlotOf(pop, "14").btn);  // the one in use has no action
  EXPECT_EQ(Say(pop, "14"), "使用中");
  Press(*pop.closeBtn);
  Frame();
  // Emptying the container first makes sure that the records checked below come from the file.
  SkinDataContainer::Instance().DataSavesDic.clear();
  SkinDataSaveManager::Instance().ReadDataJson();
  // A count of 1 also proves that 11 was saved as no longer in use.
  EXPECT_EQ(InUse(1), 1);
  EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.at("14").IsUse);
  EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.at("21").IsUse);
}

TEST_F(SkinWindow, TabsRebuildTheirListAndKeepTheChoices) {
  OpenHome();
  Own("14", 1);
  Own("22", 2);
  SkinPop& pop = OpenSkins();
  // Chosen before leaving the tab, to show later that the choice survives both rebuilds.
  Press(*SlotOf(pop, "14").btn);
  // Guards the two indexed accesses that follow.
  ASSERT_EQ(pop.skinTogList.size(), 2u);
  ASSERT_TRUE(Tap(pop.skinTogList[1].toggle->gameObject()));
  // The list is read only after a frame has run, when the slots of the first tab have been
  // replaced.
  Frame();
  std::vector<std::string> ids;
  for (auto& s : pop.slots()) ids.push_back(s->skinId);
  EXPECT_EQ(ids, (std::vector<std::string>{"21", "22", "23", "24"}));
  EXPECT_EQ(Say(pop, "21"), "使用中");
  Press(*SlotOf(pop, "22").btn);
  EXPECT_EQ(pop.body->sprite->path, "Art/Skin/Skin22");
  EXPECT_EQ(Say(pop, "21"), "使用");
  ASSERT_TRUE(Tap(pop.skinTogList[0].toggle->gameObject()));
  Frame();
  EXPECT_EQ(Say(pop, "14"), "使用中");
  EXPECT_EQ(Say(pop, "11"), "使用");
  // Each type keeps its own choice: 14 for the head and 22 for the body, both made in the same
  // visit.
  EXPECT_EQ(InUse(1), 1);
  EXPECT_EQ(InUse(2), 1);
  EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.at("22").IsUse);
  // The tab's look: the open one white with its mark, the other cyan without.
  auto label = [](engine::Toggle& t) {
    return t.gameObject().transform.Find("Label")->gameObject().GetComponent<engine::Text>()->color;
  };
  EXPECT_EQ(label(*pop.skinTogList[0].toggle).g, 1.f);
  EXPECT_EQ(label(*pop.skinTogList[0].toggle).r, 1.f);
  // White is (1, 1, 1) and cyan (0, 1, 1), so red is the channel that tells the tabs apart.
  EXPECT_EQ(label(*pop.skinTogList[1].toggle).r, 0.f);
  EXPECT_FALSE(
      pop.skinTogList[1].toggle->gameObject().transform.Find("Checkmark")->gameObject().activeSelf());
}

// A skin given by an item, a gift or a skill joins the player's skins, not in use; one already
// owned (and maybe in use) keeps its record.
TEST_F(SkinWindow, AGivenSkinJoinsNotInUseAndAnOwnedOneStaysAsItIs) {
  OpenHome();
  auto& saves = SkinDataContainer::Instance().DataSavesDic;
  // The name carries the prefix "Skin", while the record is stored under the bare id "13".
  EXPECT_TRUE(SkinDataSaveManager::Instance().AddSkin("Skin13"));
  ASSERT_TRUE(saves.ContainsKey("13"));
  EXPECT_FALSE(saves.at("13").IsUse);
  EXPECT_EQ(saves.at("13").Type, 1);
  // Also returns true for a skin already owned, so the result does not tell whether a record was
  // added.
  EXPECT_TRUE(SkinDataSaveManager::Instance().AddSkin("Skin11"));
  EXPECT_TRUE(saves.at("11").IsUse);
  // An unknown skin returns false and leaves no record behind.
  EXPECT_FALSE(SkinDataSaveManager::Instance().AddSkin("Skin99"));
  EXPECT_FALSE(saves.ContainsKey("99"));
  std::string file =
      engine::Files::ReadAll(SkinDataSaveManager::Instance().LocalName().string()).value_or("");
  // No window was opened or closed here, so AddSkin itself must have written the file.
  EXPECT_NE(file.find("\"13\""), std::string::npos);
}

}  // namespace
}  // namespace screenstest
