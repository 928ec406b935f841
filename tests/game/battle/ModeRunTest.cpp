// SPDX-License-Identifier: MIT
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BossRushRun.h"
#include "game/battle/EndlessRun.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/RunStatsView.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/CardDataManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "game/progress/PrefKeys.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::PlayerPrefs;
using game::BossRushRun;
using game::EndlessRun;
using game::RunKind;

// The test levels with a boss level in each of normal's layers, listed out of order: boss groups
// of one grunt each, told apart by where they stand.
constexpr const char* kBossLevels = R"([
  {"Id": 1101, "Difficult": 1, "Layer": 1, "Lv": 1, "Type": 1, "MonsterGroup": "G3", "RewardGold": 100},
  {"Id": 1302, "Difficult": 1, "Layer": 3, "Lv": 2, "Type": 3, "MonsterGroup": "B3", "RewardGold": 900},
  {"Id": 1102, "Difficult": 1, "Layer": 1, "Lv": 2, "Type": 3, "MonsterGroup": "B1", "RewardGold": 300},
  {"Id": 1202, "Difficult": 1, "Layer": 2, "Lv": 2, "Type": 3, "MonsterGroup": "B2", "RewardGold": 600},
  {"Id": 2101, "Difficult": 2, "Layer": 1, "Lv": 1, "Type": 3, "MonsterGroup": "B1", "RewardGold": 200}
])";
// Each boss group holds one grunt, and its x gives the group away: B1 stands at 1, B2 at 2 and B3
// at 3. The boss rush test reads the fighting order from that.
constexpr const char* kBossGroups = R"([
  {"Id": 1, "MonsterGroup": "G1", "MonsterId": "Grunt", "MonsterPosX": 3.0, "MonsterPosY": 2.0},
  {"Id": 2, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": -5.0, "MonsterPosY": 4.0},
  {"Id": 3, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": 5.0, "MonsterPosY": 4.0},
  {"Id": 4, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": 0.0, "MonsterPosY": -4.5},
  {"Id": 5, "MonsterGroup": "B1", "MonsterId": "Grunt", "MonsterPosX": 1.0, "MonsterPosY": 0.0},
  {"Id": 6, "MonsterGroup": "B2", "MonsterId": "Grunt", "MonsterPosX": 2.0, "MonsterPosY": 0.0},
  {"Id": 7, "MonsterGroup": "B3", "MonsterId": "Grunt", "MonsterPosX": 3.0, "MonsterPosY": 0.0}
])";

// Runs the two modes through the same battle start as the level walk. The helpers choose a mode,
// clear what stands in the arena, read labels by path and check that the level progress was left
// alone.
class ModeRunTest : public BattleTest {
 protected:
  // The choice has to be in place before StartBattle, since the battle picks its run from it. The
  // difficulty goes to both so that they agree.
  void StartMode(RunKind kind, int difficulty) {
    game::RunModeChoice::Instance().kind = kind;
    game::RunModeChoice::Instance().difficulty = difficulty;
    StartBattle(difficulty);
  }
  std::vector<game::EnemyManager*> Enemies() { return engine::FindObjectsOfType<game::EnemyManager>(); }
  void KillAll() {
    // A damage of 1000 is far above the health these tests give a grunt, so one call is enough
    // even where a rate has raised it.
    for (auto* e : Enemies()) e->TakeDamage(1000);
    Frame();
  }
  // Waits until enemies stand in the arena (at most `seconds`), then kills them all.
  void ClearWave(double seconds = 4) {
    // Counts frames at 60 to the second, so the default of 4 gives up after 240 frames. Polling
    // lets the caller ignore the exact delay before a wave appears.
    for (int i = 0; i < seconds * 60 && Enemies().empty(); ++i) Frame();
    // A fatal check leaves only this helper; the calling test carries on, and its later checks may
    // fail as well.
    ASSERT_FALSE(Enemies().empty());
    KillAll();
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    // A wrong path comes back as text naming it, so the comparison fails with a readable message
    // instead of following a null pointer.
    return go ? go->GetComponent<engine::Text>()->text : "(missing " + path + ")";
  }
  // What a mode must leave alone: the unlocks, the idle reward, the level table's pay.
  void ExpectLevelProgressUntouched(int coinsBefore, int coinsPaid) {
    // Holds only if the test has not raised DiffMax itself, as the expected value is the starting
    // 0.
    EXPECT_EQ(game::GameBaseModel::Instance().DiffMax(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsHangOpen), 0);
    EXPECT_EQ(OpenCount("EndPop"), 0);
    EXPECT_EQ(OpenCount("WinPop"), 0);
    EXPECT_EQ(game::GameBaseModel::Instance().Cion(), coinsBefore + coinsPaid);
  }
};

TEST_F(ModeRunTest, BossRushFightsTheThreeBossesInLayerOrderAndTimesThem) {
  game::GameLvDataManager::Instance().Clear();
  game::GameLvDataManager::Instance().LoadText(kBossLevels);
  game::MonsterGroupDataManager::Instance().Clear();
  game::MonsterGroupDataManager::Instance().LoadText(kBossGroups);
  // The table lists layer 3 before layers 1 and 2, so this order has to come from sorting. The
  // ordinary fight 1101 is left out, and difficulty 2's own B1 row does not add a second B1.
  EXPECT_EQ(BossRushRun::BossGroups(), (std::vector<std::string>{"B1", "B2", "B3"}));
  const int coins = game::GameBaseModel::Instance().Cion();

  StartMode(RunKind::BossRush, 2);
  Frame();
  auto* rush = engine::FindObjectOfType<BossRushRun>();
  ASSERT_NE(rush, nullptr);
  EXPECT_FLOAT_EQ(State().diffRate, 2);
  for (int boss = 0; boss < 3; ++boss) {
    SCOPED_TRACE(boss);
    Run(boss == 0 ? 1.05 : 1.55);  // the banner, or the pause after the last boss
    EXPECT_EQ(OpenCount("WarningPop"), 1);
    EXPECT_EQ(Spawner().monsterNum, 0);  // the warning stands first
    // The warning stands for three seconds before the spawner counts the boss. The grunt itself
    // takes about two more, hence the separate run below.
    Run(3.05);
    EXPECT_EQ(Spawner().monsterNum, 1);
    Run(2.05);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_FLOAT_EQ(Enemies()[0]->transform().position().x, 1.f + boss);
    // A grunt has 3 health at rate 1, so difficulty 2 gives 3 * 2 = 6.
    EXPECT_FLOAT_EQ(Enemies()[0]->enemyModel->Health, 6);  // hard's rate
    KillAll();
    Run(0.55);
    // Checked after the half second that follows a kill, so the count must be up before the next
    // boss's pause has run out.
    EXPECT_EQ(rush->beaten(), boss + 1);
  }
  const float time = rush->seconds();
  // Each boss costs at least 3 s of warning and 2 s of spawning, so three of them take more than
  // 15 s.
  EXPECT_GT(time, 3 * 5.f);
  Run(1.1);
  engine::GameObject* pop = OpenPop("ModeResultPop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(TextAt("Canvas/Pop/ModeResultPop(Clone)/Panel/Best"), "新纪录！");
  EXPECT_EQ(TextAt("Canvas/Pop/ModeResultPop(Clone)/Panel/Figure"),
            "用时 " + game::RunStatsView::Clock(time));
  EXPECT_FLOAT_EQ(game::ModeRecords::Instance().bestBossRush(2), time);
  // Best times are kept for each difficulty apart: a run on 2 must leave 1 at 0, which stands for
  // no record.
  EXPECT_FLOAT_EQ(game::ModeRecords::Instance().bestBossRush(1), 0);
  Run(2);
  EXPECT_FLOAT_EQ(rush->seconds(), time);  // the clock stopped with the last boss
  // Boss rush pays nothing, although the rows it plays carry a RewardGold.
  ExpectLevelProgressUntouched(coins, 0);
}

TEST_F(ModeRunTest, EndlessWavesGrowOfferCardsAndEndInTheirOwnWindowWithCoinsByWaves) {
  // A fixed seed keeps the random choices the same from run to run.
  engine::Random::Seed(7);
  game::CardDataManager::Instance().Clear();
  game::CardDataManager::Instance().LoadJson();
  playercontent::BuildPlayer();
  const int coins = game::GameBaseModel::Instance().Cion();
  StartMode(RunKind::Endless, 1);
  Frame();
  auto* endless = engine::FindObjectOfType<EndlessRun>();
  ASSERT_NE(endless, nullptr);
  EXPECT_EQ(TextAt("Canvas/Hud/Hud(Clone)/LvBar/LvText"), "第1波");
  for (int wave = 1; wave <= 3; ++wave) {
    SCOPED_TRACE(wave);
    ClearWave();
    // The wave number goes up when a wave starts, while wavesCleared goes up only about half a
    // second after its last enemy falls. The two agree once the wait below is over.
    EXPECT_EQ(endless->wave(), wave);
    Run(0.6);
    EXPECT_EQ(endless->wavesCleared(), wave);
  }
  // After the third wave the card choice, as a card level has it; its pick starts wave four.
  Run(1.6);
  engine::GameObject* cards = OpenPop("ChooseCardPop");
  ASSERT_NE(cards, nullptr);
  auto* slot = cards->GetComponentInChildren<game::CardSlot>();
  ASSERT_NE(slot, nullptr);
  // Goes through the button's own click event, so the wiring from button to slot is tested along
  // with the pick.
  slot->btn->onClick.Invoke();
  Run(1.6);
  EXPECT_EQ(endless->wave(), 4);
  EXPECT_EQ(TextAt("Canvas/Hud/Hud(Clone)/LvBar/LvText"), "第4波");
  // Wave four has started, but its enemies appear about two seconds later, so counting them
  // earlier would find none.
  Run(2.1);
  ASSERT_EQ(static_cast<int>(Enemies().size()), EndlessRun::WaveSize(4));
  // The base health of 3 is multiplied by the wave's rate alone, as difficulty 1 adds nothing. The
  // tolerance covers float rounding.
  EXPECT_NEAR(Enemies()[0]->enemyModel->Health, 3 * EndlessRun::HealthRate(4), 1e-4);

  game::GameManager::Instance().PlayerDead();  // no repair tool: the run ends
  Frame();
  ASSERT_NE(OpenPop("ModeResultPop"), nullptr);
  // The player dies in wave 4, but only cleared waves count, so the result, the coins and the
  // record all use 3.
  EXPECT_EQ(TextAt("Canvas/Pop/ModeResultPop(Clone)/Panel/Figure"), "坚持了 3 波");
  EXPECT_EQ(TextAt("Canvas/Pop/ModeResultPop(Clone)/Panel/CoinText"),
            "获得钱币：" + std::to_string(3 * EndlessRun::kCoinsPerWave));
  EXPECT_EQ(game::ModeRecords::Instance().bestEndless().waves, 3);
  // Nothing was killed in wave 4, so the total is that of the first three waves: 3 + 3 + 4 = 10.
  EXPECT_EQ(game::ModeRecords::Instance().bestEndless().kills,
            EndlessRun::WaveSize(1) + EndlessRun::WaveSize(2) + EndlessRun::WaveSize(3));
  ExpectLevelProgressUntouched(coins, 3 * EndlessRun::kCoinsPerWave);
}

TEST_F(ModeRunTest, AnEndlessDeathOffersTheReviveFirst) {
  GiveItem("Resurrection", 1);
  StartMode(RunKind::Endless, 1);
  Frame();
  game::GameManager::Instance().PlayerDead();
  Frame();
  EXPECT_EQ(OpenCount("ItemUsePop"), 1);
  // The result window must wait for the answer, since a revive would let the run go on. Declining
  // then leads to the mode's own window and not to EndPop.
  EXPECT_EQ(OpenCount("ModeResultPop"), 0);
  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/EndBtn");
  Frame();
  EXPECT_EQ(OpenCount("ModeResultPop"), 1);
  EXPECT_EQ(OpenCount("EndPop"), 0);
  EXPECT_EQ(ItemCount("Resurrection"), 1);  // declined: kept
}

TEST_F(ModeRunTest, EndlessWavePlansFollowTheirRules) {
  struct Case {
    int wave, size, kinds;
    bool boss, card;
  };
  // The sizes fit 3 + (wave - 1) / 2 in whole numbers, held at 9: wave 10 gives 3 + 4 = 7, while
  // wave 20 would give 12 and stays at 9. The kinds fit 2 + (wave - 1) / 2, so wave 30 opens 16.
  // Wave 30 is also both a boss wave and a card wave.
  const Case cases[] = {{1, 3, 2, false, false},  {2, 3, 2, false, false}, {3, 4, 3, false, true},
                        {9, 7, 6, false, true},   {10, 7, 6, true, false}, {13, 9, 8, false, false},
                        {20, 9, 11, true, false}, {30, 9, 16, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    EXPECT_EQ(EndlessRun::WaveSize(c.wave), c.size);
    EXPECT_EQ(EndlessRun::KindsOpen(c.wave), c.kinds);
    EXPECT_EQ(EndlessRun::IsBossWave(c.wave), c.boss);
    EXPECT_EQ(EndlessRun::CardAfter(c.wave), c.card);
  }
  EXPECT_LT(EndlessRun::HealthRate(1), EndlessRun::HealthRate(2));
  EXPECT_FLOAT_EQ(EndlessRun::HealthRate(1), 1);
}

// The shipped tables, as the game plays them.
class EndlessShippedTables : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The asset root must point at the shipped files before any LoadJson call. Each table is
    // cleared first so that no rows from an earlier load mix with them.
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    game::GameLvDataManager::Instance().Clear();
    game::GameLvDataManager::Instance().LoadJson();
    game::MonsterGroupDataManager::Instance().Clear();
    game::MonsterGroupDataManager::Instance().LoadJson();
    game::MonsterDataManager::Instance().Clear();
    game::MonsterDataManager::Instance().LoadJson();
  }
};

TEST_F(EndlessShippedTables, RegularKindsInTheOrderTheLevelsBringThemAndSeededPlansOnTheirOwnSpots) {
  std::vector<std::string> kinds = EndlessRun::RegularKinds();
  ASSERT_GE(kinds.size(), 8u);
  for (const std::string& k : kinds) {
    // rfind with position 0 can match only at the very start, so this rejects names beginning with
    // Boss and not those that merely contain it.
    EXPECT_EQ(k.rfind("Boss", 0), std::string::npos) << k;
    EXPECT_NE(k, "EnemyTest");  // the tutorial's dummy
  }
  // The normal difficulty's first fight brings the common enemy, its second the chain enemy.
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], "EnemyNormal");
  EXPECT_EQ(kinds[1], "EnemyChain");
  // A set drops repeats, so equal sizes mean that no kind is listed twice. A repeat would shift
  // the positions that KindsOpen is compared with below.
  EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()).size(), kinds.size());
  EXPECT_EQ(BossRushRun::BossGroups(), (std::vector<std::string>{"N1_Boss", "N2_Boss", "N3_Boss"}));

  // A seed gives its waves; a wave no larger than the spawn points puts every enemy on its own.
  engine::GameObject& a = engine::GameObject::Create("A");
  engine::GameObject& b = engine::GameObject::Create("B");
  EndlessRun& ra = a.AddComponent<EndlessRun>();
  EndlessRun& rb = b.AddComponent<EndlessRun>();
  // Both runs get the same seed and then plan the same waves in the same order, so any difference
  // between them would come from something other than the seed.
  ra.Seed(42);
  rb.Seed(42);
  for (int wave = 1; wave <= 12; ++wave) {
    std::vector<EndlessRun::Spawn> pa = ra.PlanWave(wave), pb = rb.PlanWave(wave);
    ASSERT_EQ(pa.size(), static_cast<size_t>(EndlessRun::WaveSize(wave)));
    std::set<std::pair<float, float>> spots;
    std::set<std::string> seen;
    for (size_t i = 0; i < pa.size(); ++i) {
      EXPECT_EQ(pa[i].id, pb[i].id);
      EXPECT_EQ(pa[i].pos.x, pb[i].pos.x);
      spots.insert({pa[i].pos.x, pa[i].pos.y});
      seen.insert(pa[i].id);
    }
    // No two enemies of a wave may share a spot; a repeated position would make the set smaller
    // than the plan.
    EXPECT_EQ(spots.size(), pa.size());
    for (const std::string& id : seen) {
      auto it = std::find(kinds.begin(), kinds.end(), id);
      ASSERT_NE(it, kinds.end());
      // The position in kinds decides when an enemy may appear: wave 3 opens three kinds, so only
      // positions 0 to 2 are allowed.
      EXPECT_LT(it - kinds.begin(), EndlessRun::KindsOpen(wave)) << id << " before its wave";
    }
  }
}

}  // namespace
