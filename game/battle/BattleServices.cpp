#include "game/battle/BattleServices.h"

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/ToastManager.h"
#include "game/battle_ui/UIManager.h"
#include "game/screens/SceneFadeInOut.h"

namespace game {
namespace BattleServices {

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->AudioClipPlay(clip);
}
void LoadPop(const std::string& name) {
  UIManager::Instance().LoadPop(name);
}
void InitBattleCanvases() {
  UIManager::Instance().InitSimpleScene();
}
void LoadHud() {
  UIManager::Instance().LoadHud();
}
void WinPopShow() {
  UIManager::Instance().WinPopShow();
}
void Toast(const std::string& text) {
  ToastManager::Instance().Show(text);
}
void FadeToScene(int buildIndex) {
  if (SceneFadeInOut* fader = SceneFadeInOut::Find()) fader->FadeTo(buildIndex);
}

}  // namespace BattleServices
}  // namespace game
