// SPDX-License-Identifier: MIT
#include <vector>

#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "game/player/CommonEffect.h"
#include "game/player/RoleModel.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

using engine::Time;

class PlayerTest : public BattleCornerTest {};

TEST_F(PlayerTest, RoleModelRaisesSignedChangesAndNeverClamps) {
  game::RoleModel m;
  m.Health = 1;
  std::vector<int> seen;
  m.PlayerHpEvent.AddListener([&](int n) { seen.push_back(n); });
  m.DecreaseHealth(1);
  m.DecreaseHealth(1);
  m.HealthChange(2);
  EXPECT_EQ(seen, (std::vector<int>{-1, -1, 2}));
  EXPECT_FLOAT_EQ(m.Health, 1.f);  // went through -1 on the way
}

TEST_F(PlayerTest, StartsWithPreferenceHealthAndOneBallSet) {
  Arena();
  engine::PlayerPrefs::SetInt(game::PrefKeys::PlayerHp, 4);
  game::PlayerManager& p = Player();
  ASSERT_TRUE(p.roleModel);
  EXPECT_FLOAT_EQ(p.roleModel->Health, 4.f);
  ASSERT_EQ(p.Balls().size(), 1u);
  EXPECT_TRUE(p.isAlive);
  EXPECT_FALSE(p.isInjured());
}

// The whole injury: hit, zoom to 4 with slow motion, back to 5, then three seconds of invulnerability.
TEST_F(PlayerTest, InjurySequenceZoomsSlowsAndGuardsForThreeSeconds) {
  Arena();
  game::PlayerManager& p = Player();
  auto* collider = p.GetComponent<engine::CircleCollider2D>();
  Enemy("EnemyNormal", {0.3f, 0}, 10);  // overlapping at once
  Frame();
  EXPECT_FLOAT_EQ(p.roleModel->Health, 1.f);
  EXPECT_TRUE(p.isInjured());
  EXPECT_FALSE(collider->enabled());

  bool sawSlow = false;
  float minLens = 5;
  int n = FramesUntil([&] {
    sawSlow |= Time::timeScale == 0.2f;
    minLens = std::min(minLens, camera->lensOrthoSize);
    return sawSlow && Time::timeScale == 1.f && camera->lensOrthoSize >= 5;
  });
  EXPECT_LT(n, 2000);
  EXPECT_LE(minLens, 4.f);
  EXPECT_GT(minLens, 3.8f);  // stops at or a little below 4
  // Still guarded: the enemy is on top of the player but nothing more is lost.
  EXPECT_FLOAT_EQ(p.roleModel->Health, 1.f);
  EXPECT_FALSE(collider->enabled());

  // 3 s of game time later the collider is back.
  FramesUntil([&] { return collider->enabled(); }, 400);
  EXPECT_TRUE(collider->enabled());
  EXPECT_FALSE(p.isInjured());
  EXPECT_TRUE(p.isAlive);
}

TEST_F(PlayerTest, SecondHitFromTwoEndsInDeathOnlyAfterTheZoom) {
  Arena();
  game::PlayerManager& p = Player();
  p.roleModel->Health = 1;
  Enemy("EnemyNormal", {0.3f, 0}, 10);
  Frame();
  EXPECT_FLOAT_EQ(p.roleModel->Health, 0.f);
  EXPECT_TRUE(p.isAlive);  // the death test waits for the end of the injury routine
  FramesUntil([&] { return !p.isAlive; });
  EXPECT_FALSE(p.isAlive);
  EXPECT_GE(camera->lensOrthoSize, 5.f);  // zoomed back out first
  Frames(300);                            // and the collider never comes back
  EXPECT_FALSE(p.GetComponent<engine::CircleCollider2D>()->enabled());
}

struct HitsCase {
  float start;
  int hitsToDie;
};
class PlayerHitsTest : public BattleCornerTest, public ::testing::WithParamInterface<HitsCase> {};

// 0.1 left is alive; a fractional start from equipment buys one more hit.
TEST_P(PlayerHitsTest, DiesAtTheExpectedHit) {
  Arena();
  game::PlayerManager& p = Player();
  p.roleModel->Health = GetParam().start;
  int hits = 0;
  while (p.isAlive && hits < 10) {
    p.TakeDamage(1);
    ++hits;
    // Let the injury routine finish (or end in death) before the next hit.
    FramesUntil([&] { return !p.isAlive || p.GetComponent<engine::CircleCollider2D>()->enabled(); });
  }
  EXPECT_EQ(hits, GetParam().hitsToDie);
}
INSTANTIATE_TEST_SUITE_P(StartHealth, PlayerHitsTest,
                         ::testing::Values(HitsCase{2.f, 2}, HitsCase{2.3f, 3}, HitsCase{1.1f, 2},
                                           HitsCase{3.f, 3}));

// An enemy and a missile arriving in the same step cost one health, not two.
TEST_F(PlayerTest, EnemyAndMissileInOneStepCostOneHealth) {
  Arena();
  game::PlayerManager& p = Player();
  Enemy("EnemyNormal", {0.2f, 0}, 10);
  Hazard("Missile", "MagicMissle", {-0.2f, 0});
  Frame();
  EXPECT_FLOAT_EQ(p.roleModel->Health, 1.f);
}

