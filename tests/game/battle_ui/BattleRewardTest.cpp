// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle_ui/BattleReward.h"
#include "game/battle_ui/EndPop.h"
#include "game/battle_ui/EquipChip.h"
#include "game/battle_ui/WinPop.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/IdleClock.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;
using engine::PlayerPrefs;

// trunc(rate x base), then trunc((1 + equipRate) x that), doubled by the card.
struct CoinCase {
  int base;
  float rate, equipRate;
  bool doubled;
  // Coins paid, within 0 and INT32_MAX whatever the rates are.
  int expected;
};
class CoinArithmetic : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinArithmetic, Pays) {
  CoinCase c = GetParam();
  EXPECT_EQ(game::BattleReward::Coins(c.base, c.rate, c.equipRate, c.doubled), c.expected);
}

// First case: 100 x 1.5 = 150, 150 x 1.2 = 180, doubled 360. Fourth: 75 x 1.1 = 82.5 is cut to 82,
// and 82 x 1.5 = 123. An equipment rate of -3 makes the factor -2, so the product of -100 is held
// at 0. Doubling 2000000000 gives 4000000000, which is above the 32-bit limit and is held there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinArithmetic,
    ::testing::Values(CoinCase{100, 1.5f, 0.2f, true, 360}, CoinCase{100, 1.5f, 0.2f, false, 180},
                      CoinCase{100, 1, 0, false, 100}, CoinCase{75, 1.1f, 0.5f, false, 123},
                      CoinCase{100, 0, 0.5f, true, 0}, CoinCase{500, 1, 0.5f, false, 750},
                      // Absurd rates: never negative, never past the 32-bit limit.
                      CoinCase{50, 1e30f, 0, false, INT32_MAX}, CoinCase{50, INFINITY, 0, true, INT32_MAX},
                      CoinCase{50, -5, 0, false, 0}, CoinCase{50, NAN, 0, false, 0},
                      CoinCase{50, 1, -3, false, 0}, CoinCase{-50, 1, 0, false, 0},
                      CoinCase{2000000000, 1, 0, true, INT32_MAX}));

class ResultTest : public BattleTest {
 protected:
  // Starts a battle and puts it at a chosen layer and level. The battle state's pending timers are
  // cancelled so that they cannot act during the frames a test runs later, and layer and level are
  // set last so that they replace what the start chose.
  void Begin(int difficulty, int layer, int lv) {
    StartBattle(difficulty);
    Frame();
    engine::Timers::CancelAll(State());
    State().lvModel->SetLayer(layer);
    State().lvModel->SetLv(lv);
  }
  // Loads a window and gives it one frame before looking it up. Payment, chips and the idle stamp
  // happen as part of this opening, so a test has to prepare its balance, rates and clock first.
  GameObject* Open(const std::string& name) {
    game::BattleServices::LoadPop(name);
    Frame();
    return OpenPop(name);
  }
  static int Coins() { return game::GameBaseModel::Instance().Cion(); }
  static int ChipsHeld() {
    int n = 0;
    // An entry stands for Num + 1 chips: one whose Num is 0 still holds a single chip.
    for (const auto& e : game::EquipChipDataContainer::Instance().DataSavesDic) n += e.second.Num + 1;
    return n;
  }
};

TEST_F(ResultTest, DefeatPaysTheWorkedExample) {
  PlayerPrefs::SetFloat("CoinRate", 1.5f);
  PlayerPrefs::SetString("UseEquipId", "Purse1");  // a coin equipment of value 0.2
  // Sets the reward in the loaded row for layer 1, level 1, so the sum does not depend on the
  // table's own figure.
  game::GameLvDataManager::Instance().GameLvDataDic.Find("1101")->RewardGold = 100;
  Begin(1, 1, 1);
  State().isHaveCoinDoubleCard = true;
  // The balance has to be in place before the window opens, because the payment is added to it: 40
  // + 360 = 400.
  game::GameBaseModel::Instance().SetCion(40);
  GameObject* pop = Open("EndPop");
  ASSERT_NE(pop, nullptr);
  auto* end = pop->GetComponent<game::EndPop>();
  EXPECT_FLOAT_EQ(end->equipRate, 0.2f);
  EXPECT_EQ(end->coinText->text, "获得钱币：360");
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(end->lvInfoText->text, "当前层数：第1层第1关");
}

