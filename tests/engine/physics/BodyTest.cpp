// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// A thin static wall along x = `x`.
GameObject& Wall(float x, float thickness = 0.1f) {
  // There is no Rigidbody2D, which makes the collider static. It is 20 high around y = 0, so it
  // covers y from -10 to 10 and nothing in these tests gets round its ends.
  GameObject& w = GameObject::Create("Wall");
  w.transform.SetPosition({x, 0});
  w.AddComponent<BoxCollider2D>().size = {thickness, 20};
  return w;
}

}  // namespace

class WallSpeed : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(WallSpeed, ThinWallStopsAFastDynamicBody) {
  const float speed = GetParam();
  Wall(5);
  GameObject& ball = Make("Ball", {0, 0}, Body::Dynamic, false, 0, 0.25f);
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  // At 120 units a second and 0.02 s a step the ball would cover 2.4 units per step, and still 2
  // with Box2D's cap. That is far more than the wall's 0.1, so checking for overlap only at the
  // end of each step could miss the wall.
  rb.SetVelocity({speed, 0});
  float maxX = -1e9f;
  // 100 steps are two seconds: even at speed 5 the ball could go 10 units, enough to reach the
  // wall.
  for (int i = 0; i < 100; ++i) {
    Step();
    // The largest x of the run is kept, as a ball that went through and came back would look right
    // at the end.
    maxX = std::max(maxX, ball.transform.position().x);
  }
  EXPECT_LT(maxX, 5 - 0.05f - 0.25f + 0.02f);  // never past the wall's near face (Box2D's skin allowed)
  EXPECT_GT(maxX, 4.5f);                       // it did reach the wall
  EXPECT_LE(rb.velocity().x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WallSpeed, ::testing::Values(5.f, 30.f, 120.f));

TEST_F(PhysicsTest, KinematicBodyMovedAgainstWallIsNotStoppedButDynamicIs) {
  // One unit thick around x = 2, so its near face is at 1.5.
  Wall(2, 1);
  GameObject& k = Make("K", {0, 0}, Body::Kinematic, false, 0, 0.25f);
  GameObject& d = Make("D", {0, 3}, Body::Dynamic, false, 0, 0.25f);
  d.transform.SetPosition({0, 3});
  for (int i = 1; i <= 40; ++i) {
    // The target runs on by 0.1 a step up to 4.0, beyond the wall's far face at 2.5, whether or
    // not the body keeps up.
    k.GetComponent<Rigidbody2D>()->MovePosition({0.1f * i, 0});
    d.GetComponent<Rigidbody2D>()->MovePosition({0.1f * i, 3});
    Step();
  }
  EXPECT_NEAR(k.transform.position().x, 4.0f, 1e-5f);
  // The bound is 1.27: the near face less the ball's radius, plus 0.02 of tolerance.
  EXPECT_LT(d.transform.position().x, 1.5f - 0.25f + 0.02f);
}

TEST_F(PhysicsTest, MovePositionOfKinematicBodyReachesTargetAndKeepsItsVelocity) {
  GameObject& k = Make("K", {1, 1}, Body::Kinematic, true);
  auto& rb = *k.GetComponent<Rigidbody2D>();
  GameObject& target = Make("Target", {4, 5}, Body::None, false, 0, 0.2f);
  // The target is 5 units away, more than the 2 units Box2D lets a body travel in one step, so the
  // move cannot rely on a solver velocity alone.
  rb.MovePosition({4, 5});
  Step();
  EXPECT_FLOAT_EQ(k.transform.position().x, 4);
  EXPECT_FLOAT_EQ(k.transform.position().y, 5);
  // Covering 5 units in 0.02 s amounts to 250 units a second; none of it may stay behind as the
  // body's velocity.
  EXPECT_EQ(rb.velocity(), Vector2{});
  EXPECT_EQ(Hits(target), std::vector<std::string>{"K"});
  Step();  // no pending move: it stays
  EXPECT_FLOAT_EQ(k.transform.position().x, 4);

  // A chase of small moves, one per step, lands exactly too.
  Vector2 p{4, 5};
  for (int i = 0; i < 100; ++i) {  // 7.8 units away
    // At 0.1 a step the goal is reached after 79 steps; the remaining ones ask for a move to where
    // the body already is, which must not disturb it.
    p = Vector2::MoveTowards(p, {-2, 0}, 0.1f);
    rb.MovePosition(p);
    Step();
  }
  EXPECT_NEAR(k.transform.position().x, -2, 1e-4f);
  EXPECT_NEAR(k.transform.position().y, 0, 1e-4f);
}

// Kinematic moves land exactly on their targets however odd the step: crumbs, ordinary chase
// steps, jumps Box2D's solver would clamp, far from the origin, and with a turn at the same time.
TEST_F(PhysicsTest, KinematicMovesLandExactlyOnTheirTargets) {
  GameObject& k = Make("K", {0, 0}, Body::Kinematic, true);
  auto& rb = *k.GetComponent<Rigidbody2D>();
  const Vector2 steps[] = {
      {1e-6f, -3e-7f}, {0.0731f, 0.0113f}, {-0.09f, 0.047f}, {3.7f, -2.9f}, {0.2f, 0.3f}};
  // Near 12345.6 neighbouring floats are about 0.001 apart, so the 1e-6 step rounds away and the
  // target stays put in x. The expected p is rounded in the same way, which keeps the comparison
  // fair.
  const Vector2 origins[] = {{0, 0}, {0.3f, -7.1f}, {12345.6f, -2048.25f}};
  for (Vector2 origin : origins)
    for (Vector2 step : steps) {
      // Each pair of origin and step starts afresh; the step after it settles the teleport before
      // the moves begin.
      rb.SetPosition(origin);
      Step();
      Vector2 p = origin;
      for (int i = 0; i < 30; ++i) {
        p = p + step;
        rb.MovePosition(p);
        // Only every third move turns as well, so moves with and without a turn alternate on the
        // same body.
        if (i % 3 == 0) rb.MoveRotation(float(i) * 7.5f);
        Step();
        ASSERT_EQ(k.transform.position(), p)
            << "from " << origin.x << "," << origin.y << " by " << step.x << "," << step.y << ", move " << i;
      }
    }
}

TEST_F(PhysicsTest, TransformMovesReachTheWorldAndBodiesWriteBack) {
  GameObject& k = Make("K", {0, 0}, Body::Kinematic, false);
  k.transform.SetPosition({10, 0});  // game code moves a kinematic enemy by its transform
  // No step has run since the transform was set, so the query itself has to bring the world up to
  // date.
  EXPECT_EQ(Physics2D::OverlapPointAll({10, 0}).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());

  GameObject& d = Make("D", {0, 0}, Body::Dynamic, false);
  auto& rb = *d.GetComponent<Rigidbody2D>();
  rb.SetVelocity({2, -1});
  // Angular drag would slow the turn and leave it short of 90 degrees.
  rb.angularDrag = 0;
  rb.SetAngularVelocity(90);
  Steps(50);  // one second
  EXPECT_NEAR(d.transform.position().x, 2, 1e-3f);
  EXPECT_NEAR(d.transform.position().y, -1, 1e-3f);
  EXPECT_NEAR(d.transform.rotation(), 90, 0.5f);
  EXPECT_EQ(rb.position(), d.transform.position());
}

TEST_F(PhysicsTest, BodySettingsTakeEffect) {
  Physics2D::gravity = {0, -10};
  GameObject& falls = Make("Falls", {0, 0}, Body::Dynamic, false);
  falls.GetComponent<Rigidbody2D>()->gravityScale = 1;
  GameObject& floats = Make("Floats", {5, 0}, Body::Dynamic, false);  // gravity scale 0
  GameObject& frozen = Make("Frozen", {10, 0}, Body::Dynamic, false);
  auto& fr = *frozen.GetComponent<Rigidbody2D>();
  fr.freezeRotation = true;
  fr.SetAngularVelocity(180);
  GameObject& dragged = Make("Dragged", {15, 0}, Body::Dynamic, false);
  auto& dr = *dragged.GetComponent<Rigidbody2D>();
  dr.linearDrag = 5;
  dr.SetVelocity({10, 0});
  GameObject& off = Make("Off", {20, 0}, Body::Dynamic, false);
  auto& orb = *off.GetComponent<Rigidbody2D>();
  // With gravity on, the body would fall if it were simulated after all, so its unchanged position
  // means something.
  orb.gravityScale = 1;
  orb.simulated = false;
  Steps(50);
  // Box2D updates the velocity before the position, so 50 steps give 10 · 0.02² · (50 · 51 / 2) =
  // 5.1 rather than 5; the tolerance has to cover that 0.1.
  EXPECT_NEAR(falls.transform.position().y, -5, 0.15f);  // ½·g·t² at t = 1
  EXPECT_FLOAT_EQ(floats.transform.position().y, 0);
  EXPECT_FLOAT_EQ(frozen.transform.rotation(), 0);
  // Box2D divides the speed by 1 + 0.02 · 5 = 1.1 each step, which leaves about 0.085 of the 10
  // after 50 steps: small, but never zero or reversed.
  EXPECT_LT(dr.velocity().x, 1.f);
  EXPECT_GT(dr.velocity().x, 0.f);
  EXPECT_EQ(off.transform.position(), (Vector2{20, 0}));
  EXPECT_TRUE(Physics2D::OverlapPointAll({20, 0}).empty()) << "a body out of the simulation is in no query";

  // Switching a dynamic body to kinematic stops gravity acting on it.
  auto& frb = *falls.GetComponent<Rigidbody2D>();
  frb.SetIsKinematic(true);
  // A kinematic body still moves by its velocity, so any speed left from the fall must be cleared
  // before expecting it to stand still.
  frb.SetVelocity({});
  Vector2 p = falls.transform.position();
  Steps(10);
  EXPECT_EQ(falls.transform.position(), p);
  EXPECT_TRUE(frb.isKinematic());
}

TEST_F(PhysicsTest, MassIsTheBodysWhateverTheColliderSize) {
  struct Case {
    float radius, mass;
  } cases[] = {{0.1f, 1}, {2.f, 1}, {0.5f, 3}};
  // The radii 0.1 and 2 differ 400-fold in area, so a mass derived from the collider's density
  // would show at once.
  for (auto c : cases) {
    GameObject& d = Make("D", {0, 0}, Body::Dynamic, false, 0, c.radius);
    auto& rb = *d.GetComponent<Rigidbody2D>();
    rb.mass = c.mass;
    Step();
    EXPECT_FLOAT_EQ(rb.effectiveMass(), c.mass) << c.radius;
    // The same impulse gives the same speed change for the same mass.
    rb.AddForce({c.mass * 2, 0}, ForceMode2D::Impulse);
    // Read without a step in between: the impulse changes the velocity immediately, by 2m / m = 2
    // whatever the mass.
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    // The next body is made at the same spot, and two solid circles there would push each other
    // apart.
    DestroyImmediate(d);
  }
}

TEST_F(PhysicsTest, OverlapCircleByLayerNearestFirst) {
  Physics2D::SetLayerName(8, "Enemy");
  const int enemy = LayerMask::NameToLayer("Enemy");
  ASSERT_EQ(enemy, 8);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // An unknown name adds no bit. Shifting by its index of -1 would be undefined.
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nope"}), 1 << 8);
  Make("Far", {2.5f, 0}, Body::Kinematic, true, enemy, 0.3f);  // reaches 2.2: inside r = 2.3
  Make("Near", {0, 1}, Body::Kinematic, false, enemy, 0.3f);
  Make("Out", {0, -3}, Body::Kinematic, true, enemy, 0.3f);  // beyond
  Make("Wall", {0.5f, 0}, Body::None, false, 0, 0.3f);       // other layer
  GameObject& off = Make("Off", {0.2f, 0}, Body::Kinematic, true, enemy, 0.3f);
  // At 0.2 from the centre it would head each result if disabled colliders were still found.
  off.GetComponent<CircleCollider2D>()->SetEnabled(false);
  GameObject& box = GameObject::Create("Box");
  box.layer = enemy;
  box.transform.SetPosition({-3, 0});
  box.AddComponent<BoxCollider2D>().size = {2, 2};  // its edge at x = -2

  auto names = [](const std::vector<Collider2D*>& v) {
    std::vector<std::string> out;
    for (auto* c : v) out.push_back(c->gameObject().name);
    return out;
  };
  const int mask = LayerMask::GetMask({"Enemy"});
  // Nearest goes by the collider's centre, not its edge: Far (2.5) comes before Box (3), although
  // Box's edge at 2.0 is closer than Far's at 2.2.
  EXPECT_EQ(names(Physics2D::OverlapCircle({0, 0}, 2.3f, mask)),
            (std::vector<std::string>{"Near", "Far", "Box"}));
  // The limit is applied after sorting, so the nearest two are kept.
  EXPECT_EQ(names(Physics2D::OverlapCircle({0, 0}, 2.3f, mask, 2)),
            (std::vector<std::string>{"Near", "Far"}));
  EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 0}, 2.3f)),
            (std::vector<std::string>{"Wall", "Near", "Far", "Box"}));
  EXPECT_TRUE(Physics2D::OverlapCircle({0, 0}, 2.3f, LayerMask::Of(5)).empty());
  Physics2D::queriesHitTriggers = false;
  // Far is a trigger and drops out; Near and Box are solid.
  EXPECT_EQ(names(Physics2D::OverlapCircle({0, 0}, 2.3f, mask)), (std::vector<std::string>{"Near", "Box"}));
}

