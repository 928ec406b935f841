// SPDX-License-Identifier: MIT
#include <cmath>

#include "engine/rope/RopeAttachment.h"
#include "game/battle/MissileManager.h"
#include "game/enemies/EnemyMissileBase.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

class ChainBallTest : public BattleCornerTest {
 protected:
  static bool FarAttached(game::ChainBall& b) { return b.rope->attachments().at(1)->enabled(); }
  static engine::Vector2 BallPos(game::ChainBall& b) { return b.transform().position(); }
};

TEST_F(ChainBallTest, NewBallTakesPreferenceDamageAndSize) {
  Arena();
  engine::PlayerPrefs::SetFloat(game::PrefKeys::PlayerDamage, 1.4f);
  game::PlayerManager& p = Player();
  game::ChainBall& b = *p.Balls().at(0);
  EXPECT_FLOAT_EQ(b.model.Damage, 1.4f);
  EXPECT_FLOAT_EQ(b.model.BallSize, 1.f);
  EXPECT_EQ(b.model.Num, 1);
  EXPECT_TRUE(b.cardStateDic.empty());
  EXPECT_TRUE(FarAttached(b));
  EXPECT_EQ(b.rope->attachments().at(0)->target(), &p.transform());
}

TEST_F(ChainBallTest, DamageEquipmentAddsPointThreeToEveryBall) {
  Arena();
  engine::PlayerPrefs::SetString(game::PrefKeys::UseEquipId, "Spike1");
  game::PlayerManager& p = Player();
  p.CreateNewBall();
  Frame();
  ASSERT_EQ(p.Balls().size(), 2u);
  for (game::ChainBall* b : p.Balls()) EXPECT_FLOAT_EQ(b->model.Damage, 1.3f);
}

// Cards taken on the first ball reach a ball made later by "NewBall".
TEST_F(ChainBallTest, SecondSetReceivesTheFirstSetsCards) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& first = *p.Balls().at(0);
  first.ChangeBallSize();
  first.ChainBallDamageUp();
  first.BallRebound();
  first.CardFireBallDamageUp();
  EXPECT_FLOAT_EQ(first.transform().localScale.x, 1.6f);
  p.CreateNewBall();
  Frame();
  game::ChainBall& second = *p.Balls().at(1);
  EXPECT_FLOAT_EQ(second.model.BallSize, 1.6f);
  EXPECT_FLOAT_EQ(second.transform().localScale.x, 1.6f);
  EXPECT_FLOAT_EQ(second.model.Damage, 1.3f);
  EXPECT_TRUE(second.isRebound);
  EXPECT_TRUE(second.isHaveCardChainBallDamageUp);
  EXPECT_FALSE(second.isBombBall);
  EXPECT_EQ(second.cardStateDic.size(), 4u);
  EXPECT_TRUE(second.cardStateDic.ContainsKey("BallBigger"));
}

TEST_F(ChainBallTest, ChainAddLengthensTheRopeByPointSix) {
  Arena();
  game::ChainBall& b = *Player().Balls().at(0);
  float before = b.rope->restLength;
  b.ChainAdd();
  EXPECT_NEAR(b.rope->restLength, before + 0.6f, 1e-4f);
  EXPECT_TRUE(b.cardStateDic.ContainsKey("ChainAdd"));
}

// The swing's speed carries into the throw; the chain lets go.
TEST_F(ChainBallTest, ThrowReleasesTheChainAndKeepsTheSwingSpeed) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& b = *p.Balls().at(0);
  auto* actor = p.GetComponent<game::ActorController>();
  actor->moveDir = {1, 0};
  Frames(40);
  auto* body = b.GetComponent<engine::Rigidbody2D>();
  engine::Vector2 v = body->velocity();
  ASSERT_GT(v.Magnitude(), 1.f);  // dragged along
  b.FireControl();
  EXPECT_TRUE(b.isAttack());
  EXPECT_FALSE(FarAttached(b));
  EXPECT_FLOAT_EQ(body->gravityScale, 1.f);
  EXPECT_NEAR(body->velocity().x, v.x, 1e-4f);
  EXPECT_NEAR(body->velocity().y, v.y, 1e-4f);
  actor->moveDir = {};
  engine::Vector2 at = BallPos(b);
  Frames(10);
  EXPECT_GT(engine::Vector2::Distance(BallPos(b), at), 0.2f);  // flies on by itself
}

