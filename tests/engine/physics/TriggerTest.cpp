// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// One row of the pairing table: what A and B are made of, and whether their overlap has to be
// reported. The label also becomes the test's name.
struct PairCase {
  const char* label;
  PhysicsTest::Body a;
  bool aTrigger;
  PhysicsTest::Body b;
  bool bTrigger;
  bool reported;
};

// GoogleTest finds this by argument lookup and prints the label instead of the struct's raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.label;
}

using B = PhysicsTest::Body;
// The rule behind the last column: a pair is reported when at least one side is a trigger and at
// least one side has a kinematic or dynamic body. Two static sides fail the second half, two
// solids the first.
const PairCase kPairs[] = {
    {"dynamic trigger, implicit static solid", B::Dynamic, true, B::None, false, true},
    {"dynamic solid, implicit static trigger", B::Dynamic, false, B::None, true, true},
    {"dynamic trigger, dynamic trigger", B::Dynamic, true, B::Dynamic, true, true},
    {"dynamic trigger, kinematic solid", B::Dynamic, true, B::Kinematic, false, true},
    {"kinematic trigger, kinematic trigger", B::Kinematic, true, B::Kinematic, true, true},
    {"kinematic solid, kinematic trigger", B::Kinematic, false, B::Kinematic, true, true},
    {"kinematic trigger, implicit static solid", B::Kinematic, true, B::None, false, true},
    {"kinematic solid, static-body trigger", B::Kinematic, false, B::Static, true, true},
    {"kinematic trigger, static-body trigger", B::Kinematic, true, B::Static, true, true},
    {"implicit static trigger, implicit static solid", B::None, true, B::None, false, false},
    {"static-body trigger, implicit static trigger", B::Static, true, B::None, true, false},
    {"dynamic solid, dynamic solid", B::Dynamic, false, B::Dynamic, false, false},
    {"kinematic solid, kinematic solid", B::Kinematic, false, B::Kinematic, false, false},
    {"kinematic solid, implicit static solid", B::Kinematic, false, B::None, false, false},
};

class TriggerPairing : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

}  // namespace

// B starts apart from A, is moved onto it by its transform and stays there: one enter per side at
// most, each naming the other object.
TEST_P(TriggerPairing, ReportedOncePerOverlapStartToBothObjects) {
  const PairCase& pc = GetParam();
  GameObject& a = Make("A", {0, 0}, pc.a, pc.aTrigger);
  GameObject& b = Make("B", {5, 0}, pc.b, pc.bTrigger);
  Steps(2);
  EXPECT_TRUE(Hits(a).empty());
  // Both radii are 0.5, so the circles meet below a distance of 1: 5 was well apart, 0.4 overlaps.
  // The five steps that follow would show an enter wrongly repeated while the overlap lasts.
  b.transform.SetPosition({0.4f, 0});
  Steps(5);
  if (pc.reported) {
    EXPECT_EQ(Hits(a), std::vector<std::string>{"B"}) << pc.label;
    EXPECT_EQ(Hits(b), std::vector<std::string>{"A"}) << pc.label;
  } else {
    EXPECT_TRUE(Hits(a).empty()) << pc.label;
    EXPECT_TRUE(Hits(b).empty()) << pc.label;
  }
}

// Test names may hold only letters, digits and underscores, so "dynamic trigger, dynamic trigger"
// becomes "dynamic_trigger__dynamic_trigger". Labels must still differ after that, as names within
// a suite have to be unique.
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairing, ::testing::ValuesIn(kPairs), [](const auto& info) {
  std::string name = info.param.label;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST_F(PhysicsTest, LayerMatrixOffSilencesTriggersAndOnAgainRestoresThem) {
  Physics2D::SetLayerName(8, "Enemy");
  Physics2D::SetLayerName(9, "Ball");
  const int enemy = LayerMask::NameToLayer("Enemy"), ball = LayerMask::NameToLayer("Ball");
  Physics2D::IgnoreLayerCollision(enemy, ball, true);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ball, enemy));  // symmetric
  GameObject& e = Make("E", {0, 0}, Body::Kinematic, true, enemy);
  GameObject& b = Make("Ball", {0.2f, 0}, Body::Kinematic, true, ball);
  // All three circles overlap one another. Only the enemy and ball pair is ignored, so Other, on
  // layer 0, meets both and each of them hears Other alone.
  GameObject& other = Make("Other", {-0.2f, 0}, Body::Kinematic, false, 0);
  Steps(3);
  EXPECT_EQ(Hits(e), std::vector<std::string>{"Other"});
  EXPECT_EQ(Hits(b), std::vector<std::string>{"Other"});
  EXPECT_EQ(Hits(other).size(), 2u);

  Physics2D::IgnoreLayerCollision(enemy, ball, false);
  // Nobody has moved. Lifting the ignore is enough to begin the pair, while the overlaps with
  // Other carry on and are not reported again.
  Steps(3);  // the pair begins now that the layers meet
  EXPECT_EQ(Hits(e), (std::vector<std::string>{"Other", "Ball"}));
  EXPECT_EQ(Hits(b), (std::vector<std::string>{"Other", "E"}));
}

