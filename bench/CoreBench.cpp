// SPDX-License-Identifier: MIT
// Per-frame costs of the object model: Update dispatch, steady routines, and the churn of
// instantiating and destroying objects. Figures are per item (items = components, routines, objects).
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
struct Ticker : Component {
  float acc = 0;
  void Update() override { acc += Time::deltaTime; }
};

// The loop never returns, so a routine started once can be resumed for the whole run. All routines
// started on one Looper add to the same ticks: with 10,000 of them, one frame raises it by 10,000.
struct Looper : Component {
  int ticks = 0;
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

// The world, the clock and the log setting are global, so each benchmark calls this before
// building its scene and again after its loop. The library may enter a benchmark function several
// times while it settles the iteration count, and objects left from one entry would be counted in
// the next.
void Fresh() {
  Debug::SetQuiet(true);
  World::Get().Reset();
  Time::Reset();
}

void BM_UpdateDispatch(benchmark::State& state) {
  Fresh();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("T").AddComponent<Ticker>();
  // Starts run here, outside the timed loop, so the loop holds only the clock step and the Update
  // pass.
  World::Get().RunStarts();
  for (auto _ : state) {
    Time::BeginFrame(1.0 / 60);
    World::Get().RunUpdate();
  }
  // One iteration updates n components: 50 iterations at n = 10,000 make 500,000 items.
  state.SetItemsProcessed(state.iterations() * n);
  Fresh();
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// The lookups a frame makes to draw the world (Camera::main, VirtualCamera::live) among 10,000
// other components and 600 sprite renderers; the figure is per frame.
void BM_CameraLookups(benchmark::State& state) {
  Fresh();
  for (int i = 0; i < 10000; ++i) GameObject::Create("T").AddComponent<Ticker>();
  for (int i = 0; i < 600; ++i) GameObject::Create("S").AddComponent<SpriteRenderer>();
  auto& cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>();
  GameObject::Create("Rig").AddComponent<VirtualCamera>();
  World::Get().RunStarts();
  for (auto _ : state) {
    // The results are otherwise unused; DoNotOptimize keeps the compiler from dropping the
    // lookups.
    benchmark::DoNotOptimize(Camera::main());
    benchmark::DoNotOptimize(VirtualCamera::live());
  }
  Fresh();
}
BENCHMARK(BM_CameraLookups);

void BM_SteadyRoutines(benchmark::State& state) {
  Fresh();
  const int n = static_cast<int>(state.range(0));
  auto& go = GameObject::Create("R");
  auto& l = go.AddComponent<Looper>();
  for (int i = 0; i < n; ++i) l.StartCoroutine(l.Loop());
  for (auto _ : state) {
    Time::BeginFrame(1.0 / 60);
    // Only the scheduler is driven, with no World pass, so component dispatch stays out of this
    // figure.
    Scheduler::Get().Resume(Scheduler::Phase::Update);
  }
  state.SetItemsProcessed(state.iterations() * n);
  benchmark::DoNotOptimize(l.ticks);
  Fresh();
}
BENCHMARK(BM_SteadyRoutines)->Arg(10000);

void BM_InstantiateDestroy(benchmark::State& state) {
  Fresh();
  // One item is a root and a child with a Ticker each, so n = 1000 builds 2000 objects per
  // iteration.
  Prefabs::Register("Prefabs/Bench/Enemy", [](GameObject& root) {
    root.AddComponent<Ticker>();
    GameObject::Create("Body", &root.transform).AddComponent<Ticker>();
  });
  Prefab p = Prefabs::Get("Prefabs/Bench/Enemy");
  const int n = static_cast<int>(state.range(0));
  std::vector<GameObject*> made(static_cast<size_t>(n));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) made[static_cast<size_t>(i)] = &Instantiate(p);
    World::Get().RunStarts();
    for (GameObject* g : made) Destroy(*g);
    // Starts and the flush are timed too, as part of an object's whole life.
    World::Get().FlushDestroyed();
  }
  state.SetItemsProcessed(state.iterations() * n);
  Fresh();
}
BENCHMARK(BM_InstantiateDestroy)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