struct FallbackCase {
  const char* pop;
  int expected;
};
class FallbackTest : public ResultTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, LevelWithoutARowStillPaysTheDefaultBeforeTheFactors) {
  PlayerPrefs::SetFloat("CoinRate", 2);
  Begin(1, 1, 1);
  // Moves to the level without a row only after a normal start on 1101, so just the reward lookup
  // meets the gap.
  State().lvModel->SetLv(8);  // 1108: no such row
  Open(GetParam().pop);
  EXPECT_EQ(Coins(), GetParam().expected);
}

// With a coin rate of 2 and no equipment, the defaults are 100 for a defeat and 500 for a victory:
// 200 and 1000 paid.
INSTANTIATE_TEST_SUITE_P(Pops, FallbackTest,
                         ::testing::Values(FallbackCase{"EndPop", 200}, FallbackCase{"WinPop", 1000}));

TEST_F(ResultTest, BalanceStopsAtTheLimitInsteadOfWrappingRound) {
  PlayerPrefs::SetFloat("CoinRate", 1);
  game::GameLvDataManager::Instance().GameLvDataDic.Find("1101")->RewardGold = 50;
  Begin(1, 1, 1);
  // 2147483600 + 50 would be 2147483650, three past INT32_MAX. Both the balance in memory and the
  // saved preference must stop at the limit.
  game::GameBaseModel::Instance().SetCion(2147483600);
  Open("EndPop");
  EXPECT_EQ(Coins(), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), INT32_MAX);
}

TEST_F(ResultTest, MissingCoinRatePaysNothing) {
  // An absent rate counts as 0, not 1, so the product is 0 whatever the level's reward is. The
  // window must still open and show that zero.
  PlayerPrefs::DeleteKey("CoinRate");
  Begin(1, 1, 1);
  GameObject* pop = Open("EndPop");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(pop->GetComponent<game::EndPop>()->coinText->text, "获得钱币：0");
}

// Chips: defeat gives layer - 1 at every difficulty; victory gives layer, none on difficulty 0.
struct ChipCase {
  const char* pop;
  int difficulty, layer;
  int chips;
};
class ChipTest : public ResultTest, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(ChipTest, ChipsPerLayer) {
  ChipCase c = GetParam();
  Begin(c.difficulty, c.layer, 1);
  GameObject* pop = Open(c.pop);
  ASSERT_NE(pop, nullptr);
  // A window without the group gives null here, which the assertion below reports before the group
  // is used.
  GameObject* group = pop->transform.Find("Panel/ChipGroup")
                          ? &pop->transform.Find("Panel/ChipGroup")->gameObject()
                          : nullptr;
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->transform.childCount(), c.chips);
  EXPECT_EQ(ChipsHeld(), c.chips);  // each one recorded
  for (engine::Transform* t : group->transform.children()) {
    auto* chip = t->gameObject().GetComponent<game::EquipChip>();
    ASSERT_NE(chip, nullptr);
    // Either id is accepted, as the test does not settle which one a chip gets.
    EXPECT_TRUE(chip->chipId() == "Purse" || chip->chipId() == "Armor") << chip->chipId();
    ASSERT_TRUE(chip->img);
    EXPECT_TRUE(static_cast<bool>(chip->img->sprite));
  }
}

// On layer 3 a defeat gives 3 - 1 = 2 chips and a victory 3. On layer 1 a defeat gives none, and
// the tutorial's victory gives none even on layer 2.
INSTANTIATE_TEST_SUITE_P(Layers, ChipTest,
                         ::testing::Values(ChipCase{"EndPop", 1, 1, 0}, ChipCase{"EndPop", 1, 3, 2},
                                           ChipCase{"EndPop", 0, 2, 1}, ChipCase{"WinPop", 0, 2, 0},
                                           ChipCase{"WinPop", 1, 3, 3}, ChipCase{"WinPop", 2, 1, 1}));

