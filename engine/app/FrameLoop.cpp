// SPDX-License-Identifier: MIT
#include "engine/app/FrameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/app/SceneArt.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TextureMemory.h"
#include "engine/rope/Rope.h"
#include "engine/time/Invoker.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {

namespace {
std::chrono::steady_clock::time_point gFrameStart;
}  // namespace

void FrameLoop::Simulate(double realDelta) {
  gFrameStart = std::chrono::steady_clock::now();
  World& w = World::Get();
  Scheduler& sched = Scheduler::Get();
  Time::BeginFrame(realDelta);
  w.RunStarts();

  _fixedAccumulator += Time::deltaTime;
  const float frameDelta = Time::deltaTime;
  int steps = 0;
  while (_fixedAccumulator >= Time::fixedDeltaTime && steps < kMaxFixedSteps) {
    _fixedAccumulator -= Time::fixedDeltaTime;
    ++steps;
    Time::inFixedStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    w.RunFixedUpdate();
    Physics2D::Step(Time::fixedDeltaTime);
    Rope::StepAll(Time::fixedDeltaTime);
    Physics2D::DispatchTriggers();
    Time::inFixedStep = false;
    Time::deltaTime = frameDelta;
    sched.Resume(Scheduler::Phase::FixedUpdate);
  }
  if (steps == kMaxFixedSteps) _fixedAccumulator = 0;

  w.RunStarts();
  w.RunUpdate();
  sched.Resume(Scheduler::Phase::Update);
  Invoker::Get().Run();
  Timers::Run();
  w.RunLateUpdate();
}

namespace {
size_t gTexturePeak = 0;
}  // namespace

size_t FrameLoop::texturePeakBytes() {
  return gTexturePeak;
}

void FrameLoop::EndFrame() {
  gTexturePeak = std::max(gTexturePeak, TextureMemory::memoryBytes() + TextureMemory::uploadedBytes());
  World& w = World::Get();
  Scheduler::Get().Resume(Scheduler::Phase::EndOfFrame);
  w.RunDelayedDestroys();
  w.FlushDestroyed();
  SceneManager::Tick();
  const uint64_t loads = SceneManager::loadCount();
  SceneManager::ProcessPendingLoad();
  if (SceneManager::loadCount() != loads) {
    SceneArt::SceneLoaded();
    ReleaseLastSceneArt();
  }
  // The next scene's pictures, a few a frame while this one still plays (a fade, the loading bar).
  SceneArt::Step(gFrameStart, SceneArt::kFrameBudget);
}

// The new scene has taken the art it shares with the last one; what only the last one used is
// freed now rather than kept in the sprite cache for the rest of the run.
void FrameLoop::ReleaseLastSceneArt() {
  World::Get().FlushDestroyed();
  const int dropped = TextureMemory::ReleaseUnusedSprites();
  Debug::Log(
      fmt::format("Scene {}: {} textures, {:.1f} MB in memory, {:.1f} MB uploaded ({} released; the most so "
                  "far {:.1f} MB)",
                  SceneManager::GetActiveScene().name, TextureMemory::liveCount(),
                  TextureMemory::memoryBytes() / 1048576.0, TextureMemory::uploadedBytes() / 1048576.0,
                  dropped, gTexturePeak / 1048576.0));
}

}  // namespace engine
