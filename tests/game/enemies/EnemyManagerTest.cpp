// SPDX-License-Identifier: MIT
#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyHaveCreate.h"
#include "game/enemies/EnemyHaveReady.h"
#include "tests/game/enemies/EnemiesTestSupport.h"

namespace playertest {
namespace {

using engine::Vector2;

using EnemyBaseTest = EnemyCornerTest;

TEST_F(EnemyBaseTest, ChasesThePlayerAndFacesIt) {
  Arena();
  Target({5, 0});
  game::EnemyManager& e = Enemy("EnemyNormal", {0, 0}, 5);
  Frames(60);  // one second
  EXPECT_NEAR(e.transform().position().x, e.speed, 0.06f);
  EXPECT_NEAR(e.transform().position().y, 0, 1e-4f);
  auto* sr = e.GetComponentInChildren<engine::SpriteRenderer>();
  EXPECT_TRUE(sr->flipX);  // player on the right
  engine::GameObject::Find("Player")->transform.SetPosition({-5, 0});
  Frames(2);
  EXPECT_FALSE(sr->flipX);
}

struct DamageCase {
  float health, damage;
  bool dies;
};
class EnemyDamageTest : public EnemyBaseTest, public ::testing::WithParamInterface<DamageCase> {};

// Exactly 0.1 left lives (and is pushed back); below it the enemy dies with its blood effect.
TEST_P(EnemyDamageTest, DiesOnlyBelowPointOne) {
  Arena();
  Target({-5, 0});
  game::EnemyManager& e = Enemy("EnemyNormal", {0, 0}, GetParam().health);
  Frame();
  std::vector<float> seen;
  e.BossHpEvent.AddListener([&](float d) { seen.push_back(d); });
  engine::Ref<engine::GameObject> obj = &e.gameObject();
  Vector2 before = e.transform().position();
  e.TakeDamage(GetParam().damage);
  EXPECT_EQ(seen, std::vector<float>{GetParam().damage});
  Frame();
  EXPECT_EQ(engine::GameObject::Find("Field/EnemyDeadEffect(Clone)") != nullptr, GetParam().dies);
  Frames(17);  // the 0.3 s of the push
  if (GetParam().dies) {
    EXPECT_FALSE(obj);
  } else {
    ASSERT_TRUE(obj);
    // 8 units/s away for 0.3 s, less the chase that goes on meanwhile (2.6 units/s back).
    EXPECT_GT(e.transform().position().x, before.x + 1.4f);
    EXPECT_LT(e.transform().position().x, before.x + 1.8f);
  }
}
INSTANTIATE_TEST_SUITE_P(Health, EnemyDamageTest,
                         ::testing::Values(DamageCase{1.1f, 1.f, false}, DamageCase{1.f, 0.95f, true},
                                           DamageCase{2.f, 1.f, false}, DamageCase{1.f, 1.f, true}));

struct EdgeCase {
  Vector2 enemy, player;
};
class KnockBackEdgeTest : public EnemyBaseTest, public ::testing::WithParamInterface<EdgeCase> {};

// Knock-back never leaves the arena (x +-10, y +-7), however it is hit at the edge.
TEST_P(KnockBackEdgeTest, NeverPushedOutOfTheArena) {
  Arena();
  Target(GetParam().player);
  game::EnemyManager& e = Enemy("EnemyChain", GetParam().enemy, 100);  // the chained one is pushed by nobody
  Frame();
  // Base knock-back on a kind that normally shrugs it off: call the base routine directly.
  for (int i = 0; i < 4; ++i) {
    e.StartCoroutine(e.IeBeatBack());
    for (int f = 0; f < 25; ++f) {
      Frame();
      Vector2 p = e.transform().position();
      EXPECT_LE(std::fabs(p.x), 10.f + 1e-4f);
      EXPECT_LE(std::fabs(p.y), 7.f + 1e-4f);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Edges, KnockBackEdgeTest,
                         ::testing::Values(EdgeCase{{9.8f, 0}, {5, 0}}, EdgeCase{{-9.9f, 3}, {-4, 3}},
                                           EdgeCase{{0, 6.9f}, {0, 2}}, EdgeCase{{9.7f, -6.8f}, {7, -4}}));

TEST_F(EnemyBaseTest, ChainedEnemyLosesHealthButIsNotPushed) {
  Arena();
  Target({-5, 0});
  game::EnemyManager& e = Enemy("EnemyChain", {0, 0}, 6);
  Frame();
  e.currentSpeed = 0;
  e.TakeDamage(1);
  Frames(30);
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 5.f);
  EXPECT_NEAR(e.transform().position().x, 0.f, 1e-4f);
}

// A kinematic enemy meets a kinematic bullet: 2 health and the bullet is gone, but only after the
// 0.8 s cool-down; within it the bullet survives.
TEST_F(EnemyBaseTest, PlayerBulletRespectsTheCoolDown) {
  Arena();
  Target({-8, 0});
  game::EnemyManager& e = Enemy("EnemyChain", {0, 0}, 10);
  Frame();
  e.speed = e.currentSpeed = 0;
  engine::Ref<engine::GameObject> early = &Hazard("Early", "PlayerBullet", {0, 0});
  Frame();  // cool-down at ~0.03 s
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 10.f);
  EXPECT_TRUE(early);
  early->transform.SetPosition({5, 5});
  Frames(50);  // past 0.8 s
  engine::Ref<engine::GameObject> late = &Hazard("Late", "PlayerBullet", {0, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 8.f);
  EXPECT_FALSE(late);
  EXPECT_LT(e.injuredCd(), 0.1f);
}

// Fire patches (static, no body) respect the cool-down; hit bombs hurt 2 on every contact.
TEST_F(EnemyBaseTest, FireCoolsDownButHitBombsDoNot) {
  Arena();
  Target({-8, 0});
  game::EnemyManager& e = Enemy("EnemyChain", {0, 0}, 20);
  Frame();
  e.speed = e.currentSpeed = 0;
  Frames(60);  // past the cool-down
  Hazard("Patch", "Fire", {0.2f, 0}, /*kinematic=*/false);
  Frame();
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 19.f);
  engine::GameObject& bomb = Hazard("Bomb", "HitBomb", {0, 0.2f});
  Frame();
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 17.f);
  bomb.transform.SetPosition({5, 5});
  Frame();
  bomb.transform.SetPosition({0, 0.2f});
  Frame();
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 15.f);
}