TEST_F(ResultTest, FirstDefeatOpensTheIdleRewardLaterOnesLeaveIt) {
  game::DateTime t0 = *game::DateTime::Make(2026, 3, 1, 9, 30);
  // The clock captures t0 by reference, so assigning a new date to it below moves the game's clock
  // as well.
  game::DateTime::SetClock([&] { return t0; });
  Begin(1, 1, 1);
  Open("EndPop");
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsHangOpen), 1);
  ASSERT_TRUE(game::GameBaseModel::Instance().HungTime().has_value());
  std::string first = PlayerPrefs::GetString(game::PrefKeys::HungTime);
  t0 = *game::DateTime::Make(2026, 3, 2, 18, 0);
  // A second defeat, more than a day later by the clock, must keep the first stamp; a new one
  // would throw away the idle time gathered since.
  Open("EndPop");
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::HungTime), first);
}

// A device clock two days behind must not stamp the idle clock: with a network answer the stamp is
// the network's; without one it is the device's, marked, and counts from the first answer after it.
TEST_F(ResultTest, TheFirstDefeatStampsTheIdleClockOnTheTrustedClock) {
  const int64_t net = 1772357400;  // 2026-03-01 09:30:00 UTC
  game::DateTime device = game::TrustedClock::LocalOf(net - 2 * 86400);
  game::DateTime::SetClock([&] { return device; });
  // The answer comes before the window opens, so the network's time is already known when the
  // stamp is made.
  ASSERT_TRUE(game::TrustedClock::Answer(net));
  Begin(1, 1, 1);
  Open("EndPop");
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::HungTime), game::TrustedClock::LocalOf(net).ToString());
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::HungTimeUtc), std::to_string(net));
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::HungTimeUntrusted), 0);
}

TEST_F(ResultTest, WithoutAnAnswerTheFirstDefeatStampIsMarkedAndCountsFromTheFirstAnswer) {
  const int64_t net = 1772357400;
  game::DateTime device = game::TrustedClock::LocalOf(net - 2 * 86400);
  // No answer is given before the defeat, which leaves the device's clock as the only source for
  // the stamp.
  game::DateTime::SetClock([&] { return device; });
  Begin(1, 1, 1);
  Open("EndPop");
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsHangOpen), 1);
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::HungTime), device.ToString());
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::HungTimeUntrusted), 1);
  // The first answer, two days on the network's clock after the device's stamp: nothing is owed.
  ASSERT_TRUE(game::TrustedClock::Answer(net));
  // Measured from the device's stamp this would be 2 x 86400 = 172800 seconds. The count starts at
  // the answer instead, after which the mark is gone and the UTC stamp holds the network's time.
  EXPECT_EQ(game::IdleClock::Elapsed(game::TrustedClock::Now()), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::HungTimeUntrusted), 0);
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::HungTimeUtc), std::to_string(net));
}

