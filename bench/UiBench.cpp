// SPDX-License-Identifier: MIT
// UI raycast cost: one pointer down routed through a canvas of many raycast targets.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {
void BM_UiRaycast(benchmark::State& state) {
  Debug::SetQuiet(true);
  World::Get().Reset();
  Screen::SetOutputSize(1920, 1080);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  const int n = static_cast<int>(state.range(0));
  // A grid of panels with an image child each, like a long shop list.
  for (int i = 0; i < n / 2; ++i) {
    GameObject& slot = GameObject::Create("Slot", &canvas.transform);
    slot.AddComponent<RectTransform>().Place({0, 0}, {float(i % 40) * 48 + 24, float(i / 40) * 40 + 20},
                                             {44, 36});
    slot.AddComponent<Image>();
    GameObject& icon = GameObject::Create("Icon", &slot.transform);
    icon.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {30, 30});
    icon.AddComponent<Image>();
  }
  World::Get().RunStarts();
  Vector2 p{960, 540};
  for (auto _ : state) {
    auto hits = EventSystem::RaycastAll(p);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  World::Get().Reset();
}
BENCHMARK(BM_UiRaycast)->Arg(2000);
}  // namespace

BENCHMARK_MAIN();
