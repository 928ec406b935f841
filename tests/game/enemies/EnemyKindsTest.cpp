// SPDX-License-Identifier: MIT
// The regular kinds on the game clock: wind-up, active phase and cool-down of the ready/attack
// kinds, the cadence of the timer kinds, the roll, and the spark that swings round a fixed point.
#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyChainAutoMove.h"
#include "game/enemies/EnemyHaveCreate.h"
#include "game/enemies/EnemyHaveReady.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/enemies/EnemyRotate.h"
#include "game/enemies/EnemyShoot.h"
#include "tests/game/enemies/EnemiesTestSupport.h"

namespace playertest {
namespace {

using engine::Vector2;

class EnemyKindsTest : public EnemyCornerTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;
};

// What one attack of a ready/attack kind looks like on the game clock.
struct ReadyCase {
  const char* kind;
  double windUp;  // wind-up pose until the active phase
  double active;  // active phase until the exit
  int missiles;   // thrown during the active phase
};
class ReadyKindTest : public EnemyKindsTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyKindTest, WindsUpAttacksAndCoolsDownOnTheGameClock) {
  const ReadyCase c = GetParam();
  Arena();
  engine::GameObject& player = Target({-3, 0});
  auto& e = dynamic_cast<game::EnemyHaveReady&>(Enemy(c.kind, {-6, 0}, 50));
  Frame();
  // Standing still, so every attack starts from a known place and aims the same way.
  e.speed = e.currentSpeed = 0;
  auto* look = e.GetComponentInChildren<engine::SpriteRenderer>();
  double began = -1, active = -1, exited = -1, next = -1;
  Vector2 atWindUp;
  int missilesAtExit = -1;
  for (int f = 0; f < 60 * 12 && next < 0; ++f) {
    Frame();
    double t = engine::Time::time;
    if (began < 0 && e.isAttack) {
      began = t;
      atWindUp = e.transform().position();
      EXPECT_EQ(look->sprite, e.attackStartSprite);
      EXPECT_FLOAT_EQ(e.currentSpeed, 0);
    } else if (began >= 0 && active < 0 && look->sprite == e.attackSprite) {
      active = t;
    } else if (active >= 0 && exited < 0 && !e.isAttack) {
      exited = t;
      missilesAtExit = Count("MagicMissle");
      EXPECT_FLOAT_EQ(e.currentSpeed, e.speed);
      player.transform.SetPosition(e.transform().position() + Vector2{-3, 0});
    } else if (exited >= 0 && e.isAttack) {
      next = t;
    }
    // Nothing moves the enemy while it winds up.
    if (began >= 0 && active < 0) {
      EXPECT_NEAR(Vector2::Distance(e.transform().position(), atWindUp), 0, 1e-4f);
    }
  }
  ASSERT_GE(next, 0) << c.kind;
  EXPECT_GT(began, 2.0);  // the first attack waits the 2 s cool-down from start-up
  EXPECT_NEAR(active - began, c.windUp, 2 * kFrame) << c.kind;
  EXPECT_NEAR(exited - active, c.active, 3 * kFrame) << c.kind;
  EXPECT_NEAR(next - exited, e.attackCdTime, 3 * kFrame) << c.kind;
  EXPECT_EQ(missilesAtExit, c.missiles) << c.kind;
}

// Sprints: 10 units at 11 per second; the double one 5 + 5 units at 10 with 0.5 s between. The
// darts: three throws 0.2 s apart, the exit 0.2 s after the last.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadyKindTest,
                         ::testing::Values(ReadyCase{"EnemySprint", 1.5, 10.0 / 11, 0},
                                           ReadyCase{"EnemySprintDouble", 1.5, 0.5 + 0.5 + 0.5, 0},
                                           ReadyCase{"EnemyDarts", 1.0, 0.6, 3}));

TEST_F(EnemyKindsTest, SprintGoesTenUnitsWithAWideColliderAndGivesItBack) {
  Arena();
  Target({-3, 0});
  auto& e = dynamic_cast<game::EnemyHaveReady&>(Enemy("EnemySprint", {-6, 0}, 50));
  auto* box = e.GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  Frame();
  e.speed = e.currentSpeed = 0;
  FramesUntil([&] { return e.isAttack; });
  Vector2 start = e.transform().position();
  FramesUntil([&] { return box->size.x > 2; });
  EXPECT_FLOAT_EQ(box->size.y, 1);
  EXPECT_NE(e.transform().Find("EnemyMove(Clone)"), nullptr);
  FramesUntil([&] { return !e.isAttack; });
  EXPECT_NEAR(Vector2::Distance(e.transform().position(), start), 10, 0.25f);
  Frame();
  EXPECT_FLOAT_EQ(box->size.x, 1);
  EXPECT_EQ(e.transform().Find("EnemyMove(Clone)"), nullptr);
}