TEST_F(ResultTest, DefeatWindowGivesTimeBackWhenItCloses) {
  Begin(1, 1, 1);
  engine::Time::timeScale = 0;
  GameObject* pop = Open("EndPop");
  // Opening leaves the stopped time alone; only closing the window sets the scale back to 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  engine::Destroy(*pop);
  Frame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// "Restart" on the tutorial always restarts; above it without a repair tool it offers one.
struct RestartCase {
  int difficulty;
  // Repair tools held: -1 gives no item at all, 0 gives an entry with a count of none. Both must
  // lead to the offer above the tutorial.
  int items;
  bool offers;
};
class RestartTest : public ResultTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, RestartChecksForTheRepairTool) {
  RestartCase c = GetParam();
  if (c.items >= 0) GiveItem("Resurrection", c.items);
  Begin(c.difficulty, 1, 1);
  Open("EndPop");
  Tap("Canvas/Pop/EndPop(Clone)/Panel/Restart");
  Frame();
  EXPECT_EQ(OpenCount("ResurrectionGetPop"), c.offers ? 1 : 0);
  // The offer opens while the defeat window stays, whereas a restart closes it.
  EXPECT_EQ(OpenCount("EndPop"), c.offers ? 1 : 0);  // a restart leaves through the fader
  if (c.items > 0) {
    EXPECT_EQ(ItemCount("Resurrection"), c.items);  // not spent here
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RestartTest,
                         ::testing::Values(RestartCase{0, -1, false}, RestartCase{1, -1, true},
                                           RestartCase{1, 0, true}, RestartCase{2, 1, false}));

struct UnlockCase {
  int difficulty;
  bool shown;
  std::string text;
};
class UnlockTest : public ResultTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, VictoryNamesTheUnlockedDifficulty) {
  UnlockCase c = GetParam();
  Begin(c.difficulty, 1, 1);
  GameObject* pop = Open("WinPop");
  auto* win = pop->GetComponent<game::WinPop>();
  // On the highest difficulty nothing is left to unlock, so the label's object is switched off and
  // its text is not compared.
  EXPECT_EQ(win->unlockInfoText->gameObject().activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_EQ(win->unlockInfoText->text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, UnlockTest,
                         ::testing::Values(UnlockCase{0, true, "解锁关卡：难度一"},
                                           UnlockCase{1, true, "解锁关卡：难度二"},
                                           UnlockCase{2, false, ""}));

}  // namespace

namespace {

// Every way out of a battle window goes through the scene's fader: 1 home, 2 a new battle.
struct ExitCase {
  const char* pop;
  const char* button;  // below the window's panel
  int target;
};
class ExitTest : public ResultTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, ButtonsLeaveThroughTheFader) {
  ExitCase c = GetParam();
  // The fader has to exist under the canvas before a button is tapped, since the tap's effect is
  // read from its fields.
  GameObject& faderGo = GameObject::Create("Fader", &GameObject::Find("Canvas")->transform);
  faderGo.AddComponent<engine::RectTransform>().SetStretch();
  faderGo.AddComponent<engine::RawImage>().SetEnabled(false);  // faded in already
  auto& fader = faderGo.AddComponent<game::SceneFadeInOut>();
  Begin(1, 1, 1);
  // With no repair tool held, the tap cannot depend on one being there to spend.
  GiveItem("Resurrection", 0);
  engine::Time::timeScale = 0;  // a paused battle can still be left
  ASSERT_NE(Open(c.pop), nullptr);
  Tap(std::string("Canvas/Pop/") + c.pop + "(Clone)/Panel/" + c.button);
  // A false sceneStarting together with the target scene shows that the tap has begun the way out.
  // Both are read before the next frame, so the request must be made within the tap itself.
  EXPECT_FALSE(fader.sceneStarting);
  EXPECT_EQ(fader.targetScene, c.target);
  // The window's removal and the return of the time scale to 1 are checked after this frame,
  // although the battle was paused when the button was tapped.
  Frame();
  EXPECT_EQ(OpenCount(c.pop), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ExitTest,
                         ::testing::Values(ExitCase{"EndPop", "Next", 1}, ExitCase{"WinPop", "Home", 1},
                                           ExitCase{"ResurrectionGetPop", "Start", 2},
                                           ExitCase{"SmallInfoPop", "Yes", 1}));

TEST_F(ResultTest, RestartFromTheTutorialStartsANewBattleThroughTheFader) {
  GameObject& faderGo = GameObject::Create("Fader", &GameObject::Find("Canvas")->transform);
  faderGo.AddComponent<engine::RectTransform>().SetStretch();
  faderGo.AddComponent<engine::RawImage>().SetEnabled(false);  // faded in already
  auto& fader = faderGo.AddComponent<game::SceneFadeInOut>();
  // Difficulty 0 is the tutorial, so the tap goes straight to a new battle, without a repair tool
  // and without the offer.
  Begin(0, 1, 2);
  Open("EndPop");
  Tap("Canvas/Pop/EndPop(Clone)/Panel/Restart");
  EXPECT_FALSE(fader.sceneStarting);
  EXPECT_EQ(fader.targetScene, 2);
}

}  // namespace
