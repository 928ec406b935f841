// Cost of one fixed step of a crowded battle: 300 chasing enemies with circle colliders on the
// "Enemy" layer, a ball swinging on a rope through them, arena walls. The engine's step
// (behaviours + Physics2D::Step + Rope::StepAll + DispatchTriggers) is timed against a bare Box2D
// world holding the same bodies and shapes, stepped with the same velocities, in the same run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr int kEnemies = 300;
constexpr float kEnemyRadius = 0.4f;

Vector2 PlayerAt(float t) {
  return {6 * std::cos(0.8f * t), 4 * std::sin(0.8f * t)};
}

// Each enemy chases its own point around the player, so the crowd surrounds the player as it
// does in a battle instead of collapsing onto one spot.
struct Chase {
  Vector2 offset;
  float speed;
};
std::vector<Chase> MakeChases() {
  std::vector<Chase> out;
  unsigned s = 12345;
  auto rnd = [&s] {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1 << 24);
  };
  for (int i = 0; i < kEnemies; ++i) {
    float a = rnd() * 6.2831853f, r = 1.5f + rnd() * 7;
    out.push_back({{r * std::cos(a), r * std::sin(a)}, 1.5f + rnd() * 2});
  }
  return out;
}

struct PlayerMover : Component {
  float t = 0;
  void FixedUpdate() override {
    t += kDt;
    transform().SetPosition(PlayerAt(t));
  }
};

struct Chaser : Component {
  Chase chase;
  Rigidbody2D* rb = nullptr;
  Transform* player = nullptr;
  void FixedUpdate() override {
    Vector2 p = rb->position();
    Vector2 dir = (player->position() + chase.offset - p).Normalized();
    if (rb->isKinematic())
      rb->MovePosition(p + dir * chase.speed * kDt);
    else
      rb->SetVelocity(dir * chase.speed);
  }
};

