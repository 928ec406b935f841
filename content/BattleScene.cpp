// SPDX-License-Identifier: MIT
// The battle scene (build index 2): the shell that every battle needs around the fight, and the
// parts that other files register (see BattleSceneParts.h).
#include <algorithm>
#include <exception>

#include "content/BattleSceneParts.h"
#include "content/GameScenes.h"
#include "content/ui/ScenePieces.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "game/foundation/boot/SampleSceneInit.h"
#include "game/localization/LocalizationManager.h"

namespace content {

namespace {

constexpr int kBattleIndex = 2;

struct Entry {
  int order;
  size_t sequence;
  std::string name;
  BattleScenePart part;
};

std::vector<Entry>& Parts() {
  static std::vector<Entry> parts;  // filled from static initialisers of other files
  return parts;
}

std::vector<const Entry*> Sorted() {
  std::vector<const Entry*> out;
  for (const Entry& e : Parts()) out.push_back(&e);
  std::stable_sort(out.begin(), out.end(), [](const Entry* a, const Entry* b) {
    return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
  });
  return out;
}

}  // namespace

void RegisterBattleScenePart(int order, std::string name, BattleScenePart part) {
  Parts().push_back({order, Parts().size(), std::move(name), std::move(part)});
}

std::vector<std::string> BattleScenePartNames() {
  std::vector<std::string> names;
  for (const Entry* e : Sorted()) names.push_back(e->name);
  return names;
}

void BuildBattleScene() {
  RunBootIfSkipped();
  // Before the labels, so the language default is in place when they start.
  engine::GameObject::Create("LocalizationManager").AddComponent<game::LocalizationManager>();
  ui::BuildAudioManager("Music/BattleBgm");
  ui::SceneCanvas c = ui::BuildSceneCanvas(true);
  BattleSceneShell shell{c.canvas, c.hud, c.dlg, c.pop};
  ui::BuildFader();
  engine::GameObject::Create("SampleSceneInit").AddComponent<game::SampleSceneInit>();
  for (const Entry* e : Sorted()) {
    // One broken part must not take the whole scene down with it.
    try {
      e->part(shell);
    } catch (const std::exception& ex) {
      engine::Debug::LogError("Battle scene part " + e->name + " failed: " + ex.what());
    }
  }
}

void RegisterGameScenes() {
  engine::SceneManager::Register(0, "loading", [] { BuildLoadingScene(); });
  engine::SceneManager::Register(1, "OpenScene", [] { BuildHomeScene(); });
  engine::SceneManager::Register(kBattleIndex, "SampleScene", [] { BuildBattleScene(); });
  DeclareSceneArt();
}

namespace {
// The engine starts in whatever is registered under index 0.
struct GameScenesRegistration {
  GameScenesRegistration() { RegisterGameScenes(); }
} registration;
}  // namespace

}  // namespace content
