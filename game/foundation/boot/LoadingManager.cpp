// SPDX-License-Identifier: MIT
#include "game/foundation/boot/LoadingManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/boot/GameStart.h"
#include "game/progress/TimeManager.h"
#include "game/services/PlatformAccount.h"

namespace game {

// Starts the home scene's load, then a coroutine that boots the data, advances the bar and ends in
// GameReadyStart. That call arms the background button and starts the label's pulse, and the
// button's click reaches EnterGame, which releases the held scene. Update runs beside this and
// hides the logo and footer during sign-in.
void LoadingManager::Start() {
  op = engine::SceneManager::LoadSceneAsync(kHomeScene);
  StartCoroutine(StartLoading_1());
}

engine::Routine LoadingManager::StartLoading_1() {
  // Set before the first wait; otherwise the home scene could appear without a tap.
  if (op) op->allowSceneActivation = false;
  int counter = 0;
  // Tables and saves are read inside this call, so they are in place before TimeManager::Init
  // runs.
  if (auto* start = engine::FindObjectOfType<GameStart>()) {
    start->StartInit();
  } else {
    engine::Debug::LogError("LoadingManager: no GameStart in the loading scene");
  }
  if (auto* time = engine::FindObjectOfType<TimeManager>()) {
    time->Init();
  } else {
    engine::Debug::LogError("LoadingManager: no TimeManager in the loading scene");
  }
  // A fixed pace: the background load is never consulted.
  while (counter < 99) {
    // Thirteen steps of 8: the twelfth gives 96, the thirteenth 104, shown as 99. With 0.1 s after
    // each, the bar takes at least about 1.3 s.
    counter += 8;
    SetLoadingPercentage(std::min(counter, 99));
    if (counter == 16)  // the bar's first step, drawn in this frame
      engine::Debug::Log(fmt::format(
          "Start-up: the loading bar moves {} ms after start (at {:.3f} ms on the monotonic clock)",
          int(engine::Application::msSinceStart()), engine::Application::monotonicMs()));
    co_await engine::WaitForSeconds(0.1f);
  }
  engine::Debug::Log("出啦了");
  GameReadyStart();
  co_await engine::WaitForEndOfFrame();
}

void LoadingManager::Update() {
  // With neither object set, the scene search below is skipped on every frame.
  if (!logo && !footer) return;
  bool signingIn = engine::FindObjectOfType<PlatformAccount>() != nullptr;
  for (engine::GameObject* go : {logo.get(), footer.get()})
    if (go && go->activeSelf() == signingIn) go->SetActive(!signingIn);
}

void LoadingManager::LoadGame() {
  StartCoroutine(StartLoading_1());
}

void LoadingManager::SetLoadingPercentage(int displayProgress) {
  if (slider) slider->SetValue(displayProgress * 0.01f);
  if (proText) proText->text = std::to_string(displayProgress) + "%";
}

void LoadingManager::GameReadyStart() {
  if (engine::Button* button = bg.get()) {
    button->SetEnabled(true);
    button->interactable = true;
    // The listener holds a Ref and tests it, so a click after this component is gone does nothing.
    engine::Ref<LoadingManager> self(this);
    button->onClick.AddListener([self] {
      if (self) self->EnterGame();
    });
  } else {
    engine::Debug::LogError("LoadingManager: no child \"Bg\"");
  }
  if (loadingObj) loadingObj->SetActive(false);
  if (startText) startText->gameObject().SetActive(true);
  // Set after the button is live, because MenuAutoPlayer looks for its target once ready() is
  // true.
  _ready = true;
  StartCoroutine(ChangeScale());
}

engine::Routine LoadingManager::ChangeScale() {
  float scale = 0.9f;
  float direction = 1;
  const float maxScale = 1.05f;
  const float minScale = 1.0f;
  while (true) {
    // Unscaled time keeps the label pulsing even when the game clock stands at 0. The first pass
    // starts from 0.9 and is normally lifted straight to 1.0; after that the scale swings between
    // 1.0 and 1.05.
    scale += engine::Time::unscaledDeltaTime * direction * 0.5f;
    if (scale < minScale) {
      scale = minScale;
      direction = 1;
    }
    if (scale > maxScale) {
      scale = maxScale;
      direction = -1;
    }
    if (startText) startText->transform().localScale = {scale, scale};
    co_await engine::WaitForSecondsRealtime(0.02f);
  }
}

void LoadingManager::EnterGame() {
  if (op) op->allowSceneActivation = true;
  SetLoadingPercentage(100);
}

}  // namespace game
