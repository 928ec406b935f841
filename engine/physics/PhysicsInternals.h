// SPDX-License-Identifier: MIT
#pragma once
// Shared by the physics sources only; game code uses Physics2D, Rigidbody2D and the colliders.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxPairFinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct PhysicsInternals {
  // Triggers never make Box2D contacts (the engine tracks them); solid pairs follow the matrix.
  struct Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };

  struct State {
    std::unique_ptr<b2World> world;
    Filter filter;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Colliders in the simulation whose Box2D body is kept disabled (light bodies' triggers and
    // triggers of their own): the queries test them besides what Box2D's tree finds.
    std::vector<Collider2D*> ghosts;
    uint64_t rbEpoch = 0;  // bumped whenever a body enters or leaves the world
    uint32_t nextSerial = 1;
    // Trigger pairs overlapping after the last step, marked again by this one.
    PairSteps pairs;
    // Scratch of the pair search, kept between steps: one entry and one box per collider.
    BoxPairFinder finder;
    std::vector<BoxPairFinder::Box> boxes;
    std::vector<uint8_t> groups;  // the layer of each box: the finder skips pairs the matrix excludes
    struct Entry {
      Collider2D* c;
      b2Body* body;
      uint32_t serial;
      int layer;
      bool trigger, isStatic, circle;
      bool rect;      // a four-cornered polygon: a box
      b2Vec2 center;  // circles and boxes: world centre
      float radius;   // circles: radius; boxes: the polygon's skin
      b2Vec2 axis;    // boxes: world direction of the first edge
      float halfX, halfY;
    };
    std::vector<Entry> entries;
    struct Found {
      uint64_t key;
      Collider2D *a, *b;
    };
    std::vector<Found> newFound;
    // Bodies moved by MovePosition/MoveRotation in this step, with the velocities to restore.
    struct Move {
      Rigidbody2D* rb;
      b2Vec2 v;
      float av;
    };
    std::vector<Move> moves;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> pendingEnters, dispatching;
    std::vector<Ref<Component>> receivers;    // scratch of one delivery
    uint32_t matrix[LayerMask::kLayerCount];  // bit j of row i: layers i and j meet
    std::string names[LayerMask::kLayerCount];
    bool matrixChanged = false;
    State();
  };

  // Never destroyed: components may still leave the world while statics are torn down at exit.
  static State& S() {
    static State* s = new State;
    return *s;
  }

  static Collider2D* Col(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
  }
  static int LayerIndex(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount ? layer : 0; }
  static bool LayersMeet(int a, int b) { return (S().matrix[LayerIndex(a)] >> LayerIndex(b)) & 1u; }

  static b2World& EnsureWorld();
  static void AddBody(Rigidbody2D& rb);
  static void RemoveBody(Rigidbody2D& rb);
  static void CreateBody(Rigidbody2D& rb);
  static void SyncBody(Rigidbody2D& rb);
  static void ApplyMass(Rigidbody2D& rb);
  static void AddCollider(Collider2D& c);
  static void RemoveCollider(Collider2D& c);
  static void DestroyFixture(Collider2D& c);
  static Rigidbody2D* FindBodyFor(const Collider2D& c, bool requireInWorld);
  static void SyncCollider(Collider2D& c);
  static void BuildFixture(Collider2D& c, Rigidbody2D* rb, const ColliderShape& shape, Vector2 pos,
                           float angle);
  static void Sync();
  static void TrackTriggerPairs();
  static void StepLight(Rigidbody2D& rb, float dt);
  static bool InSimulation(const Collider2D& c);
  static bool CircleTouchesBox(const State::Entry& circle, const State::Entry& box);
};

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}
}  // namespace engine
