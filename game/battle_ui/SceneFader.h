// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/GameObject.h"

namespace game {

// How a battle window leaves the battle: the scene's fader (the home screens' SceneFadeInOut) fades
// to black and loads another scene. Declared here so the battle windows need not know the screens.
class SceneFader {
 public:
  virtual ~SceneFader() = default;
  // Fades out and loads `buildIndex` (1 home, 2 battle).
  virtual void FadeTo(int buildIndex) = 0;

  // The scene's fader, or null.
  static SceneFader* Find() { return engine::FindObjectOfType<SceneFader>(); }
  // Asks the scene's fader, if there is one, to leave for `buildIndex`.
  static void FadeToScene(int buildIndex) {
    if (SceneFader* fader = Find()) fader->FadeTo(buildIndex);
  }
};

}  // namespace game