TEST_F(PhysicsTest, RaycastFindsNearestOnMask) {
  Physics2D::SetLayerName(9, "Wall");
  Make("A", {3, 0}, Body::None, false, 0, 0.5f);
  Make("B", {6, 0}, Body::None, false, 9, 0.5f);
  // The direction has length 2, yet the distance is 3 - 0.5 = 2.5 in world units, so it is
  // normalised first; otherwise 1.25 would come back.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "A");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, LayerMask::GetMask({"Wall"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "B");
  // A's near edge is at 2.5, beyond the ray's length of 2.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));     // no direction
}

TEST_F(PhysicsTest, LayerNamesOutOfRangeAreRefused) {
  Debug::Capture log;
  // A mask has one bit per layer, 0 to 31, so 32 is the first index without one.
  Physics2D::SetLayerName(32, "Too far");
  Physics2D::SetLayerName(-1, "Negative");
  EXPECT_EQ(LayerMask::NameToLayer("Too far"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Negative"), -1);
  EXPECT_TRUE(log.Contains("out of range"));
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(PhysicsTest, ColliderFindsABodyAddedAfterItAndFallsBackWhenItGoes) {
  GameObject& go = GameObject::Create("Go");
  auto& c = go.AddComponent<CircleCollider2D>();
  // Syncing here registers the collider as a static one, so the body added next has to take over a
  // collider already in the world.
  Physics2D::SyncTransforms();
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  auto& rb = go.AddComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.SetVelocity({1, 0});
  Steps(50);
  EXPECT_EQ(c.attachedRigidbody(), &rb);
  EXPECT_NEAR(Physics2D::OverlapPointAll({1, 0}).size(), 1u, 0);

  rb.SetEnabled(false);  // back to a static collider where the object stands
  Steps(5);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  EXPECT_NEAR(go.transform.position().x, 1, 1e-3f);
  EXPECT_EQ(Physics2D::OverlapPointAll({1, 0}).size(), 1u);
  rb.SetEnabled(true);  // comes back with the velocity it had
  // The velocity is not set again: going from x = 1 to 2 in one second needs the old one, and the
  // five disabled steps add nothing.
  Steps(50);
  EXPECT_NEAR(go.transform.position().x, 2, 1e-2f);
}

TEST_F(PhysicsTest, ColliderMovedUnderABodyRidesWithIt) {
  GameObject& carrier = Make("Carrier", {0, 0}, Body::Dynamic, false, 0, 0.1f);
  carrier.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  GameObject& loose = GameObject::Create("Loose");
  loose.transform.SetPosition({0, 2});
  auto& c = loose.AddComponent<CircleCollider2D>();
  Step();
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  loose.transform.SetParent(&carrier.transform);
  // Measured after the change of parent, so the check holds whatever SetParent does to the world
  // position.
  const Vector2 offset = loose.transform.position() - carrier.transform.position();
  Steps(50);
  EXPECT_EQ(c.attachedRigidbody(), carrier.GetComponent<Rigidbody2D>());
  EXPECT_GT(carrier.transform.position().x, 0.9f);
  EXPECT_NEAR(loose.transform.position().x - carrier.transform.position().x, offset.x, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPointAll(loose.transform.position()).size(), 1u);
  // A static shape left behind at the collider's first place would be found here.
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 2}).empty());
}

