// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/battle_ui/SceneFader.h"

namespace game {

// A full-screen raw image that fades the scene in from black, and, once a caller sets
// `sceneStarting` to false, fades to black and loads `targetScene`. Fades run on unscaled time, so a
// paused battle can still be left.
class SceneFadeInOut : public engine::Component, public SceneFader {
 public:
  float fadeSpeed = 4.0f;
  bool sceneStarting = true;
  engine::Ref<engine::RawImage> rawImage;
  std::shared_ptr<engine::AudioClip> bgm;   // for the home scene
  std::shared_ptr<engine::AudioClip> bgm1;  // for the battle scene
  int targetScene = 0;

  void Awake() override;
  void Update() override;

  void StartScene();
  void EndScene();
  void FadeToClear();
  void FadeToBlack();

  // Leaving: what the battle pop-ups and the level slots do.
  void FadeTo(int buildIndex) override;
  // The scene's fader, or null.
  static SceneFadeInOut* Find();
};

}  // namespace game
