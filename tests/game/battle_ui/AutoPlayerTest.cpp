// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "game/battle_ui/AutoPlayer.h"
#include "game/battle_ui/CardSlot.h"
#include "game/enemies/BossStrongGun.h"
#include "game/foundation/MonsterDataManager.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

using engine::Vector2;
using game::AutoPlayer;

Vector2 Unit(Vector2 v) {
  return v.Normalized();
}

// The way it walks for a few views, each with the direction it must lean towards.
struct SteerCase {
  const char* what;
  Vector2 me;
  std::vector<Vector2> enemies;
  std::vector<Vector2> missiles;
  float side;
  Vector2 towards;  // the answer must point this way ...
  float minDot;     // ... at least this much (cosine)
};

TEST(AutoPlayerSteer, LeansTheRightWayForEachView) {
  const SteerCase cases[] = {
      {"circles an enemy at the chain's reach", {0, 0}, {{2.7f, 0}}, {}, 1, {0, -1}, 0.8f},
      {"and the other way round", {0, 0}, {{2.7f, 0}}, {}, -1, {0, 1}, 0.8f},
      {"closes on a far enemy", {0, 0}, {{7, 0}}, {}, 1, {1, 0}, 0.3f},
      {"breaks away from one about to touch", {0, 0}, {{1.0f, 0}}, {}, 1, {-1, 0}, 0.5f},
      {"dodges a missile", {0, 0}, {{-7, 0}}, {{0.8f, 0.8f}}, 1, Unit({-1, -1}), 0.3f},
      {"turns off a wall", {9.7f, 0}, {{0, 0}}, {}, 1, {-1, 0}, 0.2f},
      {"out of a corner", {-9.6f, -6.6f}, {{-5, -6}}, {}, 1, Unit({1, 1}), 0.2f},
      {"wanders round the middle when alone", {5, 0}, {}, {}, 1, {-1, 0}, 0.5f},
  };
  for (const SteerCase& c : cases) {
    AutoPlayer::View v;
    v.me = c.me;
    v.enemies = c.enemies;
    v.missiles = c.missiles;
    Vector2 s = AutoPlayer::ChooseSteer(v, c.side);
    EXPECT_NEAR(s.Magnitude(), 1.f, 1e-3f) << c.what;  // never stands still
    EXPECT_GE(Vector2::Dot(s, c.towards), c.minDot) << c.what << ": (" << s.x << ", " << s.y << ")";
  }
}

// Hemmed in on three sides, every push cancels the others; the only way out is the open side.
TEST(AutoPlayerSteer, FindsTheGapWhenHemmedIn) {
  AutoPlayer::View v;
  v.me = {0, 0};
  v.enemies = {{1.6f, 0}, {0, 1.6f}, {0, -1.6f}, {1.3f, 1.3f}, {1.3f, -1.3f}};
  Vector2 s = AutoPlayer::ChooseSteer(v, 1);
  EXPECT_LT(s.x, -0.7f) << s.x << ", " << s.y;
  EXPECT_GE(AutoPlayer::Clearance(v, s), 1.3f);
}

TEST(AutoPlayerSteer, KeepsTheWishWhenItIsSafeAndHoldsItsHeadingBetweenEqualEscapes) {
  AutoPlayer::View open;
  open.me = {0, 0};
  open.enemies = {{-6, 3}};
  Vector2 wish = Unit({1, 0.3f});
  Vector2 kept = AutoPlayer::SafestNear(open, wish);
  EXPECT_NEAR(kept.x, wish.x, 1e-4f);
  EXPECT_NEAR(kept.y, wish.y, 1e-4f);

  // Straight into an enemy: up and down are equally good ways round it; the one it already takes wins.
  AutoPlayer::View blocked;
  blocked.me = {0, 0};
  blocked.enemies = {{1.2f, 0}};
  for (float up : {1.f, -1.f}) {
    blocked.heading = {0, up};
    Vector2 s = AutoPlayer::SafestNear(blocked, {1, 0});
    EXPECT_GT(s.y * up, 0.5f) << "heading " << up;
    EXPECT_GE(AutoPlayer::Clearance(blocked, s), 1.f);
  }
}

TEST(AutoPlayerSteer, ClearanceCountsTheChaseAndTheWalls) {
  AutoPlayer::View v;
  v.me = {0, 0};
  v.enemies = {{4, 0}};
  // Running at an enemy closes the gap from both ends; running away keeps it.
  EXPECT_LT(AutoPlayer::Clearance(v, {1, 0}), 0.5f);
  EXPECT_GT(AutoPlayer::Clearance(v, {-1, 0}), 3.f);
  // Against a wall the run stops there, so an enemy behind the character still catches up.
  v.me = {9.9f, 0};
  v.enemies = {{7.5f, 0}};
  EXPECT_LT(AutoPlayer::Clearance(v, {1, 0}), 1.f);
}

