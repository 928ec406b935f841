// SPDX-License-Identifier: MIT
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/battle/GameStateManager.h"
#include "game/player/CardEffects.h"
#include "game/player/PlayerBullet.h"
#include "game/player/ReboundBullet.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

// A card of the test's own, counting what reaches the player and the balls.
int g_onPlayer = 0;
int g_onBall = 0;
// Constructing this object registers the card before the tests run, so it can be applied by id
// like a shipped one. The first function runs once for each ball, the second once for the player.
const game::CardEffects::Registration kCounting("TestCountingCard",
                                                {[](game::ChainBall&) { ++g_onBall; },
                                                 [](game::PlayerManager&) { ++g_onPlayer; }});

TEST_F(BattleCornerTest, CardAppliesToEveryBallAndOnceToThePlayer) {
  Arena();
  game::PlayerManager& p = Player();
  p.CreateNewBall();
  Frame();
  ASSERT_EQ(p.Balls().size(), 2u);
  EXPECT_TRUE(game::CardEffects::Apply("DamageAdd", p));
  for (game::ChainBall* b : p.Balls()) {
    EXPECT_FLOAT_EQ(b->model.Damage, 1.3f);
    EXPECT_TRUE(b->cardStateDic.ContainsKey("DamageAdd"));
  }
  // The counters are globals and keep their values if the test is repeated, so they start from
  // zero here.
  g_onPlayer = g_onBall = 0;
  EXPECT_TRUE(game::CardEffects::Apply("TestCountingCard", p));
  EXPECT_EQ(g_onPlayer, 1);
  EXPECT_EQ(g_onBall, 2);
}

TEST_F(BattleCornerTest, UnknownCardDoesNothing) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& ball = *p.Balls().at(0);
  EXPECT_EQ(game::CardEffects::Find("NoSuchCard"), nullptr);
  EXPECT_FALSE(game::CardEffects::Apply("NoSuchCard", p));
  EXPECT_FALSE(game::CardEffects::ApplyToBall("NoSuchCard", ball));
  EXPECT_FLOAT_EQ(ball.model.Damage, 1.f);
  EXPECT_TRUE(ball.cardStateDic.empty());
}

}  // namespace