TEST_F(PlayerTest, RevivalFromZeroGivesTwoAndGuardsThreeSeconds) {
  Arena();
  game::PlayerManager& p = Player();
  std::vector<int> events;
  p.roleModel->PlayerHpEvent.AddListener([&](int n) { events.push_back(n); });
  p.roleModel->Health = 1;
  p.TakeDamage(1);
  FramesUntil([&] { return !p.isAlive; });
  ASSERT_FALSE(p.isAlive);
  Time::timeScale = 1;
  p.Restart();
  EXPECT_TRUE(p.isAlive);
  EXPECT_TRUE(p.isInjured());
  EXPECT_FLOAT_EQ(p.roleModel->Health, 2.f);
  EXPECT_EQ(events, (std::vector<int>{-1, 2}));
  auto* collider = p.GetComponent<engine::CircleCollider2D>();
  EXPECT_FALSE(collider->enabled());
  Frames(170);  // under 3 s
  EXPECT_FALSE(collider->enabled());
  Frames(20);
  EXPECT_TRUE(collider->enabled());
  EXPECT_FALSE(p.isInjured());
}

TEST_F(PlayerTest, BlinksAtThirtyPercentAndEndsOpaque) {
  Arena();
  game::PlayerManager& p = Player();
  auto* sr = p.GetComponent<engine::SpriteRenderer>();
  p.TakeDamage(1);
  bool dim = false;
  FramesUntil([&] {
    dim |= sr->color.a == 0.3f;
    return p.GetComponent<engine::CircleCollider2D>()->enabled();
  });
  EXPECT_TRUE(dim);
  EXPECT_EQ(sr->color, engine::Color::White());
}

// A damaging effect runs the full injury; touching the player again while its collider is off does nothing.
TEST_F(PlayerTest, CommonEffectHurtsOnceThroughTheCollider) {
  Arena();
  game::PlayerManager& p = Player();
  engine::GameObject& blast = Hazard("Blast", "Untagged", {5, 5});
  blast.AddComponent<game::CommonEffect>();
  Frame();
  blast.transform.SetPosition({0.1f, 0});
  Frame();
  EXPECT_FLOAT_EQ(p.roleModel->Health, 1.f);
  blast.transform.SetPosition({5, 5});
  Frames(2);
  blast.transform.SetPosition({0.1f, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(p.roleModel->Health, 1.f);
}

TEST_F(PlayerTest, SkinSetUsesTheLastWornCharacterSkin) {
  Arena();
  auto& skins = game::SkinDataContainer::Instance().DataSavesDic;
  skins.Set("22", {std::string("22"), true, 2});
  skins.Set("23", {std::string("23"), false, 2});
  game::PlayerManager& p = Player();
  auto* anim = p.GetComponent<engine::Animator>();
  ASSERT_TRUE(anim->controller());
  EXPECT_EQ(anim->controller()->name, "PlayerSkin22");
}

// A skin file of {} or one naming skins the game does not have still shows a character: the
// starting skin's look, without a missing-resource line on every battle; the file stays as it is.
class UnwornSkinTest : public PlayerTest,
                       public ::testing::WithParamInterface<std::vector<game::SkinDataSave>> {};

TEST_P(UnwornSkinTest, WearsTheStartingLook) {
  auto& skins = game::SkinDataContainer::Instance().DataSavesDic;
  skins.clear();
  for (const auto& r : GetParam()) skins.Set(*r.Id, r);
  engine::Debug::Capture cap;
  Arena();
  game::PlayerManager& p = Player();
  auto* anim = p.GetComponent<engine::Animator>();
  ASSERT_TRUE(anim->controller());
  EXPECT_EQ(anim->controller()->name, "PlayerSkin21");
  EXPECT_FALSE(cap.Contains("missing Anim/PlayerSkin"));
  EXPECT_EQ(skins.size(), GetParam().size());
}

INSTANTIATE_TEST_SUITE_P(Files, UnwornSkinTest,
                         ::testing::Values(std::vector<game::SkinDataSave>{},
                                           std::vector<game::SkinDataSave>{{std::string("99"), true, 2}},
                                           std::vector<game::SkinDataSave>{{std::string("22"), false, 2},
                                                                           {std::string("11"), true, 1}}));

// The ball skin in use dresses every ball: its sprite and its glow.
TEST_F(PlayerTest, TheBallWearsTheBallSkinInUse) {
  Arena();
  auto& skins = game::SkinDataContainer::Instance().DataSavesDic;
  skins.Set("11", {std::string("11"), false, 1});
  skins.Set("14", {std::string("14"), true, 1});
  game::PlayerManager& p = Player();
  ASSERT_FALSE(p.Balls().empty());
  game::ChainBall& ball = *p.Balls()[0];
  auto* sr = ball.GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sr && sr->sprite);
  EXPECT_EQ(sr->sprite->path, "Art/Player/14");
  engine::Transform* glow = ball.transform().Find("BallEffect14");  // "Prefabs/BallEffect/14"
  EXPECT_NE(glow, nullptr);
}

}  // namespace
}  // namespace playertest
