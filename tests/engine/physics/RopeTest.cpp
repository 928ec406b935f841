// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeRenderer.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// An empty list counts as finite, so this alone does not prove that the rope has particles.
bool AllFinite(const std::vector<Vector2>& ps) {
  for (Vector2 p : ps)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

}  // namespace

// A chain-ball set as the game builds one: set root, solver, chain object with the rope, its cursor
// and two attachments (near end to the player, far end to the ball's dynamic body).
class RopeTest : public PhysicsTest {
 protected:
  // Null until Build has run, so a test must call Build before it touches any of these.
  GameObject* player = nullptr;
  GameObject* ball = nullptr;
  Rope* rope = nullptr;
  RopeCursor* cursor = nullptr;
  RopeAttachment* nearEnd = nullptr;
  RopeAttachment* farEnd = nullptr;
  Rigidbody2D* rb = nullptr;

  // The ball starts one unit below the player, well inside the default length of 2.5, so the rope
  // begins slack and the first step needs no correction.
  void Build(Vector2 playerPos = {0, 0}, float length = 2.5f, float drag = 0.5f) {
    player = &GameObject::Create("Player");
    player->transform.SetPosition(playerPos);
    GameObject& set = GameObject::Create("Set");
    GameObject& solver = GameObject::Create("Solver", &set.transform);
    GameObject& chain = GameObject::Create("Chain", &solver.transform);
    rope = &chain.AddComponent<Rope>();
    rope->restLength = length;
    cursor = &chain.AddComponent<RopeCursor>();
    nearEnd = &chain.AddComponent<RopeAttachment>();
    nearEnd->SetTarget(*player);
    ball = &GameObject::Create("Ball", &set.transform);
    ball->transform.SetPosition(playerPos + Vector2{0, -1});
    rb = &ball->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->linearDrag = drag;
    auto& c = ball->AddComponent<CircleCollider2D>();
    c.radius = 0.3f;
    // As a trigger the ball gets no contact response, and gravity is off, so only the rope, drag
    // and its own momentum shape its path.
    c.isTrigger = true;
    farEnd = &chain.AddComponent<RopeAttachment>();
    // Only this attachment is switched to Far and Dynamic; the near one keeps the defaults and
    // follows the player, which has no body.
    farEnd->end = RopeAttachment::End::Far;
    farEnd->type = RopeAttachment::Type::Dynamic;
    farEnd->SetTarget(*ball);
  }
  float BallDistance() const {
    return Vector2::Distance(ball->transform.position(), player->transform.position());
  }
  // Moves the player (as its FixedUpdate would) and runs one fixed step.
  void MovePlayerAndStep(Vector2 p, float dt = kDt) {
    // The transform must change before Step, so that the rope solves against the new position
    // within the same step.
    player->transform.SetPosition(p);
    Step(dt);
  }
};

TEST_F(RopeTest, BallStaysOnTheRopeAndLagsWhileThePlayerCircles) {
  // The player starts at angle 0 of the circle below, so the first move is 0.04 rad, about 0.12
  // units, and not a jump.
  Build({3, 0});
  const float omega = 2, radius = 3;  // 6 units per second
  double lagSum = 0;
  int lagCount = 0;
  // The starting values are extremes that the first sample replaces.
  float minSpeed = 1e9f, maxExcess = 0, maxChain = 0;
  for (int i = 1; i <= 500; ++i) {  // 10 s
    float a = omega * kDt * i;
    MovePlayerAndStep({radius * std::cos(a), radius * std::sin(a)});
    ASSERT_TRUE(AllFinite(rope->particles())) << "step " << i;
    ASSERT_TRUE(std::isfinite(rb->velocity().x) && std::isfinite(rb->velocity().y));
    maxExcess = std::max(maxExcess, BallDistance() - rope->restLength);
    maxChain = std::max(maxChain, rope->currentLength());
    if (i > 100) {  // after two seconds of settling
      Vector2 b = ball->transform.position();
      // atan2 stays within one turn while a keeps growing, so the difference is folded back to the
      // nearest half turn. With a = 6.4 and the ball at -0.283, the raw -6.683 becomes -0.4.
      float lag = std::remainder(std::atan2(b.y, b.x) - a, 2 * Mathf::PI);
      lagSum += lag;
      ++lagCount;
      minSpeed = std::min(minSpeed, rb->velocity().Magnitude());
    }
  }
  EXPECT_LE(maxExcess, 1e-3f);
  EXPECT_LE(maxChain, rope->restLength * 1.05f) << "the chain drawn never stretches visibly";
  // The player circles counterclockwise, so a negative mean lag means that the ball is behind.
  EXPECT_LT(lagSum / lagCount, -0.2) << "the ball trails behind the player's angle";
  EXPECT_GT(minSpeed, 1.f) << "the ball swings round, it is not left standing";
  // Exact equality is intended: the end particles sit on their targets, with no solver tolerance.
  EXPECT_EQ(rope->particles().front(), player->transform.position());
  EXPECT_EQ(rope->particles().back(), ball->transform.position());
}

