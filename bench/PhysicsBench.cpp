// SPDX-License-Identifier: MIT
// Cost of one fixed step of a crowded battle: a mixed crowd of chasing enemies (circles and boxes
// of several sizes) on the "Enemy" layer, missiles crossing the arena, a ball swinging on a rope
// through them, arena walls. The engine's step
// (behaviours + Physics2D::Step + Rope::StepAll + DispatchTriggers) is timed against a bare Box2D
// world holding the same bodies and shapes, stepped with the same velocities, in the same run, and
// against a hand-written floor: the same scene stepped by plain code written for it alone (one
// uniform grid, circle and box tests, the rope), the least such a step can cost.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchScene.h"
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

using benchscene::kDt;
using benchscene::PlayerAt;
using benchscene::PlayerMover;
constexpr float kMissileRadius = 0.15f;
constexpr float kMissileSpeed = 7;

struct Rng {
  unsigned s = 12345;
  float operator()() {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1 << 24);
  }
};

// A mixed crowd: small quick chasers, medium ones, boxy ones and a few big slow ones, as the
// regular enemy kinds are. Each chases its own point around the player, so the crowd surrounds
// the player as it does in a battle instead of collapsing onto one spot.
struct Chase {
  Vector2 offset;
  float speed;
  bool box;
  Vector2 size;  // box: full size; circle: x is the radius
};
std::vector<Chase> MakeChases(int n) {
  std::vector<Chase> out;
  Rng rnd;
  for (int i = 0; i < n; ++i) {
    float a = rnd() * 6.2831853f, r = 1.5f + rnd() * 7;
    Chase c{{r * std::cos(a), r * std::sin(a)}, 1.5f + rnd() * 2, false, {0.4f, 0}};
    switch (i % 6) {
      case 0:
      case 1:
        c.size = {0.35f, 0};
        c.speed += 1;
        break;
      case 2:
      case 3:
        c.size = {0.5f, 0};
        break;
      case 4:
        c.box = true;
        c.size = {0.9f, 0.7f};
        break;
      case 5:
        c.size = {0.75f, 0};
        c.speed *= 0.6f;
        break;
    }
    out.push_back(c);
  }
  return out;
}

// Missiles fly straight at the player's position at launch and are launched again from the
// ring around the arena once they leave it.
struct Flight {
  Vector2 pos, dir;
  int launches = 0;
};
Vector2 LaunchPoint(int index, int launches) {
  float a = float(index) * 2.399963f + float(launches) * 0.7f;
  return {13 * std::cos(a), 8.5f * std::sin(a)};
}
bool OutOfArena(Vector2 p) {
  return std::fabs(p.x) > 14 || std::fabs(p.y) > 9;
}
void Launch(Flight& f, int index, Vector2 player) {
  f.pos = LaunchPoint(index, f.launches++);
  f.dir = (player - f.pos).Normalized();
}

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

struct Missile : Component {
  int index = 0;
  Flight flight;
  Rigidbody2D* rb = nullptr;
  Transform* player = nullptr;
  void FixedUpdate() override {
    Vector2 p = rb->position();
    if (OutOfArena(p)) {
      Launch(flight, index, player->position());
      rb->SetPosition(flight.pos);
      return;
    }
    rb->MovePosition(p + flight.dir * kMissileSpeed * kDt);
  }
};

struct HitCounter : Component {
  static inline long hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

struct SceneSize {
  int enemies, missiles;
  bool kinematic;
};
SceneSize SizeOf(const benchmark::State& state) {
  return {int(state.range(0)), int(state.range(1)), state.range(2) != 0};
}

void EngineScene(SceneSize size) {
  Debug::SetQuiet(true);
  World::Get().Reset();
  Physics2D::Reset();
  Physics2D::ResetSettings();
  Physics2D::SetLayerName(8, "Enemy");
  Physics2D::SetLayerName(9, "EnemyMissile");
  const int enemyLayer = LayerMask::NameToLayer("Enemy");
  const int missileLayer = LayerMask::NameToLayer("EnemyMissile");
  // As in the game, trigger enemies pass through each other (the solid crowd pushes); missiles hit
  // the player, the ball and the walls, not their own side.
  if (size.kinematic) Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer);
  Physics2D::IgnoreLayerCollision(missileLayer, enemyLayer);
  Physics2D::IgnoreLayerCollision(missileLayer, missileLayer);
  const Vector2 walls[4][2] = {
      {{0, 10}, {30, 0.5f}}, {{0, -10}, {30, 0.5f}}, {{15, 0}, {0.5f, 20}}, {{-15, 0}, {0.5f, 20}}};
  for (auto& w : walls) {
    GameObject& go = GameObject::Create("Wall");
    go.transform.SetPosition(w[0]);
    go.AddComponent<BoxCollider2D>().size = w[1];
  }
  benchscene::PlayerWithBall pb = benchscene::BuildPlayerWithBall(2.5f);
  GameObject& player = *pb.player;
  pb.ball->AddComponent<HitCounter>();

