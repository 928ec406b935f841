// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// SDL_mixer: every voice is a mixer channel. Channels are added when all are busy, up to a limit;
// past it a new sound is dropped with a warning rather than cutting one that plays.
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the device; nullptr (with `error`) if there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
  ~MixerAudioBackend() override;

  bool silent() const override { return false; }
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name,
                                      std::string* error) override;
  VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, int fadeInMs) override;
  void Stop(VoiceId voice, int fadeOutMs) override;
  void StopAll() override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPaused(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  float Volume(VoiceId voice) override;
  std::vector<VoiceId> Playing() override;
  void SetVoiceBus(VoiceId voice, MixStage::Bus bus) override;
  void SetBusGain(MixStage::Bus bus, float gain) override;
  void SetMasterGain(float gain) override;

  // Copies of one clip that may sound at once; a further copy is dropped (a crowd of the same hit
  // adds noise, not news).
  static constexpr int kSameClipMax = 4;

 private:
  MixerAudioBackend() = default;
  struct Channel {
    VoiceId voice = 0;
    std::shared_ptr<AudioClip> clip;  // kept alive while the channel may still mix it
    float volume = 0;
  };
  int ChannelOf(VoiceId voice);  // -1 if the voice is not playing
  int FreeChannel();
  std::vector<Channel> _channels;
  void Route(int channel, MixStage::Bus bus);
  int _frequency = 0;
  int _frameBytes = 0;
  std::unique_ptr<MixStage> _stage;  // null when the device's format is not 16-bit
};

}  // namespace engine
