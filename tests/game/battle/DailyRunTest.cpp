// SPDX-License-Identifier: MIT
#include <set>
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/DailyRun.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/ChooseCardPop.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/CardDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoleModel.h"
#include "game/progress/CardContainer.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using game::DailyRun;
using game::RunKind;

// A date whose modifier is the one asked for (the modifier is the date's, so the test looks).
std::string DateWith(DailyRun::Modifier m) {
  // Days 1 to 28 exist in every February, and a date of ten characters fits the buffer with its
  // terminator. The first match wins; an empty string means that no day of the month has the
  // modifier.
  for (int d = 1; d <= 28; ++d) {
    char date[16];
    std::snprintf(date, sizeof date, "2027-02-%02d", d);
    if (DailyRun::ModifierOf(date) == m) return date;
  }
  return {};
}

// Daily runs on top of the battle fixture: its small level and monster tables stay in place, while
// the cards come from the shipped table. A test starts a run with StartDaily, drives it with Run
// or Play, and calls Restart before it starts another.
class DailyRunTest : public BattleTest {
 protected:
  // The base goes first because it points Resources at the assets folder. The card table is
  // process-wide, so it is cleared before it is filled.
  void SetUp() override {
    BattleTest::SetUp();
    game::CardDataManager::Instance().Clear();
    game::CardDataManager::Instance().LoadJson();
  }
  // A fresh world, as on another device.
  void Restart() {
    // The framework calls TearDown once more at the end, so set-ups and tear-downs stay paired.
    // References and pointers into the scene, such as the DailyRun from StartDaily, must not be
    // used after this.
    TearDown();
    SetUp();
  }
  // The mode, difficulty and date have to be in RunModeChoice before the battle is built, and the
  // player's hearts in the prefs before the player is. The run is looked up only after the first
  // frame.
  DailyRun& StartDaily(const std::string& date) {
    engine::PlayerPrefs::SetInt("PlayerHp", 3);
    game::RunModeChoice& c = game::RunModeChoice::Instance();
    c.kind = RunKind::Daily;
    c.difficulty = 1;
    c.dailyDate = date;
    playercontent::BuildPlayer();
    StartBattle(1);
    Frame();
    auto* run = engine::FindObjectOfType<DailyRun>();
    // ASSERT macros return without a value, so they cannot be used in a function that returns a
    // reference; the exception fails the test instead.
    if (!run) throw std::runtime_error("no DailyRun");
    return *run;
  }
  std::vector<game::EnemyManager*> Enemies() { return engine::FindObjectsOfType<game::EnemyManager>(); }
  // Plays the run's levels until `waves` waves are cleared: kills each wave, takes the first card.
  void Play(DailyRun& run, int waves) {
    // The guard ends a run that is stuck, and nothing is reported then, so callers have to check
    // the waves or what should follow from them.
    for (int guard = 0; guard < 20000 && run.wavesCleared() < waves; ++guard) {
      Frame();
      // Enemies() returns a list of its own, so deaths during the loop do not change what it walks
      // over.
      for (auto* e : Enemies()) e->TakeDamage(1000);
      if (engine::GameObject* pop = OpenPop("ChooseCardPop"))
        if (auto* slot = pop->GetComponentInChildren<game::CardSlot>()) slot->btn->onClick.Invoke();
    }
  }
  // The hand is empty when no card pop-up is there, so a caller that compares hands must rule that
  // out first.
  std::vector<std::string> Hand() {
    std::vector<std::string> ids;
    if (auto* pop = engine::FindObjectOfType<game::ChooseCardPop>())
      for (const auto& c : pop->_cardDataList) ids.push_back(c.Id);
    return ids;
  }
};

TEST(DailySeeds, TheDateDecidesTheSeedTheModifierAndEveryCardDraw) {
  EXPECT_EQ(DailyRun::SeedOf("2027-01-04"), DailyRun::SeedOf("2027-01-04"));
  EXPECT_NE(DailyRun::SeedOf("2027-01-04"), DailyRun::SeedOf("2027-01-05"));
  std::set<int> modifiers;
  for (int d = 1; d <= 28; ++d) {
    char date[16];
    std::snprintf(date, sizeof date, "2027-02-%02d", d);
    modifiers.insert(static_cast<int>(DailyRun::ModifierOf(date)));
  }
  // This is also what DateWith depends on: it searches the same 28 days, so each modifier has to
  // turn up among them.
  EXPECT_EQ(modifiers.size(), static_cast<size_t>(DailyRun::kModifiers));  // every kind comes round
  std::set<uint64_t> seeds;
  for (int level = 1; level <= 4; ++level)
    for (int draw = 0; draw < 2; ++draw) seeds.insert(DailyRun::CardSeed("2027-01-04", level, draw));
  // Four levels with two draws each make eight seeds; fewer in the set would mean that two draws
  // share one.
  EXPECT_EQ(seeds.size(), 8u);
  EXPECT_EQ(DailyRun::CardSeed("2027-01-04", 2, 0), DailyRun::CardSeed("2027-01-04", 2, 0));
}

