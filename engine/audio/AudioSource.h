// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

// A sound player on an object, as in the common engines: one main clip (Play, Stop, loop, isPlaying)
// plus any number of layered one-shots (PlayOneShot). `volume` and `mute` may be changed at any time;
// playing sounds follow them at the next Update (or at once through SetVolume), one-shots scaled by
// their own factor. Disabling or destroying the component stops all its sounds. With `playOnAwake`
// the clip starts whenever the component becomes enabled.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  // The mix stage's bus its sounds go through: the music player sets Music.
  MixStage::Bus bus = MixStage::Bus::Effects;

  ~AudioSource() override;

  void Play();  // (re)starts the main clip from its beginning; one-shots go on
  void Stop();  // stops the main clip and every one-shot
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
  bool isPlaying() const;  // the main clip only, as the common engines report it
  void Pause();            // the main clip holds its place (a paused clip still counts as playing)
  void UnPause();          // and goes on from there
  bool isPaused() const;
  void SetVolume(float v);
  size_t oneShotsPlaying();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float Effective() const;
  void Sync();
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  VoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
};

}  // namespace engine
