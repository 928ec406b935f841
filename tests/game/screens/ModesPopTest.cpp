// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/DailyRun.h"
#include "game/battle/ModeRun.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "game/screens/LvSlot.h"
#include "game/screens/ModesPop.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/foundation/boot/BootTestSupport.h"
#include "tests/game/screens/RewardWindowTestSupport.h"

namespace {

using engine::GameObject;
using game::ModesPop;
using game::RunKind;

// Runs the modes window on the real home scene: when its entry opens, what records it shows and
// which run each start button picks. The first cases boot with a chosen DiffMax and work through
// taps; the daily ones load the window directly and give it a date from a local time server.
// Starts are judged by the kind left in the shared RunModeChoice, and a tapped start also by the
// fader's target scene. Records, dates and server errors must be set up before the window opens.
class ModesHome : public boottest::SceneTest {
 protected:
  // DiffMax is written between Boot and the load of scene 1, so the scene is built with it in
  // place. The 60 frames run out the fade-in before anything is tapped.
  void OpenHome(int diffMax) {
    Boot();
    game::GameBaseModel::Instance().SetDiffMax(diffMax);
    engine::SceneManager::LoadNow(1);
    Frames(60);
  }
  static GameObject& Entry() { return Required("Canvas/OpenDlg/Modes"); }
  static ModesPop* Window() { return engine::FindObjectOfType<ModesPop>(); }
  // True once a fade towards scene 2 has been asked for; the scene itself need not have loaded.
  // The opening fade is excluded through sceneStarting.
  static bool Launched() {
    game::SceneFadeInOut* f = game::SceneFadeInOut::Find();
    return f && !f->sceneStarting && f->targetScene == 2;
  }
};

TEST_F(ModesHome, TheEntryIsLockedUntilTheTutorialIsWon) {
  OpenHome(0);
  EXPECT_FALSE(Entry().GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(Entry().transform.Find("Lock")->gameObject().activeSelf());
  // The tap itself must land, so the missing window below shows a locked entry and not a missed
  // tap.
  ASSERT_TRUE(Tap(Entry()));
  Frame();
  EXPECT_EQ(Window(), nullptr);
  // Beside the level slots, not among them.
  EXPECT_EQ(engine::FindObjectsOfType<game::LvSlot>().size(), 3u);
  for (game::LvSlot* s : engine::FindObjectsOfType<game::LvSlot>())
    EXPECT_NE(s->transform().parent(), Entry().transform.parent()) << "the entry shares the slots' row";
}

TEST_F(ModesHome, AWonTutorialOpensTheModesAndEachModeStartsItsBattle) {
  // 83.4 seconds on difficulty 1 is shown as 1:23, the fraction dropped. Difficulty 2 gets no
  // record, hence the dash after it.
  game::ModeRecords::Instance().OfferBossRush(1, 83.4f);
  OpenHome(1);
  EXPECT_FALSE(Entry().transform.Find("Lock")->gameObject().activeSelf());
  ASSERT_TRUE(Tap(Entry()));
  Frame();
  ModesPop* pop = Window();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->rushBest->text, "普通 1:23 · 困难 —");
  EXPECT_FALSE(pop->rushHard->interactable);  // hard is not unlocked yet
  EXPECT_FALSE(pop->dailyStart->interactable);

  // The records page, and back.
  ASSERT_TRUE(Tap(pop->recordsTab->gameObject()));
  Frame();
  EXPECT_TRUE(pop->recordsPage->activeSelf());
  EXPECT_FALSE(pop->modesPage->activeSelf());
  EXPECT_EQ(pop->recordLines[4]->text, "首领连战：普通 1:23，困难 —");
  ASSERT_TRUE(Tap(pop->modesTab->gameObject()));
  Frame();
  ASSERT_TRUE(pop->modesPage->activeSelf());

  ASSERT_TRUE(Tap(pop->rushNormal->gameObject()));
  Frame();
  EXPECT_TRUE(Launched());
  // The difficulty is kept in two places, RunModeChoice and the model's currentDiff, and both must
  // say 1.
  EXPECT_EQ(game::RunModeChoice::Instance().kind, RunKind::BossRush);
  EXPECT_EQ(game::RunModeChoice::Instance().difficulty, 1);
  EXPECT_EQ(game::GameBaseModel::Instance().currentDiff, 1);
}

TEST_F(ModesHome, ALevelSlotPlaysTheLevelTableAgain) {
  game::RunModeChoice::Instance().kind = RunKind::Endless;  // the last battle was a mode
  OpenHome(1);
  // GameStart is called directly, without a tap, so only the slot's own start can have put the
  // kind back to Levels.
  for (game::LvSlot* s : engine::FindObjectsOfType<game::LvSlot>())
    if (s->difficulty == 0) s->GameStart();
  EXPECT_EQ(game::RunModeChoice::Instance().kind, RunKind::Levels);
}

// The daily challenge against the local time server.
class ModesDaily : public progresstest::HomePopTest {
 protected:
  // The two zones are on different dates at this moment, so a day taken from UTC would read
  // 2027-01-03 and fail the tests below.
  static constexpr int64_t kNet = 1799006400;  // 2027-01-03 20:00 UTC: 04:00 on the 4th in Beijing

