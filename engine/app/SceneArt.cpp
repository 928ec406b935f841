#include "engine/app/SceneArt.h"

#include <deque>
#include <map>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureMemory.h"

namespace engine::SceneArt {
namespace {

struct State {
  std::map<int, List> lists;
  int target = -1;
  std::deque<std::string> queue;
  std::vector<std::shared_ptr<Sprite>> held;
  int framesSinceLoad = -1;  // -1 until the prepared scene has loaded
};
State& S() {
  static State s;
  return s;
}

void LetGo() {
  State& s = S();
  s.target = -1;
  s.queue.clear();
  s.held.clear();
  s.framesSinceLoad = -1;
}

}  // namespace

void Declare(int buildIndex, List list) {
  S().lists[buildIndex] = std::move(list);
}

void Prepare(int buildIndex) {
  State& s = S();
  if (s.target == buildIndex && s.framesSinceLoad < 0) return;
  LetGo();
  auto it = s.lists.find(buildIndex);
  if (it == s.lists.end() || !it->second) return;
  s.target = buildIndex;
  for (std::string& path : it->second()) s.queue.push_back(std::move(path));
}

void Step(std::chrono::steady_clock::time_point frameStart, std::chrono::duration<double, std::milli> budget,
          bool sceneLoaded) {
  State& s = S();
  if (sceneLoaded) {
    if (SceneManager::GetActiveScene().buildIndex == s.target) {
      // Built; its first frame (its components' starts) still takes from what is held.
      s.queue.clear();
      s.framesSinceLoad = 0;
    } else {
      LetGo();
    }
  } else if (s.framesSinceLoad >= 0) {
    LetGo();
    TextureMemory::ReleaseUnusedSprites();
  }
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
  LetGo();
}

void Reset() {
  LetGo();
  S().lists.clear();
}

}  // namespace engine::SceneArt