  auto chases = MakeChases(size.enemies);
  for (const Chase& chase : chases) {
    GameObject& e = GameObject::Create("Enemy");
    e.tag = "Enemy";
    e.layer = enemyLayer;
    e.transform.SetPosition(PlayerAt(0) + chase.offset);
    auto& rb = e.AddComponent<Rigidbody2D>();
    rb.bodyType = size.kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    rb.gravityScale = 0;
    rb.freezeRotation = true;
    Collider2D* c;
    if (chase.box) {
      auto& box = e.AddComponent<BoxCollider2D>();
      box.size = chase.size;
      c = &box;
    } else {
      auto& circle = e.AddComponent<CircleCollider2D>();
      circle.radius = chase.size.x;
      c = &circle;
    }
    c->isTrigger = size.kinematic;  // battle enemies are kinematic triggers; the dynamic crowd collides
    auto& ch = e.AddComponent<Chaser>();
    ch.chase = chase;
    ch.rb = &rb;
    ch.player = &player.transform;
    e.AddComponent<HitCounter>();
  }
  for (int i = 0; i < size.missiles; ++i) {
    GameObject& m = GameObject::Create("Missile");
    m.layer = missileLayer;
    auto& mm = m.AddComponent<Missile>();
    mm.index = i;
    Launch(mm.flight, i, PlayerAt(0));
    m.transform.SetPosition(mm.flight.pos);
    auto& rb = m.AddComponent<Rigidbody2D>();
    rb.bodyType = RigidbodyType2D::Kinematic;
    rb.gravityScale = 0;
    auto& c = m.AddComponent<CircleCollider2D>();
    c.radius = kMissileRadius;
    c.isTrigger = true;
    mm.rb = &rb;
    mm.player = &player.transform;
    m.AddComponent<HitCounter>();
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
  std::vector<b2Body*> enemies, missiles;
  std::vector<Chase> chases;
  std::vector<Flight> flights;
  b2Body* ball = nullptr;
  bool kinematic;
  float t = 0;
  explicit BareScene(SceneSize size) : chases(MakeChases(size.enemies)), kinematic(size.kinematic) {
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
    Vector2 p0 = PlayerAt(0);
    for (auto& c : chases) {
      b2BodyDef d;
      d.type = kinematic ? b2_kinematicBody : b2_dynamicBody;
      d.fixedRotation = true;
      d.position.Set(p0.x + c.offset.x, p0.y + c.offset.y);
      b2Body* b = world->CreateBody(&d);
      b2CircleShape circle;
      circle.m_radius = c.size.x;
      b2PolygonShape box;
      box.SetAsBox(c.size.x / 2, c.size.y / 2);
      b2FixtureDef fd;
      fd.shape = c.box ? static_cast<b2Shape*>(&box) : &circle;
      fd.isSensor = kinematic;
      fd.density = 1;
      b->CreateFixture(&fd);
      enemies.push_back(b);
    }
    b2CircleShape ms;
    ms.m_radius = kMissileRadius;
    for (int i = 0; i < size.missiles; ++i) {
      Flight f;
      Launch(f, i, p0);
      b2BodyDef d;
      d.type = b2_kinematicBody;
      d.position.Set(f.pos.x, f.pos.y);
      b2Body* b = world->CreateBody(&d);
      b2FixtureDef fd;
      fd.shape = &ms;
      fd.isSensor = true;
      b->CreateFixture(&fd);
      missiles.push_back(b);
      flights.push_back(f);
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
    for (size_t i = 0; i < missiles.size(); ++i) {
      b2Vec2 p = missiles[i]->GetPosition();
      if (OutOfArena({p.x, p.y})) {
        Launch(flights[i], int(i), player);
        missiles[i]->SetTransform({flights[i].pos.x, flights[i].pos.y}, 0);
        missiles[i]->SetLinearVelocity({0, 0});
        continue;
      }
      Vector2 v = flights[i].dir * kMissileSpeed;
      missiles[i]->SetLinearVelocity({v.x, v.y});
    }
    world->Step(kDt, 8, 3);
  }
};

// The floor: the kinematic scene's step written out by hand for this scene alone. The behaviours
// move flat arrays of positions; the ball swings on a chain of particles as the rope does (16
// particles, 12 sweeps); every trigger shape goes into one uniform grid keyed by its lower-left
// cell, and the ball and the walls look up the cells they cover, with the layers' rules (enemies
// meet neither each other nor the missiles, missiles not each other); a sorted list of last
// step's pairs tells the new ones, which are the enters.
struct FloorScene {
  struct Shape {
    float x, y;
    float r;       // circle radius, or 0 for a box
    float hx, hy;  // box half sizes
    uint8_t kind;  // 0 enemy, 1 missile
  };
  std::vector<Chase> chases;
  std::vector<Flight> flights;
  std::vector<Shape> shapes;  // the enemies, then the missiles
  Vector2 ball, ballVel;
  static constexpr int kParticles = 16;
  Vector2 rope[kParticles], ropeVel[kParticles];
  float t = 0;
  long enters = 0;
  // The grid: kCols x kRows cells of kCell over the arena, items sorted by cell (a counting sort).
  static constexpr float kCell = 1.6f, kMinX = -16, kMinY = -11;
  static constexpr int kCols = 21, kRows = 14;
  std::vector<uint32_t> cellStart = std::vector<uint32_t>(kCols * kRows + 1), cellOf, sorted;
  std::vector<uint64_t> pairs, lastPairs;
  const float walls[4][4] = {
      {0, 10, 15, 0.25f}, {0, -10, 15, 0.25f}, {15, 0, 0.25f, 10}, {-15, 0, 0.25f, 10}};

  explicit FloorScene(SceneSize size) : chases(MakeChases(size.enemies)) {
    Vector2 p0 = PlayerAt(0);
    for (const Chase& c : chases) {
      Vector2 at = p0 + c.offset;
      if (c.box)
        shapes.push_back({at.x, at.y, 0, c.size.x / 2, c.size.y / 2, 0});
      else
        shapes.push_back({at.x, at.y, c.size.x, 0, 0, 0});
    }
    for (int i = 0; i < size.missiles; ++i) {
      Flight f;
      Launch(f, i, p0);
      flights.push_back(f);
      shapes.push_back({f.pos.x, f.pos.y, kMissileRadius, 0, 0, 1});
    }
    ball = p0 + Vector2{0, -1};
    for (int i = 0; i < kParticles; ++i) rope[i] = p0 + (ball - p0) * (float(i) / (kParticles - 1));
    cellOf.resize(shapes.size());
    sorted.resize(shapes.size());
  }
  static int Clamp(int v, int hi) { return v < 0 ? 0 : v >= hi ? hi - 1 : v; }
  static int CellX(float x) { return Clamp(int(std::floor((x - kMinX) / kCell)), kCols); }
  static int CellY(float y) { return Clamp(int(std::floor((y - kMinY) / kCell)), kRows); }
  // Circle or box against a circle or box, all axis-aligned as the scene's are.
  static bool Touch(float ax, float ay, float ar, float ahx, float ahy, const Shape& b) {
    float dx = std::fabs(b.x - ax), dy = std::fabs(b.y - ay);
    if (ar > 0 && b.r > 0) return dx * dx + dy * dy <= (ar + b.r) * (ar + b.r);
    if (ar == 0 && b.r == 0) return dx <= ahx + b.hx && dy <= ahy + b.hy;
    float r = ar > 0 ? ar : b.r, hx = ar > 0 ? b.hx : ahx, hy = ar > 0 ? b.hy : ahy;
    float ox = std::max(dx - hx, 0.f), oy = std::max(dy - hy, 0.f);
    return ox * ox + oy * oy <= r * r;
  }
  // Everything in the cells that a box from (x0, y0) to (x1, y1) may touch.
  template <class F>
  void Near(float x0, float y0, float x1, float y1, F&& fn) {
    // Items are keyed by their lower-left corner and none is wider than a cell.
    int cx0 = CellX(x0 - kCell), cx1 = CellX(x1), cy0 = CellY(y0 - kCell), cy1 = CellY(y1);
    for (int cy = cy0; cy <= cy1; ++cy)
      for (uint32_t k = cellStart[cy * kCols + cx0]; k < cellStart[cy * kCols + cx1 + 1]; ++k) fn(sorted[k]);
  }
  void Step() {
    t += kDt;
    Vector2 player = PlayerAt(t);
    size_t ne = chases.size();
    for (size_t i = 0; i < ne; ++i) {
      Shape& s = shapes[i];
      Vector2 dir = (player + chases[i].offset - Vector2{s.x, s.y}).Normalized() * (chases[i].speed * kDt);
      s.x += dir.x;
      s.y += dir.y;
    }
    for (size_t i = 0; i < flights.size(); ++i) {
      Shape& s = shapes[ne + i];
      if (OutOfArena({s.x, s.y})) {
        Launch(flights[i], int(i), player);
        s.x = flights[i].pos.x;
        s.y = flights[i].pos.y;
        continue;
      }
      s.x += flights[i].dir.x * kMissileSpeed * kDt;
      s.y += flights[i].dir.y * kMissileSpeed * kDt;
    }
    // The ball: damped, held within the chain's length of the player, the chain laid between.
    ballVel = ballVel * (1 / (1 + 0.5f * kDt));
    ball += ballVel * kDt;
    Vector2 d = ball - player;
    float dist = d.Magnitude();
    if (dist > 2.5f) {
      Vector2 on = player + d * (2.5f / dist);
      ballVel += (on - ball) / kDt;
      ball = on;
    }
    const float seg = 2.5f / (kParticles - 1), decay = 1 / (1 + 2 * kDt);
    Vector2 start[kParticles];
    for (int i = 0; i < kParticles; ++i) {
      start[i] = rope[i];
      ropeVel[i] = ropeVel[i] * decay;
      rope[i] += ropeVel[i] * kDt;
    }
    rope[0] = player;
    rope[kParticles - 1] = ball;
    for (int it = 0; it < 12; ++it)
      for (int k = 0; k < kParticles - 1; ++k) {
        int i = (it & 1) ? kParticles - 2 - k : k;
        Vector2 dd = rope[i + 1] - rope[i];
        float l = dd.Magnitude();
        if (l < 1e-6f) continue;
        Vector2 fix = dd * ((l - seg) / l);
        float wa = i == 0 ? 0.f : 1.f, wb = i + 1 == kParticles - 1 ? 0.f : 1.f;
        if (wa + wb == 0) continue;
        rope[i] += fix * (wa / (wa + wb));
        rope[i + 1] -= fix * (wb / (wa + wb));
      }
    for (int i = 0; i < kParticles; ++i) ropeVel[i] = (rope[i] - start[i]) / kDt;

    // The grid.
    std::fill(cellStart.begin(), cellStart.end(), 0);
    for (size_t i = 0; i < shapes.size(); ++i) {
      const Shape& s = shapes[i];
      float ex = s.r > 0 ? s.r : s.hx, ey = s.r > 0 ? s.r : s.hy;
      cellOf[i] = uint32_t(CellY(s.y - ey) * kCols + CellX(s.x - ex));
      ++cellStart[cellOf[i] + 1];
    }
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    std::vector<uint32_t>& fill = lastFill;
    fill.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < shapes.size(); ++i) sorted[fill[cellOf[i]]++] = uint32_t(i);

    // The pairs: the ball (0) and the walls (1-4) against what the grid holds.
    pairs.clear();
    const float br = 0.45f;
    Near(ball.x - br, ball.y - br, ball.x + br, ball.y + br, [&](uint32_t i) {
      if (Touch(ball.x, ball.y, br, 0, 0, shapes[i])) pairs.push_back(uint64_t(i) << 8);
    });
    for (int w = 0; w < 4; ++w) {
      const float* b = walls[w];
      Near(b[0] - b[2], b[1] - b[3], b[0] + b[2], b[1] + b[3], [&](uint32_t i) {
        if (Touch(b[0], b[1], 0, b[2], b[3], shapes[i]))
          pairs.push_back((uint64_t(i) << 8) | uint64_t(w + 1));
      });
    }
    std::sort(pairs.begin(), pairs.end());
    size_t k = 0;
    for (uint64_t key : pairs) {
      while (k < lastPairs.size() && lastPairs[k] < key) ++k;
      if (k == lastPairs.size() || lastPairs[k] != key) enters += 2;  // both sides hear it
    }
    std::swap(pairs, lastPairs);
  }
  std::vector<uint32_t> lastFill;
};

// enemies, missiles, kinematic: the battle's mixed crowd with missiles, a larger crowd, and the
// crowd as dynamic solid bodies.
void SceneArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"enemies", "missiles", "kinematic"});
  b->Args({300, 100, 1});
  b->Args({1000, 0, 1});
  b->Args({300, 0, 0});
}