// Recall from afar: each frame closes 5 x dt of the distance, then it snaps onto the chain at 3 units.
TEST_F(ChainBallTest, RecallApproachesAndReattachesWithinThreeUnits) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& b = *p.Balls().at(0);
  b.FireControl();
  b.GetComponent<engine::Rigidbody2D>()->SetPosition({9, 6});
  Frame();
  float d0 = engine::Vector2::Distance(BallPos(b), p.transform().position());
  b.FireControl();  // recall
  EXPECT_FLOAT_EQ(b.GetComponent<engine::Rigidbody2D>()->gravityScale, 0.f);
  std::vector<float> seen{d0};  // distance after each frame while the recall runs
  int frames = 0;
  while (b.isAttack() && frames < 600) {
    Frame();
    ++frames;
    seen.push_back(engine::Vector2::Distance(BallPos(b), p.transform().position()));
  }
  EXPECT_FALSE(b.isAttack());
  EXPECT_TRUE(FarAttached(b));
  ASSERT_GE(seen.size(), 3u);
  // It snapped on in the frame after it first came within 3 units, and not before.
  EXPECT_LE(seen[seen.size() - 2], 3.f);
  EXPECT_GT(seen[seen.size() - 3], 3.f);
  for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]);
  // Exponential: from ~10.8 units at 5/60 of the way per frame, roughly 15 frames.
  EXPECT_GT(frames, 8);
  EXPECT_LT(frames, 30);
}

// The thrown bonus is added once and removed once, also with two recall presses in flight.
TEST_F(ChainBallTest, FireBonusAddedOnceAndRemovedOnce) {
  Arena();
  game::ChainBall& b = *Player().Balls().at(0);
  b.CardFireBallDamageUp();
  float base = b.model.Damage;
  b.FireControl();
  EXPECT_FLOAT_EQ(b.model.Damage, base + 0.5f);
  b.GetComponent<engine::Rigidbody2D>()->SetPosition({9, 6});
  Frame();
  b.FireControl();
  b.FireControl();  // a second recall routine
  EXPECT_FLOAT_EQ(b.model.Damage, base + 0.5f);
  FramesUntil([&] { return !b.isAttack(); });
  Frames(3);
  EXPECT_FLOAT_EQ(b.model.Damage, base);
  EXPECT_FALSE(b.isCardFireDamageUp());
}

TEST_F(ChainBallTest, CreateNewBallRecallsAThrownBall) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& b = *p.Balls().at(0);
  b.FireControl();
  b.GetComponent<engine::Rigidbody2D>()->SetPosition({8, 0});
  Frame();
  p.CreateNewBall();
  FramesUntil([&] { return !b.isAttack(); }, 300);
  EXPECT_FALSE(b.isAttack());
  EXPECT_TRUE(FarAttached(b));
}

// The ball hurts an enemy on every new contact; a bomb ball explodes only while thrown.
TEST_F(ChainBallTest, HitsEnemiesAndBombsOnlyWhenThrown) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& b = *p.Balls().at(0);
  b.BombBall();
  auto bombs = [] {
    int n = 0;
    for (auto* go : engine::GameObject::FindGameObjectsWithTag("HitBomb")) n += go->activeInHierarchy();
    return n;
  };
  game::EnemyManager& e = Enemy("EnemyChain", {7, 5}, 50);  // never pushed away
  Frame();
  e.speed = e.currentSpeed = 0;
  auto* body = b.GetComponent<engine::Rigidbody2D>();
  body->SetPosition(e.transform().position());
  Frame();
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 49.f);
  EXPECT_EQ(bombs(), 0);

  b.FireControl();
  body->SetPosition({0, -5});
  body->SetVelocity({});
  Frame();
  body->SetPosition(e.transform().position());
  Frame();
  EXPECT_FLOAT_EQ(e.enemyModel->Health, 48.f);
  EXPECT_EQ(bombs(), 1);
}

// A real aimed missile meeting the ball: gone without the rebound card; turned round, re-tagged as
// a player bullet and out of the in-flight count with it.
TEST_F(ChainBallTest, BallEndsAMissileOrSendsItBackWithTheRebound) {
  Arena();
  auto& counter = engine::GameObject::Create("Missiles").AddComponent<game::MissileManager>();
  game::ChainBall& b = *Player().Balls().at(0);
  auto fire = [&](engine::Vector2 from) {
    engine::GameObject& m = engine::Instantiate(engine::Prefabs::Get("Prefabs/Missile/MagicMissile"), from);
    auto* missile = m.GetComponent<game::EnemyMissileBase>();
    missile->Init();
    return missile;
  };
  engine::Ref<engine::GameObject> first = &fire({6, 6})->gameObject();
  EXPECT_EQ(counter.missileNum, 1);
  Frame();
  first->transform.SetPosition(b.transform().position());
  Frame();
  EXPECT_FALSE(first);
  EXPECT_EQ(counter.missileNum, 0);

  b.BallRebound();
  game::EnemyMissileBase* second = fire({6, 6});
  engine::Ref<engine::GameObject> obj = &second->gameObject();
  engine::Vector2 aim = second->dir();
  Frame();
  obj->transform.SetPosition(b.transform().position());
  Frame();
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->tag, "PlayerBullet");
  EXPECT_NEAR(second->dir().x, -aim.x, 1e-5f);
  EXPECT_NEAR(second->dir().y, -aim.y, 1e-5f);
  EXPECT_EQ(counter.missileNum, 0);
  engine::Destroy(*obj);
  Frame();
  EXPECT_EQ(counter.missileNum, 0);  // it left the count once, at the rebound
}

}  // namespace
}  // namespace playertest
