// SPDX-License-Identifier: MIT
#include "game/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PlayerSettings.h"

namespace game {

namespace {
// Without a base model (a scene started on its own) both switches count as on.
bool VoiceOn() {
  return !GameBaseModel::HasInstance() || GameBaseModel::Instance().voice;
}
// Without a base model there is nowhere to keep the switch, so the change is dropped and VoiceOn()
// goes on answering true.
void SetVoice(bool on) {
  if (GameBaseModel::HasInstance()) GameBaseModel::Instance().voice = on;
}
void SetSound(bool on) {
  if (GameBaseModel::HasInstance()) GameBaseModel::Instance().sound = on;
}
}  // namespace

void AudioManager::Awake() {
  // Start and Update test this flag, so a manager that failed to register neither starts a second
  // music track nor touches the shared bus gains.
  _duplicate = !Register();
  if (_duplicate) return;
  if (!gameObject().transform.parent()) engine::DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
  if (_duplicate || !audioBg || !audioBg->clip || audioBg->isPlaying() || !VoiceOn()) return;
  audioBg->Play();
}

void AudioManager::Update() {
  if (_duplicate) return;
  const PlayerSettings& s = PlayerSettings::Instance();
  // The cached volumes start at -1, so the first Update applies any volume from 0 up; after that
  // the bus is touched only on a change. The cast comes before the division to keep the fraction:
  // 40 gives a gain of 0.4.
  if (s.MusicVolume() != _music) {
    _music = s.MusicVolume();
    engine::Audio::SetBusGain(engine::MixStage::Bus::Music, static_cast<float>(_music) / 100.f);
  }
  if (s.EffectsVolume() != _effects) {
    _effects = s.EffectsVolume();
    engine::Audio::SetBusGain(engine::MixStage::Bus::Effects, static_cast<float>(_effects) / 100.f);
  }
}

void AudioManager::Play() {
  if (audioBg) audioBg->Play();
  SetVoice(true);
}

void AudioManager::Stop() {
  if (audioBg) audioBg->Stop();
  SetVoice(false);
}

void AudioManager::PlayClip() {
  if (audioClip) audioClip->SetVolume(1);
  SetSound(true);
}

// Mutes the player instead of stopping it. The switch is stored as well, because BtnAudioPlay
// plays through its own source and reads only that.
void AudioManager::StopClip() {
  if (audioClip) audioClip->SetVolume(0);
  SetSound(false);
}

void AudioManager::AudioClipPlay(const std::shared_ptr<engine::AudioClip>& clip) {
  if (audioClip && clip) audioClip->PlayOneShot(clip);
}

void AudioManager::AudioBgmPlay(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioBg || audioBg->clip == clip) return;
  StartCoroutine(ChangeBgm(clip));
}

// Takes the clip by value: the coroutine runs on over later frames, when a caller's reference
// might no longer be valid.
engine::Routine AudioManager::ChangeBgm(std::shared_ptr<engine::AudioClip> clip) {
  // The player is tested again each frame, since it can be destroyed while the coroutine waits. A
  // volume already below 0.1 skips the fade and switches at once.
  while (audioBg && audioBg->volume >= 0.1f) {
    audioBg->SetVolume(audioBg->volume - 0.01f);
    co_await engine::NextFrame();
  }
  if (!audioBg) co_return;
  audioBg->clip = clip;
  // The fade left the volume just under 0.1, so it is put back to full for the new track.
  audioBg->SetVolume(1);
  if (VoiceOn()) {
    audioBg->Play();
  } else {
    audioBg->Stop();  // the old track must not go on under a switched-off music
  }
}

}  // namespace game