TEST_F(RopeTest, BallTrailsAStraightRunAndOvershootsWhenThePlayerStops) {
  Build();
  ball->transform.SetPosition({-1, 0});  // straight behind: no sideways swing in this run
  Vector2 p{0, 0};
  for (int i = 0; i < 150; ++i) {  // 3 s at 5 units per second
    p.x += 5 * kDt;
    MovePlayerAndStep(p);
  }
  Vector2 b = ball->transform.position();
  // The player ends at x = 15, so a taut rope puts the ball near 12.5, moving at the player's
  // speed.
  EXPECT_NEAR(p.x - b.x, rope->restLength, 0.05f);
  EXPECT_NEAR(b.y, 0, 0.1f);
  EXPECT_NEAR(rb->velocity().x, 5, 0.3f);

  float maxAhead = -1e9f;
  for (int i = 0; i < 100; ++i) {
    // p no longer changes, so any further motion comes from the ball itself.
    MovePlayerAndStep(p);
    maxAhead = std::max(maxAhead, ball->transform.position().x - p.x);
    ASSERT_LE(BallDistance(), rope->restLength + 1e-3f);
  }
  EXPECT_GT(maxAhead, 0.5f) << "the ball's own momentum carries it past the stopped player";
}

// A thumb circling the stick runs the player round a circle smaller than the chain. Without the
// slack chain's grip the ball can lie still in that circle's middle for good, the rope never taut;
// with it the resting ball is picked up, the rope pulls taut and the ball swings round outside.
TEST_F(RopeTest, SlackGripPicksUpARestingBallInsideASmallCircle) {
  const float radius = 1.3f, omega = 4.2f;  // a turn in 1.5 s at about 5.5 units per second
  for (float grip : {0.f, 6.f}) {
    World::Get().Reset();
    Physics2D::Reset();
    Build({radius, 0}, 2.2f, 0.6f);
    rope->slackGrip = grip;
    rope->slackFrom = 0.8f;
    ball->transform.SetPosition({0, 0});  // at the circle's middle, inside the chain's reach
    float least = 1e9f;
    for (int i = 1; i <= 300; ++i) {  // 6 s, four turns
      float a = omega * kDt * i;
      MovePlayerAndStep({radius * std::cos(a), radius * std::sin(a)});
      if (i > 150) least = std::min(least, BallDistance());
    }
    if (grip == 0)
      EXPECT_LT(least, 0.8f * rope->restLength) << "the ball stays in the middle, the rope slack";
    else
      EXPECT_GT(least, 0.8f * rope->restLength) << "the ball swings round on the taut rope";
  }
}

// The grip holds only a ball lying still: one already flying keeps its speed, so a swing or a whip
// that brings the ball back past the player is not damped.
TEST_F(RopeTest, SlackGripLeavesAFlyingBallAlone) {
  Build({0, 0}, 2.5f, 0);
  rope->slackGrip = 6;
  ball->transform.SetPosition({0.5f, 0});
  rb->SetVelocity({-8, 0});
  Step();
  EXPECT_NEAR(rb->velocity().x, -8, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-3f);
}

TEST_F(RopeTest, ReleasedBallKeepsItsVelocity) {
  // Drag is zero here because the default 0.5 would slow the ball during the free flight measured
  // below.
  Build({3, 0}, 2.5f, 0);
  for (int i = 1; i <= 100; ++i) {
    float a = 2 * kDt * i;
    MovePlayerAndStep({3 * std::cos(a), 3 * std::sin(a)});
  }
  Vector2 v0 = rb->velocity(), p0 = ball->transform.position();
  ASSERT_GT(v0.Magnitude(), 1.f);
  // Velocity and position are sampled before the release, as they are the reference for the
  // flight.
  farEnd->SetEnabled(false);
  for (int i = 1; i <= 25; ++i) MovePlayerAndStep({-10, -10});  // the player runs off
  EXPECT_NEAR(rb->velocity().x, v0.x, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, v0.y, 1e-3f);
  // With nothing acting on the ball, 25 steps are 0.5 s of straight travel at v0.
  Vector2 expect = p0 + v0 * (25 * kDt);
  EXPECT_NEAR(ball->transform.position().x, expect.x, 1e-3f);
  EXPECT_NEAR(ball->transform.position().y, expect.y, 1e-3f);
  EXPECT_GT(BallDistance(), rope->restLength);
  EXPECT_EQ(rope->particles().front(), (Vector2{-10, -10}));
  EXPECT_TRUE(AllFinite(rope->particles()));
}

