// SPDX-License-Identifier: MIT
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

// Plays a main clip and layered one-shots for a component, holding only their voice ids. Update
// calls Sync, which forgets finished voices and passes the current volume and mute to the rest.
// Disabling, destroying and destruction all end in Stop, which clears the ids and so can run
// repeatedly.
AudioSource::~AudioSource() {
  Stop();
}

float AudioSource::Effective() const {
  return mute ? 0.f : std::clamp(volume, 0.f, 1.f);
}

void AudioSource::Play() {
  AudioBackend& b = Audio::Backend();
  // Without this the old voice would play on with no id left here to stop it.
  if (_voice) b.Stop(_voice);
  _voice = clip ? b.Play(clip, Effective(), loop) : 0;
  if (_voice && bus != MixStage::Bus::Effects) b.SetVoiceBus(_voice, bus);
}

void AudioSource::Stop() {
  AudioBackend& b = Audio::Backend();
  if (_voice) b.Stop(_voice);
  _voice = 0;
  for (const auto& o : _oneShots) b.Stop(o.voice);
  _oneShots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  volumeScale = std::max(0.f, volumeScale);
  // The product may pass 1, and the back-end clamps it: volume 0.5 with scale 3 plays at 1.
  VoiceId v = Audio::Backend().Play(oneShot, Effective() * volumeScale, false);
  if (v && bus != MixStage::Bus::Effects) Audio::Backend().SetVoiceBus(v, bus);
  if (v) _oneShots.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
  return _voice && Audio::Backend().IsPlaying(_voice);
}

void AudioSource::Pause() {
  if (_voice) Audio::Backend().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
  if (_voice) Audio::Backend().SetPaused(_voice, false);
}

bool AudioSource::isPaused() const {
  return _voice && Audio::Backend().IsPaused(_voice);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  Sync();
}

size_t AudioSource::oneShotsPlaying() {
  Sync();
  return _oneShots.size();
}

void AudioSource::Sync() {
  AudioBackend& b = Audio::Backend();
  float eff = Effective();
  if (_voice) {
    if (b.IsPlaying(_voice))
      b.SetVolume(_voice, eff);
    else
      _voice = 0;
  }
  // Finished one-shots go first, so the list does not grow with every sound played and only live
  // voices get a volume.
  std::erase_if(_oneShots, [&](const OneShot& o) { return !b.IsPlaying(o.voice); });
  for (const auto& o : _oneShots) b.SetVolume(o.voice, eff * o.scale);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  Sync();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