namespace game_cards {

using engine::GameObject;
using engine::Vector2;
using game::ChainBall;
using game::PlayerManager;

// Each card of the table, applied by its id to a real player in a small arena, and what it must
// change there. The battle manager is present for the cards that set its flags.
struct CardCase {
  const char* id;
  // Runs right after the card is applied, with no frame between. It takes the base fixture because
  // CardTable is declared later and itself needs CardCase; the checks cast back, which holds
  // because the test body passes a CardTable.
  std::function<void(BattleCornerTest&, PlayerManager&)> check;
};

// Makes the inherited helpers public, because the checks in kCards are free lambdas and not
// members of the fixture. The parameter is one row of kCards, so each card gets its own arena and
// player.
class CardTable : public BattleCornerTest, public ::testing::WithParamInterface<CardCase> {
 public:
  using BattleCornerTest::Enemy;
  using BattleCornerTest::Frame;
  using BattleCornerTest::Frames;
  using BattleCornerTest::Hazard;
  // Turns seconds into frames at 60 a second; the added 0.5 rounds to the nearest frame where the
  // cast alone would cut off. 2.1 s gives 126 frames, 0.15 s gives 9.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

// Walks each root of the world and its children to any depth, counting the objects of this name
// that are active and alive, so a destroyed or hidden one does not count.
int Count(const char* name) {
  int n = 0;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (g.name == name && g.activeInHierarchy() && g.IsAlive()) ++n;
    for (engine::Transform* c : g.transform.children()) walk(c->gameObject());
  };
  engine::World::Get().ForEachRoot(walk);
  return n;
}

// Degrees counter-clockwise from the positive x axis, between -180 and 180: {0, 0.5} gives 90.
float AngleOf(Vector2 v) {
  return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
}

GameObject* Child(PlayerManager& p, const char* name) {
  engine::Transform* t = p.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

const CardCase kCards[] = {
    {"DamageAdd",
     [](BattleCornerTest&, PlayerManager& p) { EXPECT_FLOAT_EQ(p.Balls()[0]->model.Damage, 1.3f); }},
    {"ChainAdd",
     [](BattleCornerTest&, PlayerManager& p) {
       ChainBall& b = *p.Balls()[0];
       EXPECT_TRUE(b.cardStateDic.ContainsKey("ChainAdd"));
     }},
    {"BallBigger",
     [](BattleCornerTest&, PlayerManager& p) {
       EXPECT_FLOAT_EQ(p.Balls()[0]->transform().localScale.x, 1.6f);
       EXPECT_FLOAT_EQ(p.Balls()[0]->model.BallSize, 1.6f);
     }},
    {"FirePath",
     [](BattleCornerTest& t, PlayerManager&) {
       auto& f = static_cast<CardTable&>(t);
       EXPECT_EQ(Count("FirePath(Clone)"), 1);  // one at once
       f.Seconds(2.1);
       EXPECT_EQ(Count("FirePath(Clone)"), 2);  // every 2 s
       f.Seconds(1.0);
       EXPECT_EQ(Count("FirePath(Clone)"), 1);  // the first burnt out after 3 s
       // At 4.1 s the patch laid at 2 s still burns, until 5 s, and the one laid at 4 s has joined
       // it.
       f.Seconds(1.0);
       EXPECT_EQ(Count("FirePath(Clone)"), 2);
     }},
    {"FireBallDamageUp",
     [](BattleCornerTest& t, PlayerManager& p) {
       ChainBall& b = *p.Balls()[0];
       EXPECT_FLOAT_EQ(b.model.Damage, 1.f) << "only while thrown";
       b.FireControl();
       EXPECT_FLOAT_EQ(b.model.Damage, 1.5f);
       b.ReturnBall();
       // The recall runs over several frames, and the bonus of 0.5 must be gone once the ball no
       // longer attacks.
       static_cast<CardTable&>(t).Seconds(2);
       EXPECT_FALSE(b.isAttack());
       EXPECT_FLOAT_EQ(b.model.Damage, 1.f);
     }},
    {"BallRebound", [](BattleCornerTest&, PlayerManager& p) { EXPECT_TRUE(p.Balls()[0]->isRebound); }},
    {"BombBall", [](BattleCornerTest&, PlayerManager& p) { EXPECT_TRUE(p.Balls()[0]->isBombBall); }},
    {"NewBall",
     [](BattleCornerTest& t, PlayerManager& p) {
       static_cast<CardTable&>(t).Frame();
       ASSERT_EQ(p.Balls().size(), 2u);
     }},
    {"Defence",
     [](BattleCornerTest& t, PlayerManager& p) {
       auto& f = static_cast<CardTable&>(t);
       GameObject* shield = Child(p, "Defence(Clone)");
       ASSERT_NE(shield, nullptr);
       Vector2 at = shield->transform.position() - p.transform().position();
       EXPECT_NEAR(at.x, 0.5f, 0.01f);  // it set off at once: one frame's turn
       // One frame turns it 100 / 60 = 1.67 degrees, which lifts it by 0.5 * sin(1.67) = 0.015,
       // inside the 0.02 allowed.
       EXPECT_NEAR(at.y, 0, 0.02f);
       f.Seconds(0.9);  // 100 degrees a second, counter-clockwise
       at = shield->transform.position() - p.transform().position();
       EXPECT_NEAR(std::sqrt(at.x * at.x + at.y * at.y), 0.5f, 1e-3f);
       // 54 more frames add 90 degrees to the first frame's 1.67, about 91.7 in all, inside the 3
       // allowed.
       EXPECT_NEAR(AngleOf(at), 90, 3);
       // A missile that meets the shield is gone, and the player is unhurt.
       GameObject& missile = f.Hazard("Missile", "MagicMissle", {5, 5}, true, 0.1f);
       f.Frame();
       engine::Ref<GameObject> m(missile);
       // The shield now stands above the player, so 0.2 higher puts the missile on its outer side,
       // about 0.7 from the player's centre.
       missile.transform.SetPosition(shield->transform.position() + Vector2{0, 0.2f});
       f.Frames(2);
       EXPECT_FALSE(m);
       EXPECT_FLOAT_EQ(p.roleModel->Health, 2);
     }},
    {"Laser",
     [](BattleCornerTest& t, PlayerManager& p) {
       auto& f = static_cast<CardTable&>(t);
       GameObject* beam = Child(p, "Laser(Clone)");
       ASSERT_NE(beam, nullptr);
       Vector2 at = beam->transform.position() - p.transform().position();
       EXPECT_NEAR(at.x, 1, 0.01f);
       // An enemy standing in its sweep (out of the player's reach, and past the first 0.8 s in
       // which nothing hurts a new enemy) is burnt.
       game::EnemyManager& e = f.Enemy("EnemyChain", {-1.5f, 0}, 10);
       f.Frame();
       // Zeroed after a frame, so that speeds set when the enemy starts are overwritten and it
       // stays where it was put.
       e.speed = e.currentSpeed = 0;
       f.Seconds(2.1);  // half a turn brings the beam over it
       EXPECT_LT(e.enemyModel->Health, 10.f);
     }},
    {"FireBullet",
     [](BattleCornerTest& t, PlayerManager&) {
       auto& f = static_cast<CardTable&>(t);
       game::EnemyManager& e = f.Enemy("EnemyChain", {3, 4}, 50);
       f.Frame();
       e.speed = e.currentSpeed = 0;
       // This wait and the next bracket the interval of 2.5 s: no bullet at 2.4 s, one at 2.55 s.
       f.Seconds(2.4);
       EXPECT_EQ(Count("FireBullet(Clone)"), 0);
       f.Seconds(0.15);  // 2.5 s after the card
       ASSERT_EQ(Count("FireBullet(Clone)"), 1);
       auto bullets = engine::FindObjectsOfType<game::PlayerBullet>();
       ASSERT_EQ(bullets.size(), 1u);
       // From the player to {3, 4} is 5 units, so the unit direction is 3/5 and 4/5.
       EXPECT_NEAR(bullets[0]->dir().x, 0.6f, 0.02f) << "aimed at the enemy when fired";
       EXPECT_NEAR(bullets[0]->dir().y, 0.8f, 0.02f);
       f.Seconds(2.5);
       EXPECT_LT(e.enemyModel->Health, 50.f) << "the first bullet hit";
     }},
    {"HitBomb",
     [](BattleCornerTest& t, PlayerManager& p) {
       auto& f = static_cast<CardTable&>(t);
       EXPECT_TRUE(p.isHitBomb);
       game::EnemyManager& e = f.Enemy("EnemyChain", {0.6f, 0}, 50);
       f.Frame();
       e.speed = e.currentSpeed = 0;
       p.TakeDamage(1);
       EXPECT_NE(Child(p, "HitBomb(Clone)"), nullptr) << "a blast at the hurt player";
       f.Frames(3);
       // At most 48 and not exactly 48, so another hit on the enemy, such as the ball's, does not
       // fail the check.
       EXPECT_LE(e.enemyModel->Health, 48.f) << "2 for every enemy in the blast";
     }},
    {"SmallPlayer",
     [](BattleCornerTest&, PlayerManager& p) {
       EXPECT_FLOAT_EQ(p.transform().localScale.x, 0.8f);
       EXPECT_FLOAT_EQ(p.transform().localScale.y, 0.8f);
     }},
    {"CoinDouble",
     [](BattleCornerTest&, PlayerManager&) {
       EXPECT_TRUE(game::GameStateManager::Instance().isHaveCoinDoubleCard);
     }},
    {"BossWeak",
     [](BattleCornerTest&, PlayerManager&) { EXPECT_TRUE(game::GameStateManager::Instance().isBossWeak); }},
    {"HpAdd",
     [](BattleCornerTest&, PlayerManager& p) {
       // The player starts with 2 points, and each use adds one.
       EXPECT_FLOAT_EQ(p.roleModel->Health, 3);
       game::CardEffects::Apply("HpAdd", p);  // it may come again
       EXPECT_FLOAT_EQ(p.roleModel->Health, 4);
     }},
};

TEST_P(CardTable, EachCardChangesWhatItSays) {
  Arena();
  // Created before the card is applied, since the flags of CoinDouble and BossWeak are read
  // through GameStateManager::Instance().
  GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
  PlayerManager& p = Player();
  ASSERT_TRUE(game::CardEffects::Apply(GetParam().id, p)) << "no effect registered";
  GetParam().check(*this, p);
}

// The id becomes the end of the test's name, so ids must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cards, CardTable, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.id); });

// Ties the shipped table to the registry and to kCards. A new card needs three changes together:
// the count of 16, a registration under its id, and a case in kCards.
TEST(CardTableRows, EveryShippedCardHasAnEffect) {
  std::ifstream in(std::filesystem::path(FLAIL_SOURCE_DIR) / "assets/Jsons/Card.json");
  auto rows = nlohmann::json::parse(in);
  ASSERT_EQ(rows.size(), 16u);
  for (const auto& r : rows) EXPECT_NE(game::CardEffects::Find(r["Id"]), nullptr) << r["Id"];
  EXPECT_EQ(std::size(kCards), rows.size()) << "a case for every card";
}

}  // namespace game_cards
}  // namespace playertest

