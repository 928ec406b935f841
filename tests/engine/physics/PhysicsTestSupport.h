// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/time/Time.h"

// Records every trigger enter its object receives, by the other collider's object name.
struct TriggerLog : engine::Component {
  std::vector<std::string> hits;
  void OnTriggerEnter2D(engine::Collider2D& other) override { hits.push_back(other.gameObject().name); }
};

// A fresh world per test, stepped the way the application's fixed step does it.
class PhysicsTest : public ::testing::Test {
 public:
  enum class Body { None, Static, Kinematic, Dynamic };  // None: no Rigidbody2D (implicit static)

 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    engine::Debug::SetQuiet(true);
    engine::World::Get().Reset();
    engine::Physics2D::Reset();
    engine::Physics2D::ResetSettings();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Physics2D::Reset();
    engine::Physics2D::ResetSettings();
    engine::Time::Reset();
  }

  void Step(float dt = kDt) {
    using namespace engine;
    World& w = World::Get();
    w.RunStarts();
    w.RunFixedUpdate();
    Physics2D::Step(dt);
    Rope::StepAll(dt);
    Physics2D::DispatchTriggers();
    w.FlushDestroyed();
  }
  void Steps(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) Step(dt);
  }

  // An object with a circle collider (radius 0.5) and, unless `body` is None, a Rigidbody2D with
  // no gravity. It carries a TriggerLog.
  engine::GameObject& Make(std::string name, engine::Vector2 pos, Body body, bool trigger, int layer = 0,
                           float radius = 0.5f) {
    using namespace engine;
    GameObject& go = GameObject::Create(std::move(name));
    go.layer = layer;
    go.transform.SetPosition(pos);
    if (body != Body::None) {
      auto& rb = go.AddComponent<Rigidbody2D>();
      rb.gravityScale = 0;
      rb.bodyType = body == Body::Static      ? RigidbodyType2D::Static
                    : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                              : RigidbodyType2D::Dynamic;
    }
    auto& c = go.AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = trigger;
    go.AddComponent<TriggerLog>();
    return go;
  }
  static std::vector<std::string>& Hits(engine::GameObject& go) {
    return go.GetComponent<TriggerLog>()->hits;
  }
};
