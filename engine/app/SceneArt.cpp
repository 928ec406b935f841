// SPDX-License-Identifier: MIT
#include "engine/app/SceneArt.h"

#include <deque>
#include <map>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

namespace engine::SceneArt {
namespace {

// Loads a declared scene's sprites in small slices over several frames and keeps them alive by
// shared pointer. Prepare asks the scene's list for its paths and fills the queue; Step moves
// sprites from the queue to the held list until the frame's time is spent; SceneLoaded then marks
// the target as active or drops everything. They share this one state, so a single scene is
// prepared at a time.
struct State {
  std::map<int, List> lists;
  int target = -1;      // the scene whose pictures are queued and held
  bool loaded = false;  // whether it is the active scene now
  std::deque<std::string> queue;
  std::vector<std::shared_ptr<Sprite>> held;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

void Declare(int buildIndex, List list) {
  S().lists[buildIndex] = std::move(list);
}

void Prepare(int buildIndex) {
  State& s = S();
  // Once the target is active the same index passes this test: preparing it again drops the held
  // pictures and queues its list afresh.
  if (s.target == buildIndex && !s.loaded) return;
  Cancel();
  auto it = s.lists.find(buildIndex);
  // A scene without a list has still cancelled the earlier one, and `target` stays -1.
  if (it == s.lists.end() || !it->second) return;
  s.target = buildIndex;
  for (std::string& path : it->second()) s.queue.push_back(std::move(path));
}

void SceneLoaded() {
  State& s = S();
  if (s.target >= 0 && !s.loaded && SceneManager::GetActiveScene().buildIndex == s.target)
    s.loaded = true;  // what it has not taken yet is decoded on over its first frames
  else
    Cancel();
}

void Step(std::chrono::steady_clock::time_point frameStart,
          std::chrono::duration<double, std::milli> budget) {
  State& s = S();
  if (int background = SceneManager::BackgroundLoadIndex(); background >= 0 && background != s.target)
    Prepare(background);
  while (!s.queue.empty() && std::chrono::steady_clock::now() - frameStart < budget) {
    std::string path = std::move(s.queue.front());
    s.queue.pop_front();
    if (auto sprite = Resources::Load<Sprite>(path)) s.held.push_back(std::move(sprite));
  }
}

int preparedScene() {
  return S().target;
}
size_t queuedCount() {
  return S().queue.size();
}
size_t heldCount() {
  return S().held.size();
}

void Cancel() {
  State& s = S();
  s.target = -1;
  s.loaded = false;
  s.queue.clear();
  s.held.clear();
}

void Reset() {
  Cancel();
  S().lists.clear();
}

}  // namespace engine::SceneArt
