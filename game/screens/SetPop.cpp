// SPDX-License-Identifier: MIT
#include "game/screens/SetPop.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"

namespace game {

// Connects the window's switches to the music, the sound effects and the stored side of the battle
// controls. Start puts the switches in a fixed state silently, adds the listeners, then has
// SoundInit move them to the current choices. The music and effects handlers act on the
// AudioManager and keep the choice in GameBaseModel, while ChangeBtnPos writes to the preferences.
void SetPop::Start() {
  // The template's state first, before anything listens.
  if (audioSet) audioSet->SetIsOnWithoutNotify(true);
  if (audioClipSet) audioClipSet->SetIsOnWithoutNotify(true);
  if (change) change->SetIsOnWithoutNotify(false);
  if (audioSet) audioSet->onValueChanged.AddListener([this](bool on) { ChangeAudio(on); });
  if (audioClipSet) audioClipSet->onValueChanged.AddListener([this](bool on) { ChangeAudioClip(on); });
  if (change) change->onValueChanged.AddListener([this](bool on) { ChangeBtnPos(on); });
  if (close) close->onClick.AddListener([this] { Close(); });
  if (more) more->onClick.AddListener([] { UIManager::Instance().PlayerSetPopShow(); });
  SoundInit();
}

// A switch whose value changes here raises its listener, which applies the same setting again.
void SetPop::SoundInit() {
  GameBaseModel& model = GameBaseModel::Instance();
  if (audioSet) audioSet->SetIsOn(model.voice);
  if (audioClipSet) audioClipSet->SetIsOn(model.sound);
  // The switch starts off, so a stored 1 flips it and ChangeBtnPos writes 1 once more; with any
  // other value it stays off.
  if (change) change->SetIsOn(engine::PlayerPrefs::GetInt(PrefKeys::BtnPos) == 1);
}

void SetPop::ChangeAudio(bool check) {
  // Without a registered manager there is nothing to play or stop, but the choice is still kept in
  // the model.
  AudioManager* audio = AudioManager::Registered();
  if (check) {
    if (audio) audio->Play();
    GameBaseModel::Instance().voice = true;
  } else {
    if (audio) audio->Stop();
    GameBaseModel::Instance().voice = false;
  }
}

void SetPop::ChangeAudioClip(bool check) {
  AudioManager* audio = AudioManager::Registered();
  if (check) {
    if (audio) audio->PlayClip();
    GameBaseModel::Instance().sound = true;
  } else {
    if (audio) audio->StopClip();
    GameBaseModel::Instance().sound = false;
  }
}

void SetPop::ChangeBtnPos(bool check) {
  engine::PlayerPrefs::SetInt(PrefKeys::BtnPos, check ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void SetPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game
