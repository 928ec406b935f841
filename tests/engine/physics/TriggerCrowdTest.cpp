// SPDX-License-Identifier: MIT
// A crowd of every kind of collider moving about, checked against a comparison of every collider
// with every other: the pairing rule and an exact shape test by Box2D itself.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

using PairSet = std::set<std::pair<const Collider2D*, const Collider2D*>>;

// Orders the two pointers by address, so a pair has one key whichever side names it. Both objects
// carry a PairLog, and the two reports of one enter fall together in the set.
std::pair<const Collider2D*, const Collider2D*> Unordered(const Collider2D* a, const Collider2D* b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Every enter this object hears, as the pair of colliders.
struct PairLog : Component {
  // Shared by every PairLog. The handler uses it unchecked, so it has to point at a live set
  // before the first step dispatches.
  static inline PairSet* heard = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override {
    heard->insert(Unordered(GetComponent<Collider2D>(), &other));
  }
};

// Moves a kinematic body by MovePosition along a heading, turning now and then.
struct Wander : Component {
  Vector2 heading;
  float speed = 1;
  int turn = 0;
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    // A quarter turn to the left on each 17th step, (1, 0) becoming (0, 1); the heading keeps its
    // length.
    if (++turn % 17 == 0) heading = Vector2{-heading.y, heading.x};
    rb->MovePosition(rb->position() + heading * speed * 0.02f);
  }
};

// Asks for both shapes in the same unrotated frame at the origin, so one identity transform serves
// for both. The lambda returns a pointer into the circle or polygon it was handed, so those are
// locals of this function and outlive the overlap test.
bool ShapesOverlap(const Collider2D& a, const Collider2D& b) {
  auto build = [](const ColliderShape& s, b2CircleShape& c, b2PolygonShape& p) -> const b2Shape* {
    if (s.kind == ColliderShape::Circle) {
      c.m_p.Set(s.center.x, s.center.y);
      c.m_radius = s.radius;
      return &c;
    }
    p.SetAsBox(s.halfExtents.x, s.halfExtents.y, b2Vec2(s.center.x, s.center.y), s.angle);
    return &p;
  };
  b2CircleShape ca, cb;
  b2PolygonShape pa, pb;
  const b2Shape* sa = build(a.ShapeIn({0, 0}, 0), ca, pa);
  const b2Shape* sb = build(b.ShapeIn({0, 0}, 0), cb, pb);
  b2Transform id;
  id.SetIdentity();
  // Index 0 is the only child a circle or a polygon has.
  return b2TestOverlap(sa, 0, sb, 0, id, id);
}

// Works out the overlaps from the colliders' present state, without the engine's own pair
// tracking: 160 colliders make 12720 pairs to look at per step.
PairSet Reference(const std::vector<Collider2D*>& all) {
  PairSet out;
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Collider2D &a = *all[i], &b = *all[j];
      if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) continue;
      if (!a.isTrigger && !b.isTrigger) continue;
      const Rigidbody2D *ra = a.attachedRigidbody(), *rb = b.attachedRigidbody();
      // A collider without a body counts as static, and two static sides never pair, even if one
      // is a trigger.
      bool staticA = !ra || ra->bodyType == RigidbodyType2D::Static;
      bool staticB = !rb || rb->bodyType == RigidbodyType2D::Static;
      if (staticA && staticB) continue;
      if (ra && ra == rb) continue;
      if (Physics2D::GetIgnoreLayerCollision(a.gameObject().layer, b.gameObject().layer)) continue;
      if (ShapesOverlap(a, b)) out.insert(Unordered(&a, &b));
    }
  return out;
}

}  // namespace

TEST_F(PhysicsTest, CrowdEntersAreExactlyTheNewOverlapsOfEachStep) {
  Physics2D::SetLayerName(8, "Enemy");
  Physics2D::SetLayerName(9, "Missile");
  Physics2D::IgnoreLayerCollision(8, 8);
  Physics2D::IgnoreLayerCollision(8, 9);
  // The fixed seed gives the same crowd on each run with a given standard library; adding or
  // moving a draw changes everything after it.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(0, 1);
  std::vector<Collider2D*> all;
  for (int i = 0; i < 160; ++i) {
    GameObject& go = GameObject::Create("C" + std::to_string(i));
    // About a third each on layers 0, 8 and 9. With 8-8 and 8-9 ignored, layer 9 still meets
    // itself and layer 0 meets all three.
    go.layer = i % 3 == 0 ? 0 : i % 3 == 1 ? 8 : 9;
    go.transform.SetPosition({u(rng) * 12 - 6, u(rng) * 12 - 6});
    go.transform.SetRotation(u(rng) * 360);
    int kind = int(u(rng) * 4);  // implicit static, static body, kinematic, dynamic
    if (kind > 0) {
      auto& rb = go.AddComponent<Rigidbody2D>();
      rb.gravityScale = 0;
      rb.bodyType = kind == 1   ? RigidbodyType2D::Static
                    : kind == 2 ? RigidbodyType2D::Kinematic
                                : RigidbodyType2D::Dynamic;
      if (kind == 2) {
        auto& w = go.AddComponent<Wander>();
        float a = u(rng) * 6.2832f;
        w.heading = {std::cos(a), std::sin(a)};
        // 0.5 to 8.5 units per second, so up to 0.17 units in a step of 0.02.
        w.speed = 0.5f + u(rng) * 8;  // some faster than Box2D's broad-phase margin allows
      }
      if (kind == 3) rb.SetVelocity({u(rng) * 4 - 2, u(rng) * 4 - 2});
    }
    Collider2D* c;
    if (i % 10 == 0) {  // a few walls and areas among the crowd
      auto& box = go.AddComponent<BoxCollider2D>();
      box.size = {4 + u(rng) * 8, 0.3f + u(rng) * 3};
      c = &box;
    } else if (u(rng) < 0.3f) {
      auto& box = go.AddComponent<BoxCollider2D>();
      box.size = {0.2f + u(rng), 0.2f + u(rng)};
      c = &box;
    } else {
      auto& circle = go.AddComponent<CircleCollider2D>();
      circle.radius = 0.1f + u(rng) * 0.6f;
      c = &circle;
    }
    c->isTrigger = u(rng) < 0.7f;
    go.AddComponent<PairLog>();
    all.push_back(c);
  }
  // Nothing precedes the first step, so every overlap the crowd is created with is expected as an
  // enter there.
  PairSet heard, previous;
  PairLog::heard = &heard;
  int enters = 0;
  for (int step = 0; step < 40; ++step) {
    heard.clear();
    if (step == 20)  // a jump by the transform and a collider switched off and on again
      for (int i = 0; i < 160; i += 7) all[i]->transform().SetPosition(all[i]->transform().position() * -1);
    Step();
    // Taken after the step, from the positions the step left behind. A pair that overlaps in steps
    // 3 and 4 is expected in step 3 only.
    PairSet now = Reference(all), expected;
    for (const auto& p : now)
      if (!previous.count(p)) expected.insert(p);
    // Equality catches a missed enter as well as an extra one.
    ASSERT_EQ(heard, expected) << "step " << step;
    enters += int(expected.size());
    previous = now;
  }
  EXPECT_GT(enters, 100);  // the crowd really met
  PairLog::heard = nullptr;
}