struct HitCounter : Component {
  static inline long hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

void EngineScene(bool kinematic) {
  Debug::SetQuiet(true);
  World::Get().Reset();
  Physics2D::Reset();
  Physics2D::ResetSettings();
  Physics2D::SetLayerName(8, "Enemy");
  const int enemyLayer = LayerMask::NameToLayer("Enemy");
  const Vector2 walls[4][2] = {
      {{0, 10}, {30, 0.5f}}, {{0, -10}, {30, 0.5f}}, {{15, 0}, {0.5f, 20}}, {{-15, 0}, {0.5f, 20}}};
  for (auto& w : walls) {
    GameObject& go = GameObject::Create("Wall");
    go.transform.SetPosition(w[0]);
    go.AddComponent<BoxCollider2D>().size = w[1];
  }
  GameObject& player = GameObject::Create("Player");
  player.transform.SetPosition(PlayerAt(0));
  player.AddComponent<PlayerMover>();

  GameObject& set = GameObject::Create("Set");
  GameObject& chain = GameObject::Create("Chain", &set.transform);
  auto& rope = chain.AddComponent<Rope>();
  rope.restLength = 2.5f;
  chain.AddComponent<RopeAttachment>().SetTarget(player);
  GameObject& ball = GameObject::Create("Ball", &set.transform);
  ball.transform.SetPosition(PlayerAt(0) + Vector2{0, -1});
  auto& brb = ball.AddComponent<Rigidbody2D>();
  brb.gravityScale = 0;
  brb.linearDrag = 0.5f;
  auto& bc = ball.AddComponent<CircleCollider2D>();
  bc.radius = 0.45f;
  bc.isTrigger = true;
  ball.AddComponent<HitCounter>();
  auto& far = chain.AddComponent<RopeAttachment>();
  far.end = RopeAttachment::End::Far;
  far.type = RopeAttachment::Type::Dynamic;
  far.SetTarget(ball);

  auto chases = MakeChases();
  for (int i = 0; i < kEnemies; ++i) {
    GameObject& e = GameObject::Create("Enemy");
    e.tag = "Enemy";
    e.layer = enemyLayer;
    e.transform.SetPosition(PlayerAt(0) + chases[i].offset);
    auto& rb = e.AddComponent<Rigidbody2D>();
    rb.bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    rb.gravityScale = 0;
    rb.freezeRotation = true;
    auto& c = e.AddComponent<CircleCollider2D>();
    c.radius = kEnemyRadius;
    c.isTrigger = kinematic;  // battle enemies are kinematic triggers; the dynamic crowd collides
    auto& ch = e.AddComponent<Chaser>();
    ch.chase = chases[i];
    ch.rb = &rb;
    ch.player = &player.transform;
    e.AddComponent<HitCounter>();
  }
  World::Get().RunStarts();
}

void EngineStep() {
  World::Get().RunFixedUpdate();
  Physics2D::Step(kDt);
  Rope::StepAll(kDt);
  Physics2D::DispatchTriggers();
}

// The same bodies and shapes straight in Box2D, moved with the velocities the behaviours give.
struct BareScene {
  std::unique_ptr<b2World> world;
  std::vector<b2Body*> enemies;
  std::vector<Chase> chases = MakeChases();
  b2Body* ball = nullptr;
  bool kinematic;
  float t = 0;
  explicit BareScene(bool kin) : kinematic(kin) {
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(false);
    const float walls[4][4] = {{0, 10, 30, 0.5f}, {0, -10, 30, 0.5f}, {15, 0, 0.5f, 20}, {-15, 0, 0.5f, 20}};
    for (auto& w : walls) {
      b2BodyDef d;
      d.position.Set(w[0], w[1]);
      b2PolygonShape box;
      box.SetAsBox(w[2] / 2, w[3] / 2);
      world->CreateBody(&d)->CreateFixture(&box, 1);
    }
    b2CircleShape circle;
    circle.m_radius = kEnemyRadius;
    Vector2 p0 = PlayerAt(0);
    for (auto& c : chases) {
      b2BodyDef d;
      d.type = kinematic ? b2_kinematicBody : b2_dynamicBody;
      d.fixedRotation = true;
      d.position.Set(p0.x + c.offset.x, p0.y + c.offset.y);
      b2Body* b = world->CreateBody(&d);
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.isSensor = kinematic;
      fd.density = 1;
      b->CreateFixture(&fd);
      enemies.push_back(b);
    }
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(p0.x, p0.y - 1);
    bd.linearDamping = 0.5f;
    ball = world->CreateBody(&bd);
    b2CircleShape bs;
    bs.m_radius = 0.45f;
    b2FixtureDef fd;
    fd.shape = &bs;
    fd.isSensor = true;
    ball->CreateFixture(&fd);
  }
  void Step() {
    t += kDt;
    Vector2 player = PlayerAt(t);
    for (size_t i = 0; i < enemies.size(); ++i) {
      b2Vec2 p = enemies[i]->GetPosition();
      Vector2 dir = (player + chases[i].offset - Vector2{p.x, p.y}).Normalized() * chases[i].speed;
      enemies[i]->SetLinearVelocity({dir.x, dir.y});
    }
    world->Step(kDt, 8, 3);
  }
};

void BM_EngineFixedStep(benchmark::State& state) {
  EngineScene(state.range(0) != 0);
  for (int i = 0; i < 100; ++i) EngineStep();  // let the crowd gather
  HitCounter::hits = 0;
  for (auto _ : state) EngineStep();
  state.counters["trigger_pairs"] = Physics2D::trackedTriggerPairs();
  state.counters["enters_per_step"] =
      benchmark::Counter(double(HitCounter::hits), benchmark::Counter::kAvgIterations);
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineFixedStep)->Arg(1)->Arg(0)->ArgName("kinematic")->Unit(benchmark::kMicrosecond);

// One whole frame of simulation at 60 frames per second, as the game runs it (fixed steps as the
// accumulator asks, Start/Update, routines, timers, LateUpdate, end of frame); no drawing.
void BM_EngineFrame(benchmark::State& state) {
  EngineScene(true);
  Time::Reset();
  FrameLoop loop;
  for (int i = 0; i < 120; ++i) loop.Step(1.0 / 60);  // let the crowd gather
  for (auto _ : state) loop.Step(1.0 / 60);
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
  BareScene bare(state.range(0) != 0);
  for (int i = 0; i < 100; ++i) bare.Step();
  for (auto _ : state) bare.Step();
}
BENCHMARK(BM_BareBox2DStep)->Arg(1)->Arg(0)->ArgName("kinematic")->Unit(benchmark::kMicrosecond);

// Both steps interleaved in one loop, so the ratio is measured under the same conditions.
void BM_EngineOverBareRatio(benchmark::State& state) {
  const bool kinematic = state.range(0) != 0;
  EngineScene(kinematic);
  BareScene bare(kinematic);
  for (int i = 0; i < 100; ++i) {
    EngineStep();
    bare.Step();
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    EngineStep();
    auto t1 = Clock::now();
    bare.Step();
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    bareTime += t2 - t1;
  }
  double n = double(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ratio"] = double(engineTime.count()) / double(std::max<Clock::rep>(bareTime.count(), 1));
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineOverBareRatio)->Arg(1)->Arg(0)->ArgName("kinematic")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
