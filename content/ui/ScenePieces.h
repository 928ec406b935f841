// SPDX-License-Identifier: MIT
#pragma once
// Pieces every game scene has: the camera behind the canvases, the audio manager, the pop-up
// canvas ("Canvas" with its "Dlg" and "Pop" layers, optionally "Hud") and the scene fader.
#include <string>

#include "engine/core/GameObject.h"

namespace content::ui {

// "Main Camera" that clears to the game's dark background.
engine::GameObject& BuildMenuCamera();

// "AudioManager" with its music player ("Music", looping `music`, started by the manager) and its
// effects player ("Effects"). In a scene after the first, the copy destroys itself and the one
// from the first scene stays.
engine::GameObject& BuildAudioManager(const std::string& music);

// The root "Canvas" with the layers "Hud" (when `withHud`), "Dlg" and "Pop", each filling the
// screen. A scene's own screen goes under the canvas as its first child (SetAsFirstSibling), so
// dialogs and pop-ups draw over it.
struct SceneCanvas {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* dlg = nullptr;
  engine::GameObject* pop = nullptr;
};
SceneCanvas BuildSceneCanvas(bool withHud);

// "Fader": a canvas above all others with one black full-screen SceneFadeInOut image that starts
// opaque, so the scene fades in. It carries the home and battle music for the scene changes.
engine::GameObject& BuildFader();

}  // namespace content::ui
