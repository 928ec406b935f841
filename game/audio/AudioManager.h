// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/foundation/SelfRegistered.h"

namespace game {

// Owns the music player (one looping track) and the shared effects player (layered one-shots), and
// the two switches of the settings window, GameBaseModel::voice (music) and ::sound (effects).
// The first one created registers itself and survives scene loads; later ones destroy themselves.
class AudioManager : public SelfRegistered<AudioManager> {
 public:
  engine::Ref<engine::AudioSource> audioBg;    // music
  engine::Ref<engine::AudioSource> audioClip;  // effects

  void Awake() override;
  // The registered manager starts its music by itself (with the music switch on).
  void Start() override;
  // The player's music and effects volumes, as gains after the players (so the switches keep
  // setting the players' own volumes to 1 and 0); followed whenever they change.
  void Update() override;

  void Play();      // music on
  void Stop();      // music off
  void PlayClip();  // effects on: full volume
  void StopClip();  // effects off: volume 0
  // Once, layered over what is playing (inaudible while effects are off).
  void AudioClipPlay(const std::shared_ptr<engine::AudioClip>& clip);
  // Switches the music with a fade unless `clip` is already the player's clip.
  void AudioBgmPlay(const std::shared_ptr<engine::AudioClip>& clip);

  // The fade-out of about 90 frames (0.01 of volume a frame), then the switch.
  engine::Routine ChangeBgm(std::shared_ptr<engine::AudioClip> clip);

 private:
  int _music = -1, _effects = -1;  // the volumes last applied
  bool _duplicate = false;
};

}  // namespace game