TEST_F(RopeTest, ReattachingAtThreeUnitsReelsTheBallInWithoutAJump) {
  Build();
  farEnd->SetEnabled(false);
  Steps(5);
  rb->SetPosition({3, 0});  // a recalled ball arrives within 3 units
  rb->SetVelocity({});
  // This step runs while the end is still released, so prev below starts from the full 3 units and
  // not from a distance the rope has already shortened.
  Step();
  farEnd->SetEnabled(true);
  float prev = BallDistance();
  Vector2 prevPos = ball->transform.position();
  float maxJump = 0, maxSpeed = 0, closest = prev;
  for (int i = 0; i < 50; ++i) {
    Step();
    float d = BallDistance();
    // Reeled in, never out, until the rope is at its length; then the ball coasts through the slack.
    EXPECT_LE(d, std::max(rope->restLength, prev) + 1e-4f) << "step " << i;
    closest = std::min(closest, d);
    prev = d;
    maxJump = std::max(maxJump, Vector2::Distance(ball->transform.position(), prevPos));
    prevPos = ball->transform.position();
    maxSpeed = std::max(maxSpeed, rb->velocity().Magnitude());
  }
  EXPECT_LE(closest, rope->restLength);
  // Half a unit of excess must be spread over several steps: no single step may move the ball
  // further than the reel speed allows.
  EXPECT_LE(maxJump, rope->reelSpeed * kDt + 1e-3f);
  EXPECT_LE(maxSpeed, rope->reelSpeed + 0.1f);
}

TEST_F(RopeTest, CursorLengthensAndShortensTheRope) {
  Build();
  cursor->ChangeLength(rope->restLength + 0.6f);  // the ChainAdd card
  EXPECT_FLOAT_EQ(cursor->currentLength(), 3.1f);
  EXPECT_FLOAT_EQ(rope->restLength, 3.1f);
  Vector2 p{0, 0};
  for (int i = 0; i < 150; ++i) {
    p.x += 5 * kDt;
    MovePlayerAndStep(p);
  }
  // Three seconds of running at 5 units per second pull the rope taut, so the distance shows the
  // new length of 3.1.
  EXPECT_NEAR(BallDistance(), 3.1f, 0.05f);
  EXPECT_LE(rope->currentLength(), 3.1f * 1.05f);

  // The ball is stopped first, so that the approach measured below comes from reeling and not from
  // leftover speed.
  rb->SetVelocity({});
  cursor->ChangeLength(1.0f);
  float prev = BallDistance();
  for (int i = 0; i < 60; ++i) {
    MovePlayerAndStep(p);
    float d = BallDistance();
    EXPECT_LE(prev - d, rope->reelSpeed * kDt + 0.02f) << "reeled, not snapped, at step " << i;
    prev = d;
  }
  EXPECT_LE(prev, 1.0f + 1e-3f);

  struct Case {
    // NaN compares false with everything, so it needs its own check that it ends at the minimum; 4
    // shows that an ordinary length passes unchanged.
    float asked, expected;
  } cases[] = {{-5, cursor->minLength}, {0, cursor->minLength}, {std::nanf(""), cursor->minLength}, {4, 4}};
  for (auto c : cases) {
    cursor->ChangeLength(c.asked);
    EXPECT_FLOAT_EQ(rope->restLength, c.expected) << c.asked;
  }
}

