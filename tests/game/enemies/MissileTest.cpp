// SPDX-License-Identifier: MIT
// Enemy missiles: aim, flight, the in-flight count, the bomb's fuse and blast, lane bullets.
#include "engine/core/Prefabs.h"
#include "game/battle/MissileManager.h"
#include "game/enemies/BombBullet.h"
#include "game/enemies/BossMissile.h"
#include "game/enemies/EnemyMissileBase.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

using engine::GameObject;
using engine::Vector2;

class MissileTest : public BattleCornerTest {
 protected:
  void SetUp() override {
    BattleCornerTest::SetUp();
    Arena();
    counter = &GameObject::Create("Missiles").AddComponent<game::MissileManager>();
  }
  // A missile from its template at `at`, started as an enemy would start it.
  game::EnemyMissileBase& Fire(const char* kind, Vector2 at, bool init = true) {
    GameObject& m = engine::Instantiate(engine::Prefabs::Get(std::string("Prefabs/Missile/") + kind), at,
                                        &GameObject::Find("Field")->transform);
    auto* missile = m.GetComponent<game::EnemyMissileBase>();
    if (init) missile->Init();
    return *missile;
  }
  GameObject& Limit(Vector2 at) {
    GameObject& l = GameObject::Create("Limit");
    l.tag = "BulletLimit";
    l.transform.SetPosition(at);
    auto& box = l.AddComponent<engine::BoxCollider2D>();
    box.size = {2, 60};
    box.isTrigger = true;
    return l;
  }
  game::MissileManager* counter = nullptr;
};

TEST_F(MissileTest, AimedMissileFliesStraightThroughWhereThePlayerStoodUntilTheLimit) {
  GameObject& player = GameObject::Create("Player");
  player.transform.SetPosition({0, 3});
  Limit({12, 0});
  game::EnemyMissileBase& m = Fire("CannonBall", {-4, 0});
  engine::Ref<GameObject> obj = &m.gameObject();
  EXPECT_EQ(counter->missileNum, 1);
  EXPECT_NEAR(m.dir().x, 0.8f, 1e-5f);
  EXPECT_NEAR(m.dir().y, 0.6f, 1e-5f);
  EXPECT_NEAR(obj->transform.rotation(), 36.87f, 0.01f);
  player.transform.SetPosition({-8, -8});  // it does not follow
  Frames(60);                              // 5 units a second
  EXPECT_NEAR(obj->transform.position().x, -4 + 0.8f * 5 * (50 * 0.02f), 0.2f);
  FramesUntil([&] { return !obj; }, 60 * 6);
  EXPECT_FALSE(obj);
  EXPECT_EQ(counter->missileNum, 0);
}

TEST_F(MissileTest, MissileMadeOnThePlayerHasNoDirectionAndStays) {
  GameObject::Create("Player").transform.SetPosition({2, 2});
  game::EnemyMissileBase& m = Fire("MagicMissile", {2, 2});
  EXPECT_FLOAT_EQ(m.dir().x, 0);
  EXPECT_FLOAT_EQ(m.dir().y, 0);
  Frames(30);
  EXPECT_NEAR(Vector2::Distance(m.transform().position(), {2, 2}), 0, 1e-5f);
}

// A lane bullet is never counted, flies left, and a hit on the player does not stop it.
TEST_F(MissileTest, LaneBulletFliesLeftUncountedAndSurvivesThePlayer) {
  game::PlayerManager& player = Player({0, 0});
  game::EnemyMissileBase& b = Fire("BossBullet", {4, 0}, /*init=*/false);
  engine::Ref<GameObject> obj = &b.gameObject();
  EXPECT_EQ(counter->missileNum, 0);
  FramesUntil([&] { return player.roleModel->Health < 2; }, 60);
  EXPECT_FLOAT_EQ(player.roleModel->Health, 1);
  ASSERT_TRUE(obj);
  Frames(30);
  EXPECT_LT(obj->transform.position().x, -1);
  engine::Destroy(*obj);
  Frame();
  EXPECT_EQ(counter->missileNum, 0);  // its end takes nothing off the count
}

// The fuse is three seconds of game time; the pause stops it.
TEST_F(MissileTest, BombExplodesThreeGameSecondsAfterItIsDropped) {
  GameObject::Create("Player").transform.SetPosition({8, 6});
  engine::Ref<GameObject> bomb = &Fire("BombBullet", {-5, 0}).gameObject();
  EXPECT_EQ(counter->missileNum, 1);
  Frames(60);
  engine::Time::timeScale = 0;
  Frames(300);
  engine::Time::timeScale = 1;
  Frames(117);  // 2.95 s of game time
  EXPECT_TRUE(bomb);
  FramesUntil([&] { return !bomb; }, 10);
  EXPECT_FALSE(bomb);
  EXPECT_NE(GameObject::Find("Field/BombEffect(Clone)"), nullptr);
  EXPECT_EQ(counter->missileNum, 0);
}

// The blast hurts the player it reaches, once: the hurt player's collider is off meanwhile.
TEST_F(MissileTest, BombBlastHurtsThePlayerOnce) {
  game::PlayerManager& player = Player({0, 0});
  // Beside the player: the bomb itself does not touch it, its blast does.
  engine::Ref<GameObject> bomb = &Fire("BombBullet", {0.85f, 0}).gameObject();
  Frames(175);
  EXPECT_TRUE(bomb);
  EXPECT_FLOAT_EQ(player.roleModel->Health, 2);
  FramesUntil([&] { return !bomb; }, 20);
  Frames(60);
  EXPECT_FLOAT_EQ(player.roleModel->Health, 1);
  // A second blast on the still invulnerable player: nothing.
  Fire("BombBullet", {0.85f, 0});
  Frames(200);
  EXPECT_FLOAT_EQ(player.roleModel->Health, 1);
}

// Turned back by the ball: out of the count once, flying the other way, harmless to the player.
TEST_F(MissileTest, ReboundMissileLeavesTheCountOnceAndSparesThePlayer) {
  game::PlayerManager& player = Player({0, 0});
  game::EnemyMissileBase& m = Fire("CannonBall", {-3, 0});
  m.Rebound();
  EXPECT_EQ(counter->missileNum, 0);
  EXPECT_EQ(m.gameObject().tag, "PlayerBullet");
  EXPECT_NEAR(m.dir().x, -1, 1e-5f);
  m.transform().SetPosition({0, 0});
  Frames(5);
  EXPECT_FLOAT_EQ(player.roleModel->Health, 2);
  engine::Destroy(m.gameObject());
  Frame();
  EXPECT_EQ(counter->missileNum, 0);
}

}  // namespace
}  // namespace playertest
