#include "game/battle/BattleServices.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"

// The shared managers (pop-ups, toasts, sound, the fader) come with the home screen's family;
// until their headers are in the tree the battle reaches the same templates and scenes directly.
#if __has_include("game/battle_ui/UIManager.h") && __has_include("game/battle_ui/ToastManager.h") && \
    __has_include("game/audio/AudioManager.h") && __has_include("game/screens/SceneFadeInOut.h")
#include "game/audio/AudioManager.h"
#include "game/battle_ui/ToastManager.h"
#include "game/battle_ui/UIManager.h"
#include "game/screens/SceneFadeInOut.h"
#define FLAIL_HAVE_SHARED_MANAGERS 1
#endif

namespace game {
namespace BattleServices {

#ifdef FLAIL_HAVE_SHARED_MANAGERS

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) AudioManager::Instance().AudioClipPlay(clip);
}
void LoadPop(const std::string& name) { UIManager::Instance().LoadPop(name); }
void InitBattleCanvases() { UIManager::Instance().InitSimpleScene(); }
void LoadHud() { UIManager::Instance().LoadHud(); }
void WinPopShow() { UIManager::Instance().WinPopShow(); }
void Toast(const std::string& text) { ToastManager::Instance().Show(text); }
void FadeToScene(int buildIndex) {
  if (auto* fader = engine::FindObjectOfType<SceneFadeInOut>()) {
    fader->sceneStarting = false;
    fader->targetScene = buildIndex;
  }
}

#else

namespace {
engine::Ref<engine::GameObject> hudCanvas, popCanvas;
engine::Ref<engine::AudioSource> effects;

void ShowOn(engine::GameObject* canvas, const std::string& path) {
  if (!engine::Prefabs::Has(path)) {
    engine::Debug::LogError("missing template " + path);
    return;
  }
  engine::Instantiate(engine::Prefabs::Get(path), canvas ? &canvas->transform : nullptr);
}
}  // namespace

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (!effects) {
    engine::GameObject& go = engine::GameObject::Create("BattleEffects");
    effects = &go.AddComponent<engine::AudioSource>();
  }
  effects->PlayOneShot(clip);
}
void InitBattleCanvases() {
  hudCanvas = engine::GameObject::Find("Canvas/Hud");
  popCanvas = engine::GameObject::Find("Canvas/Pop");
}
void LoadPop(const std::string& name) { ShowOn(popCanvas.get(), "Prefabs/Pop/" + name); }
void LoadHud() { ShowOn(hudCanvas.get(), "Prefabs/Hud/Hud"); }
void WinPopShow() { LoadPop("WinPop"); }
void Toast(const std::string& text) { engine::Debug::Log(text); }
void FadeToScene(int buildIndex) { engine::SceneManager::LoadScene(buildIndex); }

#endif

}  // namespace BattleServices
}  // namespace game
