// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Input.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Files.h"
#include "engine/ui/Screen.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"
#include "game/screens/SkillInfoPop.h"
#include "game/screens/SkillPop.h"
#include "game/screens/SkillSlot.h"
#include "tests/game/screens/ProgressWindowTestSupport.h"

using engine::PlayerPrefs;
using namespace game;

namespace screenstest {
namespace {

// Drives the skill window through real button presses and checks what learning a skill changes:
// rung pictures, coins, saved preferences and the windows left open. The tests on this fixture
// call OpenHome, then OpenSkills, and Info presses a rung to reach the window holding its learn
// button. Level, coins and the skill table live in PlayerPrefs and singletons, so a test sets them
// before the step that reads them. The parameterised suite swaps in a small table of its own to
// try one effect at a time; the later tests cover save order, the rating prompt, placement and
// closing.
class SkillWindow : public ProgressWindowTest {
 protected:
  SkillPop& OpenSkills() {
    Open(dlg->skill);
    auto* p = engine::FindObjectOfType<SkillPop>();
    if (!p) throw std::runtime_error("no skill window");
    return *p;
  }
  // Ids count from 1 and slots from 0, so id 3 reads index 2. This relies on the slots standing in
  // id order without gaps.
  static SkillSlot& Rung(SkillPop& pop, int id) { return *pop.slots().at(static_cast<size_t>(id - 1)); }
  // Presses the rung as a player would, then finds the window that opened. It throws when none
  // matches, so a press that did nothing ends the test here and not at a null pointer.
  SkillInfoPop& Info(SkillPop& pop, int id) {
    Press(*Rung(pop, id).btn);
    SkillInfoPop* found = nullptr;
    // Matching on the id keeps a window open for another rung from being returned by mistake.
    // skillId is text, hence the conversion.
    for (SkillInfoPop* i : engine::FindObjectsOfType<SkillInfoPop>())
      if (i->skillId == std::to_string(id)) found = i;
    if (!found) throw std::runtime_error("no info window");
    return *found;
  }
  // Sets the whole balance and does not add to it, so the expected coins after a purchase can be
  // computed exactly.
  static void Coins(int n) { GameBaseModel::Instance().SetCion(n); }
  // A slot without a sprite gives an empty path, so the comparison fails with a message and no
  // null is dereferenced.
  static std::string Picture(SkillSlot& s) { return s.imgSkill->sprite ? s.imgSkill->sprite->path : ""; }
  // The frame is the Image on the button itself, separate from imgSkill. Callers compare pointers,
  // which tells whether the slot uses that very sprite.
  static engine::Sprite* FrameOf(SkillSlot& s) { return s.btn->GetComponent<engine::Image>()->sprite.get(); }
};

TEST_F(SkillWindow, AtTheStartOnlyTheFirstRungGlowsAndFurtherOnesAreGrey) {
  OpenHome();  // "SkillLv" 0
  SkillPop& pop = OpenSkills();
  ASSERT_EQ(pop.slots().size(), SkillDataManager::Instance().SkillDataDic.size());
  EXPECT_TRUE(Rung(pop, 1).imgCurrentLight->activeSelf());
  EXPECT_EQ(FrameOf(Rung(pop, 1)), Rung(pop, 1).currentImg.get());
  EXPECT_EQ(Picture(Rung(pop, 1)), "Art/Skill/Damage");
  for (int id : {2, 3, 21}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Rung(pop, id).imgCurrentLight->activeSelf());
    // Despite its name, unlockImg frames a rung that is not reached yet; a learned rung gets
    // lockImg, as the next test shows.
    EXPECT_EQ(FrameOf(Rung(pop, id)), Rung(pop, id).unlockImg.get());
    EXPECT_EQ(Picture(Rung(pop, id)), "Art/Skill/" + Rung(pop, id).data()->Icon + "Unlock");
  }
  // Rung 3 is two steps past level 0. Its info window still opens, but with the button disabled
  // and grey.
  SkillInfoPop& far = Info(pop, 3);
  EXPECT_FALSE(far.learnBtn->interactable);
  EXPECT_EQ(far.learnBtn->GetComponent<engine::Image>()->sprite->path, "Art/UI/SkillPop/button_gray");
  Coins(100000);
  // Learn is called directly because the disabled button would hide whether the method itself
  // refuses. With 100000 coins, lack of money cannot be the reason for the refusal.
  far.Learn();  // out of reach: nothing, whatever the coins
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 0);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 100000);
}