namespace playertest {
namespace {

TEST_F(BattleCornerTest, AReboundBulletHurtsTheFirstEnemyItTouchesByOneAndEndsThere) {
  Arena();
  game::EnemyManager& a = Enemy("EnemyChain", {3, 0}, 10);
  game::EnemyManager& b = Enemy("EnemyChain", {3, 0.1f}, 10);
  Frame();
  a.speed = a.currentSpeed = b.speed = b.currentSpeed = 0;
  engine::GameObject& bullet = Hazard("Bullet", "Untagged", {-5, 5});
  bullet.AddComponent<game::ReboundBullet>();
  engine::Ref<engine::GameObject> ref(bullet);
  Frame();
  bullet.transform.SetPosition({3, 0.05f});  // on both at once
  Frames(2);
  // Either enemy may be the one hit, so the sum is checked: 10 + 10 - 1 = 19.
  EXPECT_FLOAT_EQ(a.enemyModel->Health + b.enemyModel->Health, 19.f) << "one enemy, one point";
  EXPECT_FALSE(ref);

  // A second bullet, which meets no enemy, must also end when it touches an object tagged
  // BulletLimit; it waits 10 units above that object until it is moved there.
  engine::GameObject& stray = Hazard("Stray", "Untagged", {-5, 5});
  stray.AddComponent<game::ReboundBullet>();
  engine::Ref<engine::GameObject> strayRef(stray);
  Hazard("Limit", "BulletLimit", {-5, -5}, false, 1);
  Frame();
  stray.transform.SetPosition({-5, -5});
  Frames(2);
  EXPECT_FALSE(strayRef);
}

}  // namespace
}  // namespace playertest