// A ready/attack kind that records when it attacks.
struct ReadyProbe : game::EnemyHaveReady {
  std::vector<double> attacks;
  void Attack() override {
    AttackStart();
    attacks.push_back(engine::Time::time);
    ExitAttack();
  }
};

TEST_F(EnemyBaseTest, ReadyAttackWaitsForTheCoolDownAndTheRange) {
  Arena();
  engine::GameObject& player = Target({8, 0});
  engine::GameObject& go = engine::GameObject::Create("Ready");
  auto& e = go.AddComponent<ReadyProbe>();
  e.enemyModel = std::make_shared<game::EnemyModel>();
  e.enemyModel->Health = 5;
  e.speed = 0;
  Frames(180);  // 3 s: cool-down over, but the player is 8 away
  EXPECT_TRUE(e.attacks.empty());
  player.transform.SetPosition({3, 0});
  Frames(2);
  ASSERT_EQ(e.attacks.size(), 1u);
  Frames(60);  // within the next 2 s: no second attack
  EXPECT_EQ(e.attacks.size(), 1u);
  Frames(70);
  ASSERT_EQ(e.attacks.size(), 2u);
  EXPECT_GT(e.attacks[1] - e.attacks[0], 2.0);
  EXPECT_LT(e.attacks[1] - e.attacks[0], 2.1);
}

TEST_F(EnemyBaseTest, MissileMakerFiresEveryIntervalOfGameTime) {
  Arena();
  Target({8, 0});
  engine::Prefabs::Register("Prefabs/Test/Dart", [](engine::GameObject& root) { root.tag = "MagicMissle"; });
  engine::GameObject& go = engine::GameObject::Create("Maker", &engine::GameObject::Find("Field")->transform);
  auto& e = go.AddComponent<game::EnemyHaveCreate>();
  e.enemyModel = std::make_shared<game::EnemyModel>();
  e.enemyModel->Health = 5;
  e.magicMissile = engine::Prefabs::Get("Prefabs/Test/Dart");
  e.speed = 0;
  Frames(178);
  EXPECT_EQ(Count("MagicMissle"), 0);
  Frames(4);
  EXPECT_EQ(Count("MagicMissle"), 1);
  engine::Time::timeScale = 0;
  Frames(400);
  EXPECT_EQ(Count("MagicMissle"), 1);
  engine::Time::timeScale = 1;
  Frames(181);
  EXPECT_EQ(Count("MagicMissle"), 2);
}

}  // namespace
}  // namespace playertest