TEST_F(RopeTest, NothingExplodesWhenThePlayerTeleportsOrTheStepChanges) {
  Build();
  Steps(20);
  Vector2 v0 = rb->velocity();
  MovePlayerAndStep({100, 0});
  EXPECT_TRUE(AllFinite(rope->particles()));
  EXPECT_LE(BallDistance(), rope->restLength + 1e-3f);
  // The position is corrected within the step, but the velocity gained from a 100-unit jump stays
  // capped.
  EXPECT_LE((rb->velocity() - v0).Magnitude(), rope->maxPullSpeed + 1e-3f);
  for (float dt : {0.f, 0.005f, 0.1f, 0.1f, 0.02f}) {
    Vector2 before = ball->transform.position();
    // The rope is stepped once alone and once more inside Step, so a zero step can be checked to
    // leave the ball exactly where it was.
    Rope::StepAll(dt);
    if (dt == 0) {
      EXPECT_EQ(ball->transform.position(), before);
    }
    Step(dt);
    ASSERT_TRUE(AllFinite(rope->particles())) << dt;
    EXPECT_LE(BallDistance(), rope->restLength + 1e-3f) << dt;
  }
  for (int i = 0; i < 200; ++i) MovePlayerAndStep({100, 0});
  EXPECT_LT(rb->velocity().Magnitude(), 0.5f) << "at rest, drag settles the ball";
}

TEST_F(RopeTest, AttachmentsAreOrderedAndCanBeRetargeted) {
  Build();
  ASSERT_EQ(rope->attachments().size(), 2u);
  EXPECT_EQ(rope->attachments()[0], nearEnd);
  EXPECT_EQ(rope->attachments()[1], farEnd);
  EXPECT_EQ(farEnd->targetBody(), rb);
  // The player has no Rigidbody2D, so the near end has a target but no body.
  EXPECT_EQ(nearEnd->targetBody(), nullptr);

  GameObject& other = GameObject::Create("Other");
  other.transform.SetPosition({1, 1});
  nearEnd->SetTarget(other);
  Step();
  EXPECT_EQ(rope->particles().front(), (Vector2{1, 1}));
  // The ball is still near (0, -1), about 2.24 from the new target and so within the rope's 2.5.
  EXPECT_LE(Vector2::Distance(ball->transform.position(), {1, 1}), rope->restLength + 1e-3f);

  // A destroyed target lets that end go instead of failing.
  DestroyImmediate(other);
  EXPECT_EQ(nearEnd->target(), nullptr);
  Steps(5);
  EXPECT_TRUE(AllFinite(rope->particles()));
}

TEST_F(RopeTest, DisabledRopeIsNotSteppedAndParticleCountIsAtLeastTwo) {
  Build();
  Steps(5);
  // auto makes a copy here; a reference would compare the particles with themselves.
  auto before = rope->particles();
  rope->SetEnabled(false);
  MovePlayerAndStep({5, 5});
  EXPECT_EQ(rope->particles(), before);
  rope->SetEnabled(true);
  rope->particleCount = 1;
  Step();
  // A count of 1 is raised to 2, because each end needs its own particle.
  EXPECT_EQ(rope->particles().size(), 2u);
  EXPECT_LE(BallDistance(), rope->restLength + 1e-3f);
}

TEST_F(PhysicsTest, RendererSpacesLinksAlongTheChain) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  b.transform.SetPosition({2, 0});
  GameObject& chain = GameObject::Create("Chain");
  auto& rope = chain.AddComponent<Rope>();
  rope.restLength = 2;
  rope.particleCount = 5;
  auto& n = chain.AddComponent<RopeAttachment>();
  n.SetTarget(a);
  auto& f = chain.AddComponent<RopeAttachment>();
  f.end = RopeAttachment::End::Far;
  f.SetTarget(b);  // static: the far end is pinned to B
  auto& r = chain.AddComponent<RopeRenderer>();
  r.linkSpacing = 0.5f;
  Steps(3);
  ASSERT_EQ(r.points().size(), 5u);
  auto links = r.Links();
  ASSERT_EQ(links.size(), 4u);
  for (size_t i = 0; i < links.size(); ++i) {
    // Links sit at the middle of their 0.5 stretch: 0.25, 0.75, 1.25 and 1.75, four of them on a
    // chain of length 2.
    EXPECT_NEAR(links[i].position.x, 0.25f + 0.5f * i, 1e-4f);
    EXPECT_NEAR(links[i].position.y, 0, 1e-4f);
    EXPECT_NEAR(links[i].angle, 0, 1e-3f);
  }
  // B stays 2 units from A, so the rope is again straight once settled and its links turn to 90
  // degrees.
  b.transform.SetPosition({0, 2});  // hanging straight up now
  Steps(200);
  links = r.Links();
  ASSERT_FALSE(links.empty());
  EXPECT_NEAR(links.back().angle, 90, 1.f);
}
