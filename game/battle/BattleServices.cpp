// SPDX-License-Identifier: MIT
#include "game/battle/BattleServices.h"

#include "engine/app/Gamepad.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/PlayerSettings.h"

namespace game {
namespace BattleServices {

// Drives both motors at the same strength. The setting is read on each call, so switching
// vibration off takes effect from the next rumble.
void Rumble(float strength, int ms) {
  if (PlayerSettings::Instance().Vibration()) engine::Gamepad::Rumble(strength, strength, ms);
}

// Silent when there is no clip or no manager has registered.
void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip);
}
void Toast(const std::string& text) {
  ToastManager::Instance().Show(text);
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

void PlayerDead() {
  if (GameManager::HasInstance()) GameManager::Instance().PlayerDead();
}
// The change is dropped when no spawner is active.
void ChangeMonsterNum(int delta) {
  if (auto* m = engine::FirstActive<MonsterCreateManager>()) m->ChangeMonsterNum(delta);
}
// Without a GameManager the battle counts as not over.
bool BattleOver() {
  return GameManager::HasInstance() && GameManager::Instance().state == GameManager::kStopped;
}

// The count must still include the enemy being asked about, so call this before
// ChangeMonsterNum(-1); afterwards the count is 0 and the answer is false. With one monster left
// and a maximum of 5, level 5 gives true and level 4 false.
bool LastEnemyOfLayer() {
  auto* spawner = engine::FindObjectOfType<MonsterCreateManager>();
  auto* flow = GameStateManager::Registered();
  // Without a spawner, a registered flow or its level model the answer is false; these tests also
  // guard the dereferences below.
  if (!spawner || !flow || !flow->lvModel || spawner->monsterNum != 1) return false;
  return flow->lvModel->Lv() >= flow->CalculateCurrentLvMax();
}

// Without a GameManager the answer is false.
bool IsMove() {
  return GameManager::HasInstance() && GameManager::Instance().isMove;
}

}  // namespace BattleServices
}  // namespace game
