// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixStage.h"

namespace engine {

// A playing sound. Ids are unique across back-ends, 0 means none, and an id that has finished or
// belongs to a former back-end simply reads as not playing.
using VoiceId = uint64_t;

// The device side of the audio layer: SDL_mixer when a device opens, a silent one otherwise.
// Volumes are 0..1 (clamped). Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool silent() const = 0;
  virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                              std::string* error) = 0;
  virtual VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, int fadeInMs = 0) = 0;
  virtual void Stop(VoiceId voice, int fadeOutMs = 0) = 0;
  virtual void StopAll() = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // A paused voice holds its place and still counts as playing; resuming goes on from there.
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual bool IsPaused(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
  virtual float Volume(VoiceId voice) = 0;     // 0 if not playing
  virtual std::vector<VoiceId> Playing() = 0;  // every voice still playing, oldest first
  // The mix stage (a device back-end has one): which bus a voice goes through (effects unless
  // told), the buses' gains and the master gain. The silent back-end ignores them.
  virtual void SetVoiceBus(VoiceId, MixStage::Bus) {}
  virtual void SetBusGain(MixStage::Bus, float) {}
  virtual void SetMasterGain(float) {}
  size_t PlayingCount() { return Playing().size(); }

 protected:
  static VoiceId NextId();
};

}  // namespace engine