TEST_F(SkillWindow, LearningPaysMovesTheLadderOnAndRefusesShortOfCoins) {
  OpenHome();
  SkillPop& pop = OpenSkills();
  // The price comes from the loaded table, so "one short" and "exactly enough" stay right when the
  // prices change.
  const int cost = Rung(pop, 1).data()->Cost;
  Coins(cost - 1);
  SkillInfoPop& info = Info(pop, 1);
  Press(*info.learnBtn);
  EXPECT_EQ(Toasts().back(), "金币不足");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 0);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), cost - 1);
  // An ASSERT, because info is pressed again below and would dangle if the window had closed.
  ASSERT_EQ(engine::FindObjectOfType<SkillInfoPop>(), &info);  // it stays open

  Coins(cost);
  Press(*info.learnBtn);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 1);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 0);
  EXPECT_EQ(pop.coinText->text, "0");
  EXPECT_EQ(Toasts().back(), "提升成功");
  // A destroyed object is gone only at the end of the frame, so the lookup has to wait for one.
  Frame();
  EXPECT_EQ(engine::FindObjectOfType<SkillInfoPop>(), nullptr);
  // At level 1 the first rung counts as learned and the second becomes current: the light moves
  // on, and the picture of rung 2 loses its "Unlock" suffix.
  EXPECT_EQ(FrameOf(Rung(pop, 1)), Rung(pop, 1).lockImg.get());
  EXPECT_FALSE(Rung(pop, 1).imgCurrentLight->activeSelf());
  EXPECT_TRUE(Rung(pop, 2).imgCurrentLight->activeSelf());
  EXPECT_EQ(Picture(Rung(pop, 2)), "Art/Skill/" + Rung(pop, 2).data()->Icon);
  // A learned rung shows no learn button.
  EXPECT_FALSE(Info(pop, 1).learnBtn->gameObject().activeSelf());
}

// One row of the effect suite. The type goes into the skill table and also names the test, so it
// may hold only characters valid in a test name. The check runs twice, before and after the
// preferences are reloaded, so it must not change what it reads.
struct EffectCase {
  const char* type;
  double value;
  std::function<void()> check;  // after learning, on a player at the boot defaults with 1000 coins
};
class SkillEffects : public SkillWindow, public ::testing::WithParamInterface<EffectCase> {};

// Each effect once, when learned; whole-number effects take the whole part of the value.
TEST_P(SkillEffects, AppliesOnceWhenLearned) {
  OpenHome();
  SkillDataManager::Instance().Clear();
  // The table is replaced before the window opens, so the rungs come from these rows.
  // std::to_string writes 1.9 as 1.900000, which is still a valid JSON number. The second row
  // leaves a rung to move on to after the first is learned.
  SkillDataManager::Instance().LoadText(
      std::string(R"([{"Id":1,"Icon":"Hp","Des":"x","Type":")") + GetParam().type + R"(","Value":)" +
      std::to_string(GetParam().value) +
      R"(,"Cost":100},{"Id":2,"Icon":"Hp","Des":"y","Type":"Hp","Value":1,"Cost":100}])");
  // With 2 to start from, the Hp case with value 1.9 must end at 3; rounding instead of truncating
  // would give 4.
  PlayerPrefs::SetInt(PrefKeys::PlayerHp, 2);
  Coins(1000);
  SkillPop& pop = OpenSkills();
  Press(*Info(pop, 1).learnBtn);
  // This first check sees the values in memory; the one after the reload sees what was saved.
  GetParam().check();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 1);
  // Saved: the preferences as the next start reads them.
  PlayerPrefs::Load();
  GetParam().check();
}
// Coins start at 1000 and the price is 100, so Coin with 500.7 ends at 1000 - 100 + 500 = 1400.
// The unknown type "Nothing" still costs its price and leaves 900. Damage and CoinUp keep their
// fraction.
INSTANTIATE_TEST_SUITE_P(
    Types, SkillEffects,
    ::testing::Values(
        EffectCase{"Hp", 1.9, [] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerHp), 3); }},
        EffectCase{"Damage", 0.5,
                   [] { EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::PlayerDamage), 1.5f); }},
        EffectCase{"CoinUp", 0.1, [] { EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::CoinRate), 1.1f); }},
        EffectCase{"Coin", 500.7, [] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerCoin), 1400); }},
        EffectCase{"HangCoin", 50.5, [] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangCoin), 150); }},
        EffectCase{"HangMaxTime", 2, [] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HangMaxTime), 14); }},
        EffectCase{"Resurrection", 1,
                   [] {
                     // The container is emptied and read again, so the record found comes from the
                     // file and not from memory.
                     ItemDataContainer::Instance().dataSavesDic.clear();
                     ItemDataSaveManager::Instance().ReadDataJson();
                     const ItemDataSave* r = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
                     ASSERT_NE(r, nullptr);
                     EXPECT_EQ(r->Num, 1);
                   }},
        EffectCase{"Skin23", 23,
                   [] {
                     const SkinDataSave* s = SkinDataContainer::Instance().DataSavesDic.Find("23");
                     ASSERT_NE(s, nullptr);
                     // A skin given by a skill is owned but not worn; 21 stays the one in use.
                     EXPECT_FALSE(s->IsUse);
                     EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.at("21").IsUse);
                   }},
        EffectCase{"Nothing", 5, [] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PlayerCoin), 900); }}),
    [](const auto& info) { return std::string(info.param.type); });

