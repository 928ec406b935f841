// SPDX-License-Identifier: MIT
#include "game/screens/SceneFadeInOut.h"

#include <algorithm>

#include "engine/app/SceneArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/foundation/TimeScale.h"
#include "game/progress/CardContainer.h"
#include "game/progress/CardSaveManager.h"

namespace game {

namespace {
// Drives the scene fades by recolouring one raw image each frame. Update runs StartScene until
// FadeTo stores a target and clears sceneStarting, and EndScene from then on. EndScene darkens the
// image and, once it is nearly black, changes the music, clears the run's cards and loads the
// target.
engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
  // A long frame can push t past 1 (speed 4 over half a second gives 2); the clamp stops the
  // colour at its target.
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void SceneFadeInOut::Awake() {
  rawImage = GetComponent<engine::RawImage>();
}

void SceneFadeInOut::Update() {
  if (sceneStarting) {
    StartScene();
  } else {
    EndScene();
  }
}

void SceneFadeInOut::FadeTo(int buildIndex) {
  targetScene = buildIndex;
  sceneStarting = false;
  // The next scene's pictures are decoded during the fade, a few a frame, not all in its first frame.
  engine::SceneArt::Prepare(buildIndex);
}

SceneFadeInOut* SceneFadeInOut::Find() {
  return engine::FindObjectOfType<SceneFadeInOut>();
}

void SceneFadeInOut::FadeToClear() {
  if (!rawImage) return;
  // Each frame covers a share of the distance still left, so the colour nears clear without
  // landing on it. At speed 4 and 60 frames a second the share is about 0.053, and alpha falls
  // from 1 to below 0.05 in about 55 frames, where StartScene snaps it to clear.
  rawImage->color =
      LerpColor(rawImage->color, engine::Color::Clear(), fadeSpeed * engine::Time::unscaledDeltaTime * 0.8f);
}

void SceneFadeInOut::FadeToBlack() {
  if (!rawImage) return;
  rawImage->color =
      LerpColor(rawImage->color, engine::Color::Black(), fadeSpeed * engine::Time::unscaledDeltaTime);
}

void SceneFadeInOut::StartScene() {
  FadeToClear();
  if (rawImage && rawImage->color.a < 0.05f) {
    rawImage->color = engine::Color::Clear();
    rawImage->SetEnabled(false);
  }
}

void SceneFadeInOut::EndScene() {
  TimeScale::GiveBack();
  if (!rawImage) return;
  // StartScene switches the image off when the fade-in ends; without this the darkening would not
  // be seen.
  rawImage->SetEnabled(true);
  FadeToBlack();
  if (rawImage->color.a <= 0.95f) return;
  if (targetScene != 1 && targetScene != 2) {
    engine::Debug::LogError("SceneFadeInOut: no scene to fade to (" + std::to_string(targetScene) + ")");
    return;
  }
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioBgmPlay(targetScene == 1 ? bgm : bgm1);
  // The run's cards end with the battle, whichever way it is left.
  CardContainer::Instance().DataSavesDic.clear();
  CardSaveManager::Instance().SaveDataJson();
  engine::Debug::Log("aaa");
  engine::SceneManager::LoadScene(targetScene);
}

}  // namespace game
