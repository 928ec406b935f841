// SPDX-License-Identifier: MIT
// One fixed step of a crowded battle on the game's own enemy kinds: 300 enemies from their
// templates (every regular kind and the bosses, in turn), about 100 enemy missiles in flight
// (their own shots, bombs and lane bullets, topped up with aimed missiles), a ball on a rope
// swinging through them round a moving player, in the real arena. The fixed step (FixedUpdate,
// physics, rope, trigger enters) is timed; the rest of each frame (routines, timers, the end of
// frame) runs untimed around it. In the same run a bare Box2D world holds the same bodies and
// shapes, follows their coming and going and moves them as the engine moved them, for the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/BenchScene.h"
#include "content/battle/BattleArena.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/time/Invoker.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/battle/MissileManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyMissileBase.h"

using namespace engine;

namespace {

using benchscene::kDt;
using benchscene::PlayerAt;
constexpr int kEnemies = 300;
constexpr int kMissiles = 100;

const char* const kKinds[] = {"EnemyNormal",  "EnemyChain", "EnemyRotate",        "EnemySprint",
                              "EnemyDarts",   "EnemyBomb",  "EnemySprintDouble",  "EnemyShoot",
                              "EnemyFactory", "EnemyTest",  "EnemyFactorySoldier"};
const char* const kBosses[] = {"BossSprint", "BossBomb", "BossStrong"};

// Keeps about kMissiles enemy missiles in the air: aimed ones from the ring round the arena.
struct MissileTopUp : Component {
  Prefab missile;
  int launches = 0;
  void Update() override {
    int flying = int(FindObjectsOfType<game::EnemyMissileBase>().size());
    for (; flying < kMissiles; ++flying) {
      float a = float(launches++) * 2.399963f;
      GameObject& m = Instantiate(missile, {11.5f * std::cos(a), 7.5f * std::sin(a)},
                                  &GameObject::Find("Field")->transform);
      m.GetComponent<game::EnemyMissileBase>()->Init();
    }
  }
};

void Scene() {
  Debug::SetQuiet(true);
  World::Get().Reset();
  Physics2D::Reset();
  Physics2D::ResetSettings();
  Timers::Clear();
  Time::Reset();
  Random::Seed(7);
  Resources::SetRoot(FLAIL_ASSETS_DIR);
  GameObject& field = battlearena::BuildField();
  GameObject::Create("Missiles").AddComponent<game::MissileManager>();

  benchscene::BuildPlayerWithBall(2.2f);

  for (int i = 0; i < kEnemies; ++i) {
    bool boss = i % 100 == 99;
    std::string kind = boss ? kBosses[i / 100] : kKinds[i % std::size(kKinds)];
    float a = float(i) * 2.399963f, r = 2 + float(i % 7);
    Vector2 at{std::clamp(r * std::cos(a), -9.5f, 9.5f), std::clamp(r * std::sin(a), -6.5f, 6.5f)};
    GameObject& e = Instantiate(Prefabs::Get("Prefabs/Role/" + kind), at, &field.transform);
    auto* m = e.GetComponent<game::EnemyManager>();
    m->enemyModel = std::make_shared<game::EnemyModel>();
    m->enemyModel->Health = 1e9f;  // the crowd stays the same size
    m->enemyModel->Id = kind;
  }
  GameObject::Create("TopUp").AddComponent<MissileTopUp>().missile =
      Prefabs::Get("Prefabs/Missile/MagicMissile");
  World::Get().RunStarts();
}

void FixedStep() {
  Time::inFixedStep = true;
  Time::deltaTime = Time::fixedDeltaTime;
  Time::fixedTime += Time::fixedDeltaTime;
  World::Get().RunFixedUpdate();
  Physics2D::Step(kDt);
  Rope::StepAll(kDt);
  Physics2D::DispatchTriggers();
  Time::inFixedStep = false;
  Time::deltaTime = kDt;
}

// What a frame of one fixed step does besides the step itself.
void RestOfFrame() {
  World& w = World::Get();
  Scheduler::Get().Resume(Scheduler::Phase::FixedUpdate);
  w.RunStarts();
  w.RunUpdate();
  Scheduler::Get().Resume(Scheduler::Phase::Update);
  Invoker::Get().Run();
  Timers::Run();
  w.RunLateUpdate();
  Scheduler::Get().Resume(Scheduler::Phase::EndOfFrame);
  w.RunDelayedDestroys();
  w.FlushDestroyed();
}

void BeginFrame() {
  Time::BeginFrame(kDt);
  World::Get().RunStarts();
}

// The engine's bodies mirrored in a bare Box2D world: one body for each Rigidbody2D, with a fixture
// of the same shape for each of its colliders, and a static body for each collider without one.
// The mirror follows the engine's set of bodies from step to step (missiles come and go, sprinters
// resize their boxes), and each step gives every copy the velocities that take it where the
// engine's step took the original. The mirroring itself is untimed.
struct Bare {
  struct Mirror {
    b2Body* body = nullptr;
    Vector2 last;
    float lastAngle = 0;  // radians
    uint64_t seen = 0;
    std::vector<std::pair<ColliderShape, bool>> built, wanted;  // shape and trigger
  };
  std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
  std::unordered_map<uint64_t, Mirror> mirrors;  // by the instance id of the body or the collider
  std::vector<Rigidbody2D*> rbs;
  std::vector<Collider2D*> cols;
  uint64_t epoch = 0;
  size_t created = 0;

