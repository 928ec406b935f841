// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The sound's last stage, between the players and the device: each voice goes through its bus
// (music or effects) on its way into the mix, and the mix through a master gain and a limiter.
// - Bus gains scale their voices (1 by default); they are the player's volume settings and stand
//   apart from the volumes the game gives each voice (a switch's 1 and 0, a fade).
// - Ducking: while effects sound, music is lowered by `kDuckGain`, fast in and slowly back.
// - Headroom: the device's mixer adds the voices with 16-bit saturation, so each voice goes in at
//   `kVoiceHeadroom` and the master stage gives it back; several loud voices at once then add up
//   without clipping in the sum.
// - Limiter: no output sample above `kCeiling`; loud bursts are turned down smoothly and come back
//   within `kReleaseSeconds`, and a final clamp catches anything the gain could not.
// Samples are interleaved signed 16-bit. The Process calls run on the audio thread; the setters on
// any thread.
class MixStage {
 public:
  enum class Bus { Music, Effects };

  static constexpr float kCeiling = 0.89f;        // -1 dBFS
  static constexpr float kVoiceHeadroom = 0.25f;  // -12 dB into the sum
  static constexpr float kDefaultMaster = 1.0f;   // the limiter alone keeps the peaks down
  static constexpr float kDuckGain = 0.55f;       // about -5 dB under effects
  static constexpr float kDuckThreshold = 0.06f;  // effects peak (of full scale) that ducks
  static constexpr float kDuckAttackSeconds = 0.03f;
  static constexpr float kDuckReleaseSeconds = 0.45f;
  static constexpr float kReleaseSeconds = 0.12f;

  explicit MixStage(int sampleRate = 44100, int channels = 2);

  void SetBusGain(Bus bus, float gain);  // clamped to 0..1
  float BusGain(Bus bus) const;
  void SetMasterGain(float gain);  // clamped to 0..1
  float MasterGain() const { return _master.load(std::memory_order_relaxed); }

  // One voice's samples on their way into the mix, in place.
  void ProcessVoice(Bus bus, int16_t* samples, int count);
  // The whole mix on its way to the device, in place.
  void ProcessMaster(int16_t* samples, int count);

  // For tests and measurements: the music's duck gain and the limiter's gain now.
  float duckGain() const { return _duck.load(std::memory_order_relaxed); }
  float limiterGain() const { return _limit; }

 private:
  int _rate, _channels;
  std::atomic<float> _music{1}, _effects{1}, _master{kDefaultMaster};
  std::atomic<float> _effectsPeak{0};  // of the effects voices since the music last looked
  std::atomic<float> _duck{1};
  float _limit = 1;  // audio thread only
};

}  // namespace engine