void BM_EngineFixedStep(benchmark::State& state) {
  EngineScene(SizeOf(state));
  for (int i = 0; i < 100; ++i) EngineStep();  // let the crowd gather
  HitCounter::hits = 0;
  for (auto _ : state) EngineStep();
  state.counters["trigger_pairs"] = Physics2D::trackedTriggerPairs();
  state.counters["enters_per_step"] =
      benchmark::Counter(double(HitCounter::hits), benchmark::Counter::kAvgIterations);
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineFixedStep)->Apply(SceneArgs)->Unit(benchmark::kMicrosecond);

// One whole frame of simulation at 60 frames per second, as the game runs it (fixed steps as the
// accumulator asks, Start/Update, routines, timers, LateUpdate, end of frame); no drawing.
void BM_EngineFrame(benchmark::State& state) {
  EngineScene({300, 100, true});
  Time::Reset();
  FrameLoop loop;
  for (int i = 0; i < 120; ++i) loop.Step(1.0 / 60);  // let the crowd gather
  for (auto _ : state) loop.Step(1.0 / 60);
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
  BareScene bare(SizeOf(state));
  for (int i = 0; i < 100; ++i) bare.Step();
  for (auto _ : state) bare.Step();
}
BENCHMARK(BM_BareBox2DStep)->Apply(SceneArgs)->Unit(benchmark::kMicrosecond);