// A skill that gives something kept in a save file writes it before the price: when the coins
// are taken (the preferences saved), the repair tool is already on disk.
TEST_F(SkillWindow, TheRepairToolIsOnDiskBeforeTheCoinsAreTaken) {
  OpenHome();
  SkillDataManager::Instance().Clear();
  SkillDataManager::Instance().LoadText(
      R"([{"Id":1,"Icon":"Resurrection","Des":"x","Type":"Resurrection","Value":1,"Cost":100}])");
  Coins(1000);
  SkillPop& pop = OpenSkills();
  std::string onDisk;
  // Added after the starting balance is set, so that change is not recorded. The listener copies
  // the file at the moment the coins change, which is how the test sees the order of the two
  // writes; a missing file reads as empty text.
  auto id = GameBaseModel::Instance().CoinEvent.AddListener([&] {
    onDisk = engine::Files::ReadAll(ItemDataSaveManager::Instance().LocalName().string()).value_or("");
  });
  Press(*Info(pop, 1).learnBtn);
  // The lambda holds a reference to the local onDisk while the event belongs to a singleton, so it
  // must be removed before the test returns.
  GameBaseModel::Instance().CoinEvent.RemoveListener(id);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 900);
  EXPECT_NE(onDisk.find("\"Resurrection\""), std::string::npos) << onDisk;
}

TEST_F(SkillWindow, TheFirstLearnAsksForARatingOnceAfterAMoment) {
  // A stand-in until the prompt itself is part of the game.
  if (!engine::Prefabs::Has(SkillPop::kEvaluatePath))
    engine::Prefabs::Register(SkillPop::kEvaluatePath,
                              [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
  OpenHome();
  Coins(100000);
  SkillPop& pop = OpenSkills();
  Press(*Info(pop, 1).learnBtn);
  auto prompts = [] {
    int n = 0;
    for (engine::Transform* t : Required("Canvas/Pop").transform.children())
      n += t->gameObject().name == "EvaluatePop(Clone)";
    return n;
  };
  // No prompt after 12 frames and one after 24 puts the delay between 0.2 s and 0.4 s.
  Frames(12);  // 0.2 s
  EXPECT_EQ(prompts(), 0);
  Frames(12);
  EXPECT_EQ(prompts(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsEvaluate), 1);
  engine::Destroy(Required("Canvas/Pop/EvaluatePop(Clone)"));  // the prompt covers the window
  // Lets the destruction take effect before the next press.
  Frame();
  Press(*Info(pop, 2).learnBtn);
  // Longer than the 24 frames within which the first prompt appeared, so a count of zero cannot
  // mean that it is merely still to come.
  Frames(30);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SkillLv), 2);
  EXPECT_EQ(prompts(), 0);  // no second prompt
}

