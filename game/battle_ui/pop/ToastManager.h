// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

// Where a scene's toasts stand, on its "Canvas/Pop" layer: its windows may keep their controls
// where the template's place (the middle of the screen, for the battle) would cover them.
class ToastPlace : public engine::Component {
 public:
  engine::Vector2 anchor{0.5f, 0.5f};  // anchors and pivot
  engine::Vector2 position;            // from the anchor
};

// Short messages that remove themselves after 2 s. Each call makes its own toast; overlapping
// toasts are neither stacked nor merged. Lives on "SingletonMono".
class ToastManager : public MonoSingleton<ToastManager> {
 public:
  static constexpr const char* kTemplate = "Prefabs/Pop/Toast";
  static constexpr float kLifetime = 2.f;

  void Awake() override;
  // Under the current scene's "Canvas/Pop", at the template's place or at the layer's ToastPlace.
  void Show(const std::string& text);
  // Under the root "Canvas", 700 units lower.
  void ShowDragToast(const std::string& text);
  // Above everything, the panels that hold the game included (a canvas of its own, kept across
  // scene loads), in the middle of the screen: for what the player must read there.
  void ShowOnTop(const std::string& text);
  static constexpr int kTopSortingOrder = 1000;

 private:
  engine::GameObject* Make(engine::GameObject* parent, const char* parentName);
  static void SetText(engine::GameObject& toast, const std::string& text);

  engine::Prefab _toastObj;
};

}  // namespace game