TEST_F(PhysicsTest, ResetRebuildsLiveBodiesAndTheWorldGoesWithTheLastBody) {
  GameObject& d = Make("D", {3, 4}, Body::Dynamic, false);
  d.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Step();
  EXPECT_TRUE(Physics2D::hasWorld());
  Physics2D::Reset();
  EXPECT_FALSE(Physics2D::hasWorld());
  // The first of these steps has to build the world again from the live components. One step
  // before the Reset and 50 after it, at 0.02 each, take x from 3 to 4.02.
  Steps(50);
  EXPECT_EQ(Physics2D::bodyCount(), 1);
  EXPECT_NEAR(d.transform.position().x, 4.02f, 1e-3f);  // velocity survived the rebuild

  DestroyImmediate(d);
  // The empty world is expected to be gone after the next step, so the check waits for one.
  Step();
  EXPECT_FALSE(Physics2D::hasWorld());
}

TEST_F(PhysicsTest, BoundsAndOverlapPointFollowScaleAndRotation) {
  GameObject& go = GameObject::Create("Box");
  go.transform.SetPosition({1, 2});
  go.transform.SetRotation(90);
  go.transform.localScale = {2, 1};
  auto& box = go.AddComponent<BoxCollider2D>();
  box.size = {1, 0.5f};
  box.offset = {0.5f, 0};  // scaled to 1 along the object's x, which points up
  // The size scales to 2 by 0.5 and the quarter turn swaps the sides; the offset lifts the centre
  // from y = 2 to 3. The box therefore covers x from 0.75 to 1.25 and y from 2 to 4, which puts
  // (1.2, 3.9) inside and (1.3, 3) outside.
  Bounds b = box.bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 3, 1e-5f);
  EXPECT_NEAR(b.size.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.size.y, 2, 1e-5f);
  EXPECT_TRUE(box.OverlapPoint({1.2f, 3.9f}));
  EXPECT_FALSE(box.OverlapPoint({1.3f, 3}));

  auto& circle = go.AddComponent<CircleCollider2D>();
  circle.radius = 0.5f;
  EXPECT_NEAR(circle.worldRadius(), 1, 1e-6f);  // the larger scale factor
}