TEST_F(PhysicsTest, LeavingAndComingBackReportsAnotherEnter) {
  GameObject& t = Make("T", {0, 0}, Body::None, true);
  GameObject& k = Make("K", {3, 0}, Body::Kinematic, false);
  auto& rb = *k.GetComponent<Rigidbody2D>();
  // The radii add up to 1, so 0.5, 0.2, 0.9 and 0 overlap while 3 and 5 do not. That makes three
  // separate entries, at 0.5, at the first 0.9 and at 0.
  const float xs[] = {0.5f, 0.2f, 3, 0.9f, 0.9f, 5, 0};  // in, still in, out, in, in, out, in
  for (float x : xs) {
    rb.MovePosition({x, 0});
    Step();
  }
  EXPECT_EQ(Hits(t).size(), 3u);
  EXPECT_EQ(Hits(k).size(), 3u);
}

TEST_F(PhysicsTest, TouchingEdgesCountAsOverlapButAGapDoesNot) {
  GameObject& a = Make("A", {0, 0}, Body::Kinematic, true);
  // With radii adding up to 1, 1.05 leaves a gap of 0.05 and the later 0.99 overlaps by 0.01.
  GameObject& b = Make("B", {1.05f, 0}, Body::Kinematic, false);
  Steps(2);
  EXPECT_TRUE(Hits(a).empty());
  b.transform.SetPosition({0.99f, 0});
  Steps(2);
  EXPECT_EQ(Hits(a).size(), 1u);
}

TEST_F(PhysicsTest, ReEnablingAnOverlappingTriggerReportsANewEnter) {
  GameObject& t = Make("T", {0, 0}, Body::Kinematic, true);
  GameObject& s = Make("S", {0.3f, 0}, Body::None, false);
  Steps(2);
  ASSERT_EQ(Hits(t).size(), 1u);
  auto* col = t.GetComponent<CircleCollider2D>();

  // Switching the collider off ends the pair, so switching it on again over the same neighbour
  // begins a new one, heard by both sides.
  col->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(Hits(t).size(), 1u) << "a disabled collider meets nothing";
  col->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(Hits(t).size(), 2u);
  EXPECT_EQ(Hits(s).size(), 2u);

  // Off and on between two steps, never seen apart by a step: still a new beginning.
  col->SetEnabled(false);
  // Comparing the overlaps of one step with those of the next would miss this, as the pair is
  // there in both.
  col->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(Hits(t).size(), 3u);

  // The same through the object's active flag.
  s.SetActive(false);
  Step();
  EXPECT_EQ(Hits(t).size(), 3u);
  s.SetActive(true);
  Steps(2);
  EXPECT_EQ(Hits(t).size(), 4u);
  EXPECT_EQ(Hits(s).size(), 4u);
}

TEST_F(PhysicsTest, ChangingShapeOrLayerOfAnOverlappingColliderDoesNotReportAgain) {
  GameObject& t = Make("T", {0, 0}, Body::Kinematic, true);
  Make("S", {0.3f, 0}, Body::None, false);
  Steps(2);
  // The circle only grows and layer 3 is not ignored, so the pair never stops overlapping. Changes
  // to the shape, scale or layer must carry the pair over rather than begin it anew.
  t.GetComponent<CircleCollider2D>()->radius = 0.8f;
  t.transform.localScale = {1.6f, 1.6f};
  t.layer = 3;
  Steps(3);
  EXPECT_EQ(Hits(t).size(), 1u);
}

TEST_F(PhysicsTest, ColliderDisabledOrDestroyedBeforeDispatchIsSkipped) {
  GameObject& t = Make("T", {0, 0}, Body::Kinematic, true);
  GameObject& s1 = Make("S1", {0.3f, 0}, Body::None, false);
  GameObject& s2 = Make("S2", {-0.3f, 0}, Body::None, false);
  // Runs the parts of the fixture's Step by hand, to get in between the simulation that buffers
  // the enters and the dispatch that delivers them.
  World::Get().RunStarts();
  Physics2D::Step(kDt);  // both pairs buffered
  s1.GetComponent<CircleCollider2D>()->SetEnabled(false);
  DestroyImmediate(s2);
  Physics2D::DispatchTriggers();
  // S1 is disabled and S2 no longer exists, so neither buffered enter reaches T. S2 itself cannot
  // be asked, since its reference is dead.
  EXPECT_TRUE(Hits(t).empty());
  EXPECT_TRUE(Hits(s1).empty());
}