  Bare() {
    world->SetAllowSleeping(false);
    Follow();
  }
  Mirror& Get(uint64_t id, Vector2 p, float radians, b2BodyType type) {
    Mirror& m = mirrors[id];
    if (!m.body) {
      b2BodyDef d;
      d.position.Set(p.x, p.y);
      d.angle = radians;
      d.type = type;
      m.body = world->CreateBody(&d);
      m.last = p;
      m.lastAngle = radians;
      ++created;
    }
    m.seen = epoch;
    m.wanted.clear();
    return m;
  }
  void Rebuild(Mirror& m) {
    while (b2Fixture* f = m.body->GetFixtureList()) m.body->DestroyFixture(f);
    for (auto& [s, trigger] : m.wanted) {
      b2FixtureDef f;
      f.isSensor = trigger;
      f.density = 1;
      b2CircleShape circle;
      b2PolygonShape box;
      if (s.kind == ColliderShape::Circle) {
        circle.m_p.Set(s.center.x, s.center.y);
        circle.m_radius = std::max(s.radius, 0.01f);
        f.shape = &circle;
      } else {
        box.SetAsBox(std::max(s.halfExtents.x, 0.01f), std::max(s.halfExtents.y, 0.01f),
                     {s.center.x, s.center.y}, s.angle);
        f.shape = &box;
      }
      m.body->CreateFixture(&f);
    }
    m.built = m.wanted;
  }
  // Untimed: the bodies that came and went and the velocities of the engine's last step.
  void Follow() {
    ++epoch;
    FindObjectsOfType<Rigidbody2D>(rbs);
    for (Rigidbody2D* rb : rbs) {
      if (!rb->isActiveAndEnabled() || !rb->simulated) continue;
      Vector2 p = rb->position();
      float a = rb->rotation() * Mathf::Deg2Rad;
      Mirror& m = Get(rb->GetInstanceID(), p, a,
                      rb->isKinematic()                         ? b2_kinematicBody
                      : rb->bodyType == RigidbodyType2D::Static ? b2_staticBody
                                                                : b2_dynamicBody);
      Vector2 v = (p - m.last) / kDt;
      m.body->SetLinearVelocity({v.x, v.y});
      m.body->SetAngularVelocity((a - m.lastAngle) / kDt);
      m.last = p;
      m.lastAngle = a;
    }
    FindObjectsOfType<Collider2D>(cols);
    for (Collider2D* c : cols) {
      if (!c->isActiveAndEnabled()) continue;
      Rigidbody2D* rb = c->attachedRigidbody();
      Mirror* m = nullptr;
      if (rb) {
        auto it = mirrors.find(rb->GetInstanceID());
        if (it == mirrors.end() || it->second.seen != epoch) continue;
        m = &it->second;
      } else {
        Vector2 p = c->transform().position();
        float a = c->transform().rotation() * Mathf::Deg2Rad;
        m = &Get(c->GetInstanceID(), p, a, b2_staticBody);
        if (!(p == m->last) || a != m->lastAngle) {  // moved by the game: the engine re-places it too
          m->body->SetTransform({p.x, p.y}, a);
          m->last = p;
          m->lastAngle = a;
        }
      }
      m->wanted.emplace_back(c->ShapeIn(m->last, m->lastAngle), c->isTrigger);
    }
    for (auto it = mirrors.begin(); it != mirrors.end();) {
      Mirror& m = it->second;
      if (m.seen != epoch) {
        world->DestroyBody(m.body);
        it = mirrors.erase(it);
        continue;
      }
      if (m.wanted != m.built) Rebuild(m);
      ++it;
    }
  }
  void Step() { world->Step(kDt, 8, 3); }
};

void Warm(int frames) {
  for (int i = 0; i < frames; ++i) {
    BeginFrame();
    FixedStep();
    RestOfFrame();
  }
}

// The fixed step alone, over whole frames.
void BM_EnemyCrowdFixedStep(benchmark::State& state) {
  Scene();
  Warm(150);  // the crowd gathers, the attacks begin, the missiles fill up
  using Clock = std::chrono::steady_clock;
  Clock::duration spent{};
  size_t flying = 0;
  for (auto _ : state) {
    BeginFrame();
    auto t0 = Clock::now();
    FixedStep();
    spent += Clock::now() - t0;
    flying += FindObjectsOfType<game::EnemyMissileBase>().size();
    RestOfFrame();
  }
  double n = double(state.iterations());
  state.counters["step_us"] = std::chrono::duration<double, std::micro>(spent).count() / n;
  state.counters["missiles"] = double(flying) / n;
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EnemyCrowdFixedStep)->Unit(benchmark::kMicrosecond);

// The same step against a bare Box2D step of the same bodies, interleaved in one loop.
void BM_EnemyCrowdOverBareRatio(benchmark::State& state) {
  Scene();
  Warm(150);
  Bare bare;
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    BeginFrame();
    auto t0 = Clock::now();
    FixedStep();
    auto t1 = Clock::now();
    bare.Follow();
    auto t2 = Clock::now();
    bare.Step();
    auto t3 = Clock::now();
    engineTime += t1 - t0;
    bareTime += t3 - t2;
    RestOfFrame();
  }
  double n = double(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ratio"] = double(engineTime.count()) / double(std::max<Clock::rep>(bareTime.count(), 1));
  state.counters["bodies"] = double(bare.world->GetBodyCount());
  state.counters["made"] = double(bare.created) / n;
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EnemyCrowdOverBareRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
