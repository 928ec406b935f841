// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// A scene load in the background. The new scene is built at the end of a frame once
// `allowSceneActivation` is set; until then `progress` holds at 0.9, as the common engines do.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  int buildIndex = -1;
  bool IsDone() const { return isDone; }
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Scenes are code: a builder creates the scene's objects in the (new, empty) active scene.
  static void Register(int buildIndex, std::string name, Builder builder);
  static bool IsRegistered(int buildIndex);
  static std::string NameOf(int buildIndex);
  // Deferred to the end of the frame; the objects kept by DontDestroyOnLoad survive.
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene& GetActiveScene();
  // Called by the frame loop: advances background loads and carries out a pending load.
  static void Tick();
  static void ProcessPendingLoad();
  static bool HasPendingLoad();
  // The scene loading in the background (LoadSceneAsync, not yet activated), or -1.
  static int BackgroundLoadIndex();
  // How many scenes have been loaded so far.
  static uint64_t loadCount();
  static void Reset();
  // Builds a scene now (start-up, tests).
  static void LoadNow(int buildIndex);
};

}  // namespace engine
