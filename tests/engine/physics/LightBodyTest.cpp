// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsInternals.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

int Proxies() {
  auto& w = PhysicsInternals::S().world;
  return w ? w->GetProxyCount() : 0;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& v) {
  std::vector<std::string> out;
  for (auto* c : v) out.push_back(c->gameObject().name);
  return out;
}

// Every enter in the order it was delivered, as "self:other".
std::vector<std::string> g_heard;
struct HeardLog : Component {
  void OnTriggerEnter2D(Collider2D& other) override {
    g_heard.push_back(gameObject().name + ":" + other.gameObject().name);
  }
};

}  // namespace

// Kinematic and static bodies whose colliders are all triggers, and triggers without a body, have
// no proxy in Box2D's broad phase; anything solid or dynamic does. They still meet everything the
// pairing rule lets them meet, and a solid collider added later brings the body back in.
TEST_F(PhysicsTest, TriggerOnlyBodiesStayOutOfTheBroadPhaseYetMeetWhatTheyShould) {
  GameObject& k = Make("K", {0, 0}, Body::Kinematic, true);
  Make("S", {5, 0}, Body::None, true);
  Make("SB", {10, 0}, Body::Static, true);
  Make("Wall", {0, 5}, Body::None, false);
  Make("Ball", {20, 0}, Body::Dynamic, true);
  Step();
  EXPECT_EQ(Proxies(), 2) << "the wall and the dynamic ball only";

  // The kinematic trigger runs through the static trigger, the static body's trigger and the wall.
  k.GetComponent<Rigidbody2D>()->SetVelocity({50, 0});
  Steps(12);
  EXPECT_EQ(Hits(k), (std::vector<std::string>{"S", "SB"}));
  k.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  k.GetComponent<Rigidbody2D>()->SetPosition({0, 5});
  Step();
  EXPECT_EQ(Hits(k).back(), "Wall");
  // The ball swings onto it from its dynamic body.
  GameObject& ball = *GameObject::Find("Ball");
  ball.GetComponent<Rigidbody2D>()->SetPosition({0.5f, 5});
  Step();
  EXPECT_EQ(Hits(ball), (std::vector<std::string>{"K", "Wall"}));

  // A solid collider on the kinematic body puts it (both its fixtures) in the broad phase; without
  // it the body is light again.
  auto& solid = k.AddComponent<BoxCollider2D>();
  solid.size = {1, 1};
  Step();
  EXPECT_EQ(Proxies(), 4);
  solid.SetEnabled(false);
  Step();
  EXPECT_EQ(Proxies(), 2);
}

// A light body is moved by the engine exactly as Box2D moves a kinematic body: the same single
// precision steps, the same cap on a step's move and turn, MovePosition landing on its target.
TEST_F(PhysicsTest, LightBodiesMoveExactlyAsBox2DMovesAKinematicBody) {
  Physics2D::IgnoreLayerCollision(8, 9);
  GameObject& light = Make("Light", {0.3f, -1.7f}, Body::Kinematic, true, 8);
  GameObject& heavy = Make("Heavy", {0.3f, -1.7f}, Body::Kinematic, false, 9);  // solid: Box2D moves it
  auto* a = light.GetComponent<Rigidbody2D>();
  auto* b = heavy.GetComponent<Rigidbody2D>();
  struct Case {
    Vector2 v;
    float w;
  };
  // Slow, fast, and beyond Box2D's 2 units and a quarter turn per step (then clamped).
  for (Case c : {Case{{0.37f, -1.13f}, 33.3f}, Case{{17.1f, 9.9f}, -400}, Case{{180, -75}, 6000}}) {
    a->SetVelocity(c.v);
    b->SetVelocity(c.v);
    a->SetAngularVelocity(c.w);
    b->SetAngularVelocity(c.w);
    for (int i = 0; i < 25; ++i) {
      Step(i % 3 == 0 ? 1.f / 60 : kDt);
      ASSERT_EQ(a->position().x, b->position().x) << i;
      ASSERT_EQ(a->position().y, b->position().y) << i;
      ASSERT_EQ(a->rotation(), b->rotation()) << i;
      ASSERT_EQ(a->velocity().x, b->velocity().x) << i;
      ASSERT_EQ(a->angularVelocity(), b->angularVelocity()) << i;
      ASSERT_EQ(light.transform.position().x, heavy.transform.position().x) << i;
    }
    a->SetPosition({0.3f, -1.7f});
    b->SetPosition({0.3f, -1.7f});
  }
  a->MovePosition({1.25f, 2.5f});
  a->MoveRotation(30);
  Step();
  EXPECT_EQ(light.transform.position(), (Vector2{1.25f, 2.5f}));
  EXPECT_FLOAT_EQ(light.transform.rotation(), 30);
  EXPECT_GT(a->velocity().Magnitude(), 50) << "a move keeps the body's own velocity";
}

