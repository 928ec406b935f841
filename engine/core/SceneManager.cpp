// SPDX-License-Identifier: MIT
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/World.h"
#include "engine/io/Debug.h"

namespace engine {

namespace {
// Maps build indices to scene builders and carries out at most one load per ProcessPendingLoad
// call. LoadScene only records an index, LoadSceneAsync stores a shared operation that Tick
// advances, and ProcessPendingLoad picks one of them and passes its index to LoadNow. The pending
// index and the operation are file-wide state, so a later request of the same kind replaces the
// earlier one.
struct SceneDef {
  std::string name;
  SceneManager::Builder build;
};
std::map<int, SceneDef>& Defs() {
  static std::map<int, SceneDef> d;
  return d;
}
int g_pending = -1;
uint64_t g_loads = 0;
std::shared_ptr<AsyncOperation> g_async;
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  Defs()[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
  return Defs().count(buildIndex) > 0;
}

std::string SceneManager::NameOf(int buildIndex) {
  auto it = Defs().find(buildIndex);
  return it == Defs().end() ? std::string() : it->second.name;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    Debug::LogError("SceneManager: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  g_pending = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  if (!IsRegistered(buildIndex)) {
    Debug::LogError("SceneManager: no scene with build index " + std::to_string(buildIndex));
    // Marked done so that a caller waiting on isDone does not wait forever; no load is started.
    op->isDone = true;
    return op;
  }
  g_async = op;
  return op;
}

Scene& SceneManager::GetActiveScene() {
  return World::Get().activeScene();
}

void SceneManager::Tick() {
  if (g_async && !g_async->isDone) {
    // Progress goes 0, 0.45, 0.9, so a background load needs two ticks before it can activate.
    g_async->progress = std::min(0.9f, g_async->progress + 0.45f);
  }
}

bool SceneManager::HasPendingLoad() {
  return g_pending >= 0 || (g_async && g_async->allowSceneActivation);
}

uint64_t SceneManager::loadCount() {
  return g_loads;
}

int SceneManager::BackgroundLoadIndex() {
  return g_async && !g_async->isDone ? g_async->buildIndex : -1;
}

void SceneManager::ProcessPendingLoad() {
  int index = -1;
  std::shared_ptr<AsyncOperation> op;
  // A background load that is ready wins over a pending index; one still below 0.9 stays stored
  // while the pending scene loads.
  if (g_async && g_async->allowSceneActivation && g_async->progress >= 0.9f) {
    op = std::move(g_async);
    g_async.reset();
    index = op->buildIndex;
  } else if (g_pending >= 0) {
    index = g_pending;
  }
  // Cleared before building, so a LoadScene call made by the builder or an Awake hook is kept for
  // the next pass.
  g_pending = -1;
  if (index < 0) return;
  LoadNow(index);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneManager::LoadNow(int buildIndex) {
  auto it = Defs().find(buildIndex);
  if (it == Defs().end()) {
    Debug::LogError("SceneManager: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  World& w = World::Get();
  ++g_loads;
  w.ReplaceActiveScene(it->second.name, buildIndex);
  w.BeginBuild();
  try {
    it->second.build();
  } catch (const std::exception& e) {
    Debug::LogError("Scene " + it->second.name + " failed to build: " + e.what());
  }
  // Also reached after a failed build: it balances BeginBuild and wakes whatever objects the
  // builder managed to make.
  w.EndBuild();
  Debug::Log("Scene loaded: " + it->second.name);
}

void SceneManager::Reset() {
  g_pending = -1;
  g_async.reset();
}

}  // namespace engine