TEST_F(DailyRunTest, TwoPlayersOfOneDayMeetTheSameWavesAndTheSameHands) {
  const std::string date = DateWith(DailyRun::Modifier::FastEnemies);
  ASSERT_FALSE(date.empty());
  std::vector<std::vector<std::string>> hands[2];
  std::vector<std::pair<float, float>> spots[2];
  for (int player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    // The players get the general seeds 100 and 101, so a wave or hand drawn from the shared
    // generator would very likely differ between them.
    engine::Random::Seed(100 + player);  // everything else draws differently
    DailyRun& run = StartDaily(date);
    // At 60 frames a second this is 192 frames, by which time the first wave stands complete, as
    // the size check below confirms.
    Run(3.2);
    for (auto* e : Enemies())
      spots[player].push_back({e->transform().position().x, e->transform().position().y});
    Play(run, 3);
    // Play stops as soon as the third wave is cleared; this time lets the card choice open, and
    // the hand is read before anything is picked.
    Run(1.6);
    hands[player].push_back(Hand());
    // Two empty hands would compare equal and prove nothing.
    ASSERT_FALSE(hands[player].back().empty());
    Restart();
  }
  ASSERT_EQ(spots[0].size(), static_cast<size_t>(game::EndlessRun::WaveSize(1)));
  // Only the places matter, not the order in which the scene lists the enemies. The floats are
  // then compared exactly, since equal seeds must give equal values, not close ones.
  std::sort(spots[0].begin(), spots[0].end());
  std::sort(spots[1].begin(), spots[1].end());
  EXPECT_EQ(spots[0], spots[1]);
  EXPECT_EQ(hands[0], hands[1]);
}

// Each modifier gets a world of its own, and the blocks keep references to one run from reaching
// past the Restart that ends it.
TEST_F(DailyRunTest, TheModifiersWorkThroughSpeedsAndCountsNeverTheTimeScale) {
  {
    DailyRun& run = StartDaily(DateWith(DailyRun::Modifier::FastEnemies));
    EXPECT_FLOAT_EQ(run.EnemySpeedRate(), DailyRun::kFastRate);
    // A real kind's template: its speed as built, then as the day's enemy starts with it.
    engine::GameObject& e = engine::Instantiate(engine::Prefabs::Get("Prefabs/Role/EnemyNormal"));
    auto* enemy = e.GetComponent<game::EnemyManager>();
    ASSERT_NE(enemy, nullptr);
    // Read before the frame, because the day's rate is applied when the enemy starts, and the base
    // could not be told from the result afterwards.
    const float base = enemy->speed;
    ASSERT_GT(base, 0);
    Frame();
    EXPECT_FLOAT_EQ(enemy->speed, base * DailyRun::kFastRate);
    EXPECT_FLOAT_EQ(enemy->currentSpeed, base * DailyRun::kFastRate);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  }
  Restart();
  {
    StartDaily(DateWith(DailyRun::Modifier::OneHeart));
    Run(1.1);
    auto* player = engine::FindObjectOfType<game::PlayerManager>();
    ASSERT_NE(player, nullptr);
    // StartDaily stored three hearts, so a health of 1 can only come from the modifier.
    EXPECT_FLOAT_EQ(player->roleModel->Health, 1);
  }
  Restart();
  {
    const std::string date = DateWith(DailyRun::Modifier::StartCard);
    StartDaily(date);
    Run(1.1);
    const std::string card = DailyRun::StartCardOf(date);
    ASSERT_FALSE(card.empty());
    EXPECT_NE(card, "HpAdd");
    EXPECT_TRUE(game::CardContainer::Instance().DataSavesDic.ContainsKey(card));  // taken: not offered again
  }
  Restart();
  {
    StartDaily(DateWith(DailyRun::Modifier::MoreEnemies));
    Run(3.2);
    // The same 3.2 seconds as in the test of two players, where a day without this modifier has
    // exactly WaveSize(1) enemies.
    EXPECT_EQ(static_cast<int>(Enemies().size()), game::EndlessRun::WaveSize(1) + DailyRun::kMoreEnemies);
  }
}

TEST_F(DailyRunTest, TenWavesFinishTheDayPayItsRewardAndALaterTryCountsForNothing) {
  const std::string date = DateWith(DailyRun::Modifier::FastEnemies);
  const int coins = game::GameBaseModel::Instance().Cion();
  DailyRun& run = StartDaily(date);
  Play(run, DailyRun::kWaves);
  Run(1.2);
  ASSERT_NE(OpenPop("ModeResultPop"), nullptr);
  EXPECT_EQ(run.wavesCleared(), DailyRun::kWaves);
  // Exact equality means that the waves and kills on the way add no coins of their own.
  EXPECT_EQ(game::GameBaseModel::Instance().Cion(), coins + DailyRun::kReward);
  const game::ModeRecords::Daily* day = game::ModeRecords::Instance().DailyOf(date);
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(day->finished);
  EXPECT_EQ(day->waves, DailyRun::kWaves);
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Pop/ModeResultPop(Clone)/Panel/Again"));  // one run a day
  // The run was played at difficulty 1, yet finishing it leaves the normal progress untouched.
  EXPECT_EQ(game::GameBaseModel::Instance().DiffMax(), 0);

  // The same day again (a window left open since before the first try ended): paid nothing.
  Restart();
  // Restart began a new world, so the finished first try is entered by hand before the second one
  // starts.
  game::ModeRecords::Instance().OfferDaily({date, DailyRun::kWaves, 300, 30, true, DailyRun::kReward});
  const int before = game::GameBaseModel::Instance().Cion();
  StartDaily(date);
  Frame();
  // The second try dies without a cleared wave, so the last check also shows that a worse result
  // does not replace the finished record.
  game::GameManager::Instance().PlayerDead();
  Frame();
  ASSERT_NE(OpenPop("ModeResultPop"), nullptr);
  EXPECT_EQ(game::GameBaseModel::Instance().Cion(), before);
  EXPECT_TRUE(game::ModeRecords::Instance().DailyOf(date)->finished);
}

}  // namespace