// The queries find light bodies' triggers with Box2D's fixtures, by layer and count, in an order
// fixed by distance and then by which collider was enabled first.
TEST_F(PhysicsTest, QueriesFindLightTriggersInAFixedOrder) {
  Physics2D::SetLayerName(8, "Enemy");
  const int enemy = 8, mask = LayerMask::GetMask({"Enemy"});
  GameObject& east = Make("East", {1, 0}, Body::Kinematic, true, enemy, 0.3f);
  Make("West", {-1, 0}, Body::Kinematic, true, enemy, 0.3f);
  Make("North", {0, 1}, Body::Kinematic, false, enemy, 0.3f);  // solid: in Box2D's tree
  Make("Far", {0, 1.9f}, Body::None, true, enemy, 0.3f);
  Make("Wall", {0, -1}, Body::None, false, 0, 0.3f);  // another layer
  for (int i = 1; i < 8; ++i)
    Make("Crowd" + std::to_string(i), {0.4f * i, 3}, Body::Kinematic, true, enemy, 0.3f);
  Step();
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, mask)),
            (std::vector<std::string>{"East", "West", "North", "Far"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, mask, 2)), (std::vector<std::string>{"East", "West"}));
  // At most five of a crowd, and a sixth: North (in Box2D's tree) ties with Crowd5 and was enabled
  // before it.
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 3}, 2.45f, mask, 5)),
            (std::vector<std::string>{"Crowd1", "Crowd2", "Far", "Crowd3", "Crowd4"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 3}, 2.45f, mask, 6)),
            (std::vector<std::string>{"Crowd1", "Crowd2", "Far", "Crowd3", "Crowd4", "North"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2)),
            (std::vector<std::string>{"East", "West", "North", "Wall", "Far"}));
  // Enabled again, East comes after West and North at the same distance.
  east.GetComponent<CircleCollider2D>()->SetEnabled(false);
  east.GetComponent<CircleCollider2D>()->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, mask, 3)),
            (std::vector<std::string>{"West", "North", "East"}));
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.1f, 0})), (std::vector<std::string>{"East"}));
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 2, mask)), (std::vector<std::string>{"North"}));
  Physics2D::queriesHitTriggers = true;

  // Rays: a light trigger before a solid, the nearest first, a tie to the earlier-enabled one.
  RaycastHit2D hit = Physics2D::Raycast({0, 0.5f}, {0, 1}, 10, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "North");
  EXPECT_NEAR(hit.distance, 0.2f, 1e-5f);
  hit = Physics2D::Raycast({0, 2.5f}, {0, -1}, 10, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "Far");
  EXPECT_NEAR(hit.point.y, 2.2f, 1e-5f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  hit = Physics2D::Raycast({3, 0}, {-1, 0}, 10, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "East");
  EXPECT_FALSE(Physics2D::Raycast({1, 0}, {1, 0}, 10, mask)) << "a ray from inside does not hit it";
  // Two reached at the same distance: the light one, enabled first, over the solid one in the tree.
  Make("TwinGhost", {1.25f, 5}, Body::Kinematic, true, enemy, 0.5f);
  Make("Twin", {0.75f, 5}, Body::None, false, enemy, 0.5f);
  hit = Physics2D::Raycast({1, 3.5f}, {0, 1}, 10, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "TwinGhost");
}

// The enters of one step go out in the order their colliders were enabled, whatever their places:
// here three triggers reaching the one wall, laid out right to left.
TEST_F(PhysicsTest, EntersOfAStepFollowTheOrderTheCollidersWereEnabled) {
  g_heard.clear();
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider2D>().size = {20, 1};
  wall.AddComponent<HeardLog>();
  for (auto [name, x] : {std::pair{"A", 6.f}, {"B", 0.f}, {"C", -6.f}}) {
    GameObject& go = Make(name, {x, 3}, Body::Kinematic, true);
    go.AddComponent<HeardLog>();
  }
  Step();
  EXPECT_TRUE(g_heard.empty());
  for (const char* name : {"C", "A", "B"})
    GameObject::Find(name)->GetComponent<Rigidbody2D>()->MovePosition(
        {GameObject::Find(name)->transform.position().x, 0.5f});
  Step();
  EXPECT_EQ(g_heard, (std::vector<std::string>{"Wall:A", "A:Wall", "Wall:B", "B:Wall", "Wall:C", "C:Wall"}));
}