// Both steps interleaved in one loop, so the ratio is measured under the same conditions.
void BM_EngineOverBareRatio(benchmark::State& state) {
  EngineScene(SizeOf(state));
  BareScene bare(SizeOf(state));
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
BENCHMARK(BM_EngineOverBareRatio)->Apply(SceneArgs)->Unit(benchmark::kMicrosecond);

// The kinematic scenes against the floor, interleaved in one loop; `enemies` runs from 100 to
// 3,000 for how each grows with the crowd.
void FloorArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"enemies", "missiles", "kinematic"});
  for (int n : {100, 300, 1000, 3000}) b->Args({n, 100, 1});
}
void BM_EngineOverFloorRatio(benchmark::State& state) {
  SceneSize size = SizeOf(state);
  EngineScene(size);
  FloorScene floor(size);
  for (int i = 0; i < 100; ++i) {
    EngineStep();
    floor.Step();
  }
  HitCounter::hits = 0;
  floor.enters = 0;
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, floorTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    EngineStep();
    auto t1 = Clock::now();
    floor.Step();
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    floorTime += t2 - t1;
  }
  double n = double(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / n;
  state.counters["ratio"] = double(engineTime.count()) / double(std::max<Clock::rep>(floorTime.count(), 1));
  state.counters["engine_enters"] = double(HitCounter::hits) / n;
  state.counters["floor_enters"] = double(floor.enters) / n;
  World::Get().Reset();
  Physics2D::Reset();
}
BENCHMARK(BM_EngineOverFloorRatio)->Apply(FloorArgs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