struct ThrowCase {
  const char* what;
  Vector2 vel;
  std::vector<Vector2> enemies;
  bool fire;
};

TEST(AutoPlayerThrow, LetsGoOnlyOfAFastSwingStraightAtANearEnemy) {
  const ThrowCase cases[] = {
      {"fast, straight at one 2.5 off", {8, 0}, {{2.5f, 0}}, true},
      {"fast, slightly off line", {8, 0.5f}, {{3, 0}}, true},
      {"too slow", {3, 0}, {{2.5f, 0}}, false},
      {"heading away", {-8, 0}, {{2.5f, 0}}, false},
      {"wide of it", {8, 4}, {{2.5f, 0}}, false},
      {"too far", {8, 0}, {{6, 0}}, false},
      {"already on it", {8, 0}, {{0.5f, 0}}, false},
      {"nobody there", {8, 0}, {}, false},
  };
  for (const ThrowCase& c : cases)
    EXPECT_EQ(AutoPlayer::ShouldThrow({0, 0}, c.vel, c.enemies), c.fire) << c.what;
}

struct WhipCase {
  const char* what;
  Vector2 ball;
  Vector2 ballVel;
  Vector2 enemy;
  bool whip;
};

TEST(AutoPlayerWhip, TurnsRoundWhenTheBallFliesWideAndFast) {
  // The character at the origin, circling.
  const WhipCase cases[] = {
      {"ball outside the circle, fast", {-2, 0.5f}, {0, 9}, {2.7f, 0}, true},
      {"ball inside, between us", {1.5f, 0}, {0, 9}, {2.7f, 0}, false},
      {"ball outside but slow", {-2, 0.5f}, {0, 3}, {2.7f, 0}, false},
      {"enemy well beyond the circle", {-2, 0.5f}, {0, 9}, {6, 0}, false},
  };
  for (const WhipCase& c : cases)
    EXPECT_EQ(AutoPlayer::ShouldWhip({0, 0}, c.enemy, c.ball, c.ballVel), c.whip) << c.what;
}