  // Throws when the window is missing because googletest's ASSERT macros cannot be used in a
  // function that returns a value; the exception still fails the test.
  ModesPop& Open() {
    server.SetDateText(testnet::LocalTimeServer::HttpDate(kNet));
    OpenHome();
    game::GameBaseModel::Instance().SetDiffMax(1);
    game::UIManager::Instance().LoadPopOnCanvas0("ModesPop");
    Frame();
    ModesPop* pop = Find<ModesPop>();
    if (!pop) throw std::runtime_error("no ModesPop");
    return *pop;
  }
};

TEST_F(ModesDaily, TheNetworkDayOpensTheChallengeOnceAndItsModifierShows) {
  ModesPop& pop = Open();
  EXPECT_FALSE(pop.dailyStart->interactable);  // until the day is known
  // The answer comes in over later frames, so the test keeps running them until the window reports
  // one.
  ASSERT_TRUE(RunUntil([&] { return pop.answered(); }));
  EXPECT_EQ(pop.day(), "2027-01-04");
  EXPECT_TRUE(pop.dailyStart->interactable);
  EXPECT_EQ(pop.dailyInfo->text,
            "今日：" + game::DailyRun::ModifierText(game::DailyRun::ModifierOf("2027-01-04")));
  pop.dailyStart->onClick.Invoke();
  EXPECT_EQ(game::RunModeChoice::Instance().kind, RunKind::Daily);
  EXPECT_EQ(game::RunModeChoice::Instance().dailyDate, "2027-01-04");
}

TEST_F(ModesDaily, ADayAlreadyPlayedShowsItsResultInstead) {
  // The record carries the same date that kNet gives in Beijing, which is what makes the window
  // treat today as played; its 7 is the wave count shown.
  game::ModeRecords::Instance().OfferDaily({"2027-01-04", 7, 200, 30, false, 42});
  ModesPop& pop = Open();
  ASSERT_TRUE(RunUntil([&] { return pop.answered(); }));
  EXPECT_FALSE(pop.dailyStart->interactable);
  EXPECT_EQ(pop.dailyInfo->text, "今日已完成：7 波");
}

TEST_F(ModesDaily, NoNetworkTimeNoChallenge) {
  server.SetMode(testnet::LocalTimeServer::Mode::Error500);
  ModesPop& pop = Open();
  ASSERT_TRUE(RunUntil([&] { return pop.dailyNoNet->activeSelf(); }));
  EXPECT_FALSE(pop.dailyStart->interactable);
  EXPECT_TRUE(pop.day().empty());
  pop.dailyStart->onClick.Invoke();  // even a tap that reached it starts nothing
  EXPECT_EQ(game::RunModeChoice::Instance().kind, RunKind::Levels);
}

}  // namespace