// The second sprint of the double sprinter aims at where the player stands after the pause.
TEST_F(EnemyKindsTest, SecondSprintAimsAtThePlayerAfterThePause) {
  Arena();
  engine::GameObject& player = Target({-3, 0});
  auto& e = dynamic_cast<game::EnemyHaveReady&>(Enemy("EnemySprintDouble", {-6, 0}, 50));
  auto* box = e.GetComponent<engine::BoxCollider2D>();
  Frame();
  e.speed = e.currentSpeed = 0;
  FramesUntil([&] { return e.isAttack; });
  Vector2 start = e.transform().position();
  // The first sprint keeps the collider; the second widens it. Arrival is within 0.2 of the end.
  FramesUntil([&] { return Vector2::Distance(e.transform().position(), start) > 4.75f; });
  EXPECT_FLOAT_EQ(box->size.x, 1);
  Vector2 mid = e.transform().position();
  player.transform.SetPosition({mid.x, 4});
  FramesUntil([&] { return box->size.x > 2 || !e.isAttack; });
  FramesUntil([&] { return !e.isAttack; });
  Vector2 end = e.transform().position();
  EXPECT_NEAR(Vector2::Distance(end, mid), 5, 0.25f);
  EXPECT_GT(end.y - mid.y, 4.5f);  // straight up, at the moved player
}

TEST_F(EnemyKindsTest, DartsAreAimedAtThePlayerWhereItStandsAtEachThrow) {
  Arena();
  engine::GameObject& player = Target({-3, 0});
  auto& e = dynamic_cast<game::EnemyHaveReady&>(Enemy("EnemyDarts", {-6, 0}, 50));
  Frame();
  e.speed = e.currentSpeed = 0;
  FramesUntil([&] { return Count("MagicMissle") == 1; });
  player.transform.SetPosition({-6, 4});
  FramesUntil([&] { return Count("MagicMissle") == 2; });
  std::vector<Vector2> dirs;
  for (auto* m : engine::FindObjectsOfType<game::EnemyMissileBase>()) dirs.push_back(m->dir());
  ASSERT_EQ(dirs.size(), 2u);
  EXPECT_NEAR(dirs[0].x, 1, 0.01f);  // at the player on the right
  EXPECT_NEAR(dirs[1].y, 1, 0.05f);  // then above
  (void)e;
}

// Timer kinds: the first missile one interval after start-up, then one each interval.
struct TimerCase {
  const char* kind;
  double interval;
  const char* tag;
};
class TimerKindTest : public EnemyKindsTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerKindTest, FiresFirstOneIntervalAfterStartThenEveryInterval) {
  const TimerCase c = GetParam();
  Arena();
  Target({9, 6});
  Enemy(c.kind, {-8, -6}, 500);
  std::vector<double> shots;
  int before = 0;  // bombs go off as new ones come: a shot is a frame with more than the last
  for (int f = 0; f < static_cast<int>(60 * (3 * c.interval + 0.5)); ++f) {
    Frame();
    int n = 0;
    for (auto* m : engine::FindObjectsOfType<game::EnemyMissileBase>()) n += m->gameObject().tag == c.tag;
    if (n > before) shots.push_back(engine::Time::time);
    before = n;
  }
  ASSERT_EQ(shots.size(), 3u) << c.kind;
  EXPECT_NEAR(shots[0], c.interval, 2 * kFrame) << c.kind;
  EXPECT_NEAR(shots[1] - shots[0], c.interval, 2 * kFrame) << c.kind;
  EXPECT_NEAR(shots[2] - shots[1], c.interval, 2 * kFrame) << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimerKindTest,
                         ::testing::Values(TimerCase{"EnemyBomb", 3, "MagicMissle"},
                                           TimerCase{"EnemyShoot", 2, "MagicMissle"},
                                           TimerCase{"BossStrongGun", 2, "MagicMissle"}));