TEST(SkillInfoPlace, KeptBetweenThreeHundredAndFifteenHundredAtTheReference) {
  // The left limit is 300 and the right one is the width less 420: 1920 - 420 = 1500, and 2520 -
  // 420 = 2100.
  EXPECT_EQ(SkillSlot::ClampInfoX(120, 1920), 300);
  EXPECT_EQ(SkillSlot::ClampInfoX(1620, 1920), 1500);
  EXPECT_EQ(SkillSlot::ClampInfoX(800, 1920), 800);
  EXPECT_EQ(SkillSlot::ClampInfoX(2300, 2520), 2100);  // a wider screen moves the right limit along
}

TEST_F(SkillWindow, TheInfoWindowStandsAboveItsRungAndATapBesideItClosesIt) {
  OpenHome();
  SkillPop& pop = OpenSkills();
  SkillSlot& rung = Rung(pop, 2);
  // Positions are read from the laid-out rectangles, so the layout is brought up to date first.
  engine::UISystem::Layout();
  engine::Vector2 at =
      rung.GetComponent<engine::RectTransform>()->WorldRect().center();  // where it opens from
  SkillInfoPop& info = Info(pop, 2);
  EXPECT_EQ(info.transform().parent(), &Required("Canvas/Pop").transform);
  engine::Vector2 placed = info.transform().position();
  // The window follows its rung sideways only within the clamp limits, while its height is always
  // 150 above the rung's centre.
  EXPECT_NEAR(placed.x, SkillSlot::ClampInfoX(at.x, engine::Screen::width()), 0.5f);
  EXPECT_NEAR(placed.y, at.y + 150, 0.5f);
  ASSERT_TRUE(TapAt({60, 60}));
  Frame();
  EXPECT_EQ(engine::FindObjectOfType<SkillInfoPop>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<SkillPop>(), nullptr);
}

// The learn button reads "word, coin, price" from left to right: the coin covers neither the word
// nor the first digit, and the price has room for the dearest rung's five digits.
TEST_F(SkillWindow, TheLearnButtonsCoinStandsBetweenItsWordAndItsPrice) {
  OpenHome();
  SkillPop& pop = OpenSkills();
  SkillInfoPop& info = Info(pop, 2);
  engine::UISystem::Layout();
  auto rect = [](engine::GameObject& go) { return go.GetComponent<engine::RectTransform>()->WorldRect(); };
  engine::Transform* coin = info.learnBtn->transform().Find("Coin");
  engine::Transform* word = info.learnBtn->transform().Find("Text");
  // Both children are found by name; the ASSERT stops the test before a missing one is
  // dereferenced.
  ASSERT_TRUE(coin && word);
  engine::Rect c = rect(coin->gameObject());
  engine::Rect w = rect(word->gameObject());
  engine::Rect p = rect(info.costText->gameObject());
  engine::Rect b = rect(info.learnBtn->gameObject());
  // Each check compares a right edge with the next left edge, allowing half a unit for rounding;
  // the last keeps the price inside the button.
  EXPECT_LE(w.x + w.width, c.x + 0.5f);
  EXPECT_LE(c.x + c.width, p.x + 0.5f);
  EXPECT_LE(p.x + p.width, b.x + b.width + 0.5f);
  EXPECT_GE(p.width, 100.f);
}

// Escape (Android's back key) closes the topmost window: the info window first, then the skill
// window; the home screen stays.
TEST_F(SkillWindow, TheBackKeyClosesTheTopmostWindowFirst) {
  OpenHome();
  SkillPop& pop = OpenSkills();
  Info(pop, 2);
  ToastManager::Instance().Show("x");  // a toast over them changes nothing
  auto escape = [this] { PressKey(engine::KeyCode::Escape); };
  escape();
  EXPECT_EQ(engine::FindObjectOfType<SkillInfoPop>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<SkillPop>(), nullptr);
  escape();
  EXPECT_EQ(engine::FindObjectOfType<SkillPop>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<OpenDlg>(), nullptr);
}

}  // namespace
}  // namespace screenstest