// The bot plays through the player's own inputs: without a HUD it steers the character's
// controller, it throws the ball and calls it back.
TEST_F(BattleCornerTest, BotSteersThrowsAndRecalls) {
  engine::Random::Seed(7);  // the bot draws its style from the seeded service
  Arena();
  game::PlayerManager& p = Player({-4, 0});
  auto& bot = p.gameObject().AddComponent<game::AutoPlayer>();
  game::EnemyManager& e = Enemy("EnemyChain", {2, 0}, 1000);
  Frame();
  e.speed = e.currentSpeed = 0;
  game::ChainBall& ball = *p.Balls().at(0);
  bool moved = false, threw = false, recalled = false;
  for (int i = 0; i < 900; ++i) {
    Frame();
    moved |= bot.lastSteer().Magnitude() > 0.5f;
    if (ball.isAttack()) threw = true;
    if (threw && !ball.isAttack()) recalled = true;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(threw);
  EXPECT_TRUE(recalled);
  EXPECT_LT(e.enemyModel->Health, 1000.f);
  // It never walked out of the arena.
  EXPECT_LE(std::fabs(p.transform().position().x), 10.2f);
  EXPECT_LE(std::fabs(p.transform().position().y), 7.2f);
}

// A real fight: three chasing enemies from the corners, beaten with the ball alone and without
// being touched, whatever style the seed gives the bot.
class BotFightTest : public BattleCornerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotFightTest, BeatsChasingEnemiesUnhurt) {
  engine::Random::Seed(GetParam());
  Arena();
  game::PlayerManager& p = Player({0, 0});
  p.gameObject().AddComponent<game::AutoPlayer>();
  engine::Ref<game::EnemyManager> enemies[] = {
      &Enemy("EnemyNormal", {-7, 4}, 2), &Enemy("EnemyNormal", {7, 4}, 2), &Enemy("EnemyTest", {7, -4}, 2)};
  auto alive = [&] {
    int n = 0;
    for (auto& e : enemies) n += e ? 1 : 0;
    return n;
  };
  FramesUntil([&] { return alive() == 0 || !p.isAlive; }, 60 * 60);
  EXPECT_EQ(alive(), 0);
  ASSERT_TRUE(p.roleModel);
  EXPECT_EQ(p.roleModel->Health, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotFightTest, ::testing::Values(1, 2, 3));

// On a pop-up that stops the battle it looks a moment, then taps once: the first card that can be
// taken (not the dim layer, not the advert re-deal), or the revive offer's use button.
struct PopButton {
  const char* name;
  bool interactable;
  bool card;  // a card slot's button
};
struct PopCase {
  const char* pop;
  std::vector<PopButton> buttons;
  int tapped;  // index of the one it must tap
};

TEST_F(BattleCornerTest, BotAnswersTheCardChoiceAndTheReviveOffer) {
  using engine::GameObject;
  const PopCase cases[] = {
      {"ChooseCardPop(Clone)",
       {{"Mask", true, false},
        {"Card0", false, true},
        {"Card1", true, true},
        {"Card2", true, true},
        {"AdsBtn", true, false}},
       2},
      {"ItemUsePop(Clone)", {{"EndBtn", true, false}, {"UseBtn", true, false}}, 1},
  };
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& pops = GameObject::Create("Pop", &canvas.transform);
  GameObject::Create("Bot").AddComponent<game::AutoPlayer>();
  engine::Time::timeScale = 0;  // the pop-up stops the battle
  for (const PopCase& c : cases) {
    GameObject& pop = GameObject::Create(c.pop, &pops.transform);
    std::vector<int> taps(c.buttons.size(), 0);
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      GameObject& go = GameObject::Create(c.buttons[i].name, &pop.transform);
      auto& b = go.AddComponent<engine::Button>();
      b.interactable = c.buttons[i].interactable;
      if (c.buttons[i].card) {
        auto& slot = go.AddComponent<game::CardSlot>();
        slot.btn = engine::Ref<engine::Button>(b);
        slot.cardDataModel.Id = "HpAdd";  // nothing to record when it is chosen here
      }
      b.onClick.AddListener([&taps, i, &pop] {
        ++taps[i];
        engine::Destroy(pop);  // an answer closes the pop-up
      });
    }
    Frames(30);  // half a second: still looking
    EXPECT_EQ(std::count(taps.begin(), taps.end(), 0), static_cast<long>(taps.size())) << c.pop;
    Frames(60);
    for (size_t i = 0; i < taps.size(); ++i)
      EXPECT_EQ(taps[i], static_cast<int>(i) == c.tapped ? 1 : 0) << c.pop << " " << c.buttons[i].name;
    EXPECT_EQ(GameObject::Find(std::string("Canvas/Pop/") + c.pop), nullptr) << c.pop;
  }
}

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

// Telegraphed attacks: it leaves a marked lane, a bomb circle and a sprint's path the short way.
TEST(AutoPlayerSteer, LeavesTelegraphedZonesTheShortWay) {
  struct ZoneCase {
    const char* what;
    AutoPlayer::View::Zone zone;
    Vector2 me;
    Vector2 towards;
  };
  const ZoneCase cases[] = {
      {"a lane just below the middle", {{-30, -0.3f}, {12, -0.3f}, 1.4f, false}, {0, 0}, {0, 1}},
      {"a bomb circle", {{1, 0.5f}, {1, 0.5f}, 1.2f, false}, {0.5f, 0}, Unit({-1, -1})},
      {"a sprint under way", {{-6, 0}, {4, 0}, 0.6f, true}, {0, 0.2f}, {0, 1}},
      // A wide sprinting body going down: three units to its side is still in its way.
      {"a wide body sprinting by", {{0, 4}, {0, -6}, 0.45f, true, {2.5f, 1}, {-1, -0.5f}}, {-3, 0}, {-1, 0}},
  };
  for (const ZoneCase& c : cases) {
    AutoPlayer::View v;
    v.me = c.me;
    v.zones = {c.zone};
    Vector2 s = AutoPlayer::ChooseSteer(v, 1);
    EXPECT_GE(Vector2::Dot(s, c.towards), 0.5f) << c.what << ": (" << s.x << ", " << s.y << ")";
    // Where that way leads in the bot's look-ahead is outside the zone.
    EXPECT_GT(AutoPlayer::ZoneDistance(c.zone, v.me + s * 3.3f), 0) << c.what;
  }
}