// The shooter's own numbers win over the template's.
TEST_F(EnemyKindsTest, ShooterWalksAtTwoAndFiresEveryTwoWhateverItsTemplateSays) {
  Arena();
  Target({9, 0});
  auto& e = dynamic_cast<game::EnemyShoot&>(Enemy("EnemyShoot", {-8, 0}, 50));
  e.speed = 3;
  e.cd = 3;
  Frames(60);
  EXPECT_NEAR(e.transform().position().x, -6, 0.1f);
  Frames(62);
  EXPECT_EQ(Count("MagicMissle"), 1);
}

TEST_F(EnemyKindsTest, RollerWindsUpThenRollsEightPastItsStartTowardWhereThePlayerWas) {
  Arena();
  engine::GameObject& player = Target({0, 0});
  auto& e = dynamic_cast<game::EnemyRotate&>(Enemy("EnemyRotate", {-5, 0}, 50));
  Frame();
  e.speed = e.currentSpeed = 0;  // the chase goes on in a battle; here the roll alone moves it
  auto* anim = e.GetComponentInChildren<engine::Animator>();
  FramesUntil([&] { return e.isAttack(); });
  double began = engine::Time::time;
  EXPECT_GT(began, 2.0);
  EXPECT_FALSE(anim->enabled());
  Vector2 start = e.transform().position();
  // The player steps away: the roll still goes for where it stood.
  player.transform.SetPosition({0, 6.5f});
  FramesUntil([&] { return anim->enabled(); });
  EXPECT_NEAR(engine::Time::time - began, 1.5, 2 * kFrame);
  EXPECT_TRUE(anim->GetBool("Attack"));
  Vector2 target = e.targetPos();
  EXPECT_NEAR(target.x, start.x + 8, 0.3f);
  EXPECT_NEAR(target.y, start.y, 0.3f);
  FramesUntil([&] { return !e.isAttack(); }, 60 * 8);
  EXPECT_FALSE(e.isAttack());
  EXPECT_LT(Vector2::Distance(e.transform().position(), target), 0.2f);
  EXPECT_FALSE(anim->GetBool("Attack"));
}

// A roll aimed past the arena's wall (bounds x +-10) ends at the wall, as on arrival.
TEST_F(EnemyKindsTest, ARollAimedPastTheArenaEndsAtItsEdge) {
  Arena();
  Target({9, 0});
  auto& e = dynamic_cast<game::EnemyRotate&>(Enemy("EnemyRotate", {6, 0}, 50));
  Frame();
  e.speed = e.currentSpeed = 0;
  FramesUntil([&] { return e.isAttack(); });
  FramesUntil([&] { return !e.isAttack(); }, 60 * 8);
  EXPECT_FALSE(e.isAttack()) << "the roll never ended";
  EXPECT_GT(e.targetPos().x, 10) << "the roll was aimed past the wall";
  EXPECT_NEAR(e.transform().position().x, 10, 1e-4f);
  EXPECT_FALSE(e.GetComponentInChildren<engine::Animator>()->GetBool("Attack"));
}

// The swing goes round the point fixed at start-up, 400 degrees a second counter-clockwise.
TEST_F(EnemyKindsTest, AutoMoveSwingsRoundAFixedPointAndTurnsWithIt) {
  engine::GameObject& go = engine::GameObject::Create("Spark");
  go.transform.SetPosition({3, 2});
  auto& m = go.AddComponent<game::EnemyChainAutoMove>();
  Frame();  // starts; the centre is (2, 2)
  EXPECT_NEAR(m.targetTrans.x, 2, 1e-5f);
  auto angleOf = [&] {
    Vector2 p = go.transform.position();
    return std::atan2(p.y - 2, p.x - 2) * engine::Mathf::Rad2Deg;
  };
  float rot0 = go.transform.rotation(), a0 = angleOf();
  double t0 = engine::Time::time;
  Frames(12);
  float swept = std::fmod(static_cast<float>((engine::Time::time - t0) * 400), 360.f);
  EXPECT_NEAR(Vector2::Distance(go.transform.position(), {2, 2}), 1, 1e-3f);
  EXPECT_NEAR(std::fmod(angleOf() - a0 + 720, 360.f), swept, 0.5f);
  EXPECT_NEAR(std::fmod(go.transform.rotation() - rot0 + 720, 360.f), swept, 0.5f);
}

}  // namespace
}  // namespace playertest
