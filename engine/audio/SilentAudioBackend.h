// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: sounds "play" for their length on a clock (real time since start by default, which is
// the virtual clock in headless runs), so isPlaying and the music state behave as with a device.
class SilentAudioBackend : public AudioBackend {
 public:
  explicit SilentAudioBackend(std::function<double()> clock = {});

  bool silent() const override { return true; }
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                      std::string* error) override;
  VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, int fadeInMs) override;
  void Stop(VoiceId voice, int fadeOutMs) override;
  void StopAll() override { _voices.clear(); }
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPaused(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  float Volume(VoiceId voice) override;
  std::vector<VoiceId> Playing() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double start;
    float volume;
    bool loop;
    double pausedAt = -1;  // clock time of the pause; -1 when running
  };
  bool Live(const Voice& v) const;
  std::function<double()> _clock;
  std::unordered_map<VoiceId, Voice> _voices;
};

}  // namespace engine