// The bot against each boss, alone with the real player (two hearts), seeded, for three minutes
// of game time at most, the boss with the health the monster table gives it on the normal
// difficulty: a measurement, run with FLAIL_BOSS_SEEDS=20 (the share of wins and how far each
// fight got), skipped in the suite. The bot's reading of the warnings is tested above.
struct DuelCase {
  const char* boss;     // its template
  const char* monster;  // the row of the monster table the normal difficulty fights it with
};
class BotBossTest : public BattleCornerTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(BotBossTest, FightsTheBoss) {
  const DuelCase c = GetParam();
  const char* env = std::getenv("FLAIL_BOSS_SEEDS");
  if (!env) GTEST_SKIP() << "a measurement: FLAIL_BOSS_SEEDS=20";
  int seeds = std::max(1, std::atoi(env));
  game::MonsterDataManager::Instance().LoadJson();
  const auto health =
      static_cast<float>(game::MonsterDataManager::Instance().MonsterDataDic.at(c.monster).Hp);
  int wins = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(seed);
    engine::World::Get().Reset();
    engine::Physics2D::Reset();
    engine::Time::Reset();
    engine::Time::timeScale = 1;
    engine::Random::Seed(seed);
    Arena();
    game::PlayerManager& p = Player({-5, 0});
    p.gameObject().AddComponent<game::AutoPlayer>();
    engine::Ref<game::EnemyManager> boss = &Enemy(c.boss, {7, 0}, health);
    // The guns count with their boss.
    auto standing = [&] { return boss || !engine::FindObjectsOfType<game::BossStrongGun>().empty(); };
    FramesUntil([&] { return !standing() || !p.isAlive; }, 60 * 180);
    bool won = !standing() && p.isAlive;
    wins += won;
    float hearts = p.roleModel ? p.roleModel->Health : 0.f;
    float guns = 0;
    for (auto* g : engine::FindObjectsOfType<game::BossStrongGun>()) guns += g->enemyModel->Health;
    std::printf("[ bot vs %s ] seed %d: %s at %.0f s, %.0f hearts left, boss at %.0f, guns at %.0f\n", c.boss,
                seed, won ? "won" : "not won", engine::Time::time, hearts,
                boss && boss->enemyModel ? boss->enemyModel->Health : 0.f, guns);
  }
  std::printf("[ bot vs %s ] %d of %d won\n", c.boss, wins, seeds);
  SUCCEED();
}
INSTANTIATE_TEST_SUITE_P(Bosses, BotBossTest,
                         ::testing::Values(DuelCase{"BossSprint", "BossSprintLayer1"},
                                           DuelCase{"BossBomb", "BossBomb"},
                                           DuelCase{"BossStrong", "BossStrong"}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

// A missile seen coming is left sideways, off its course, not outrun along it.
TEST(AutoPlayerSteer, StepsOffAMissilesCourse) {
  struct MissileCase {
    const char* what;
    Vector2 missile, vel;
  };
  const MissileCase cases[] = {
      {"from the right", {3, 0.1f}, {-5, 0}},
      {"from above", {0.1f, 3}, {0, -5}},
      {"from a corner", {2.2f, 2}, Unit({-1, -1}) * 5},
  };
  for (const MissileCase& c : cases) {
    AutoPlayer::View v;
    v.me = {0, 0};
    v.enemies = {{-7, -5}};
    v.missiles = {c.missile};
    v.missileVel = {c.vel};
    Vector2 s = AutoPlayer::ChooseSteer(v, 1);
    EXPECT_LT(std::fabs(Vector2::Dot(s, c.vel.Normalized())), 0.5f)
        << c.what << ": (" << s.x << ", " << s.y << ")";
  }
}

// Beside a target that stands still it runs round a small circle next to it, not round the target.
TEST(AutoPlayerSteer, SpinsBesideAStillTarget) {
  AutoPlayer::View v;
  v.enemies = {{0, 0}};
  v.still = {true};
  // Against a wall the circle stays inside the arena.
  AutoPlayer::View::Spin walled = AutoPlayer::SpinBeside({7, 5}, {0, 1}, 0, v.arenaHalf);
  EXPECT_LT(walled.centre.y + walled.radius, v.arenaHalf.y);
  v.spin = AutoPlayer::SpinBeside({0, 0}, {0, 1}, 0, v.arenaHalf);
  EXPECT_GT(v.spin->centre.y, 2.f);
  // Round the far side of the circle (the near side bends away from the target's body).
  for (float a = 0.3f; a < 2.9f; a += 0.4f) {
    v.me = v.spin->centre + Vector2{std::cos(a), std::sin(a)} * v.spin->radius;
    Vector2 s = AutoPlayer::ChooseSteer(v, 1);
    Vector2 tangent = Unit(Vector2{-std::sin(a), std::cos(a)});
    EXPECT_GT(Vector2::Dot(s, tangent), 0.7f) << "at angle " << a << ": (" << s.x << ", " << s.y << ")";
  }
}

}  // namespace
}  // namespace playertest