namespace {
// Destroys what it touches and spawns a new trigger right where it is.
struct Smasher : Component {
  int spawned = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    // The target goes only when the step flushes destroyed objects, so it is still there for the
    // rest of this dispatch.
    Destroy(other.gameObject());
    GameObject& go = GameObject::Create("Spawn");
    go.transform.SetPosition(transform().position());
    // With no body the spawn is a static trigger: it pairs with the kinematic K but not with the
    // other spawns.
    go.AddComponent<CircleCollider2D>().isTrigger = true;
    go.AddComponent<TriggerLog>();
    ++spawned;
  }
};
}  // namespace

TEST_F(PhysicsTest, DestroyAndCreateInsideAHandlerAreSafe) {
  GameObject& k = Make("K", {0, 0}, Body::Kinematic, false);
  k.AddComponent<Smasher>();
  // Placed at 0, 0.1, 0.2 and 0.3, all four overlap K from the start; being static they do not
  // pair with each other.
  for (int i = 0; i < 4; ++i) Make("T" + std::to_string(i), {0.1f * i, 0}, Body::None, true);
  Step();
  EXPECT_EQ(k.GetComponent<Smasher>()->spawned, 4);
  EXPECT_EQ(Hits(k).size(), 4u);
  // The four targets are gone at the end of the frame; the spawns, static triggers, meet K next.
  Step();
  EXPECT_TRUE(GameObject::Find("T0") == nullptr);
  // The four spawns of the first step each set off the handler once more, 4 + 4. Those spawned
  // during a dispatch wait for the next step.
  EXPECT_EQ(k.GetComponent<Smasher>()->spawned, 8);
  Steps(2);
}

TEST_F(PhysicsTest, EnterGoesToEveryEnabledComponentOfTheCollidersOwnObject) {
  GameObject& body = Make("Body", {0, 0}, Body::Kinematic, false);
  GameObject& child = GameObject::Create("Child", &body.transform);
  child.transform.localPosition = {2, 0};
  child.AddComponent<CircleCollider2D>().isTrigger = true;
  auto& first = child.AddComponent<TriggerLog>();
  auto& off = child.AddComponent<TriggerLog>();
  // The disabled log sits between two enabled ones, to show that it is skipped without cutting off
  // those after it.
  off.SetEnabled(false);
  auto& last = child.AddComponent<TriggerLog>();
  // 0.3 from the child's centre but 2.3 from the body's, whose own circle of radius 0.5 therefore
  // stays clear of the wall.
  GameObject& wall = Make("Wall", {2.3f, 0}, Body::None, false);
  Steps(2);
  EXPECT_EQ(first.hits, std::vector<std::string>{"Wall"});
  EXPECT_TRUE(off.hits.empty());
  EXPECT_EQ(last.hits, std::vector<std::string>{"Wall"});
  EXPECT_TRUE(Hits(body).empty()) << "the body's object is not the child collider's object";
  EXPECT_EQ(Hits(wall), std::vector<std::string>{"Child"});
}

TEST_F(PhysicsTest, ChildColliderFollowsItsObjectAndTheBody) {
  // The small radius of 0.1 keeps the body's own circle away from all the points probed below.
  GameObject& body = Make("Body", {0, 0}, Body::Kinematic, false, 0, 0.1f);
  GameObject& child = GameObject::Create("Child", &body.transform);
  child.transform.localPosition = {2, 0};
  auto& c = child.AddComponent<CircleCollider2D>();
  c.radius = 0.25f;
  // Brings the physics side up to date with the transforms, so the queries can be checked before
  // any step has run.
  Physics2D::SyncTransforms();
  EXPECT_EQ(c.attachedRigidbody(), body.GetComponent<Rigidbody2D>());
  EXPECT_EQ(Physics2D::OverlapPointAll({2, 0}).size(), 1u);

  body.transform.SetRotation(90);  // the child swings to (0, 2)
  Step();
  EXPECT_TRUE(Physics2D::OverlapPointAll({2, 0}).empty());
  ASSERT_EQ(Physics2D::OverlapPointAll({0, 2}).size(), 1u);

  child.transform.localPosition = {1, 0};  // moved on its own within the body: now at (0, 1)
  child.transform.localScale = {2, 2};     // radius 0.5
  Step();
  // 0.4 from the centre at (0, 1): inside the scaled radius of 0.5 but outside the unscaled 0.25,
  // so a hit proves both the move and the scale.
  auto at = Physics2D::OverlapPointAll({0.4f, 1});
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0], &c);
  // The width is the scaled diameter, 2 * 0.25 * 2 = 1.
  EXPECT_NEAR(c.bounds().size.x, 1.0f, 1e-5f);
}
