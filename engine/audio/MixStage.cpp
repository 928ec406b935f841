// SPDX-License-Identifier: MIT
#include "engine/audio/MixStage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFull = 32768.f;

float Clamp01(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

int16_t ToSample(float v) {
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f - 1.f / kFull) * kFull));
}

// The share of the way an envelope moves towards its target in `frames` frames, for a time
// constant of `seconds`.
float Approach(int frames, int rate, float seconds) {
  return 1.f - std::exp(-static_cast<float>(frames) / (static_cast<float>(rate) * seconds));
}

}  // namespace

MixStage::MixStage(int sampleRate, int channels)
    : _rate(std::max(sampleRate, 1)), _channels(std::max(channels, 1)) {}

void MixStage::SetBusGain(Bus bus, float gain) {
  (bus == Bus::Music ? _music : _effects).store(Clamp01(gain), std::memory_order_relaxed);
}

float MixStage::BusGain(Bus bus) const {
  return (bus == Bus::Music ? _music : _effects).load(std::memory_order_relaxed);
}

void MixStage::SetMasterGain(float gain) {
  _master.store(Clamp01(gain), std::memory_order_relaxed);
}

void MixStage::ProcessVoice(Bus bus, int16_t* samples, int count) {
  if (!samples || count <= 0) return;
  if (bus == Bus::Effects) {
    const float g = _effects.load(std::memory_order_relaxed);
    float peak = 0;
    for (int i = 0; i < count; ++i) {
      float v = static_cast<float>(samples[i]) * g;
      peak = std::max(peak, std::fabs(v));
      samples[i] = ToSample(v * kVoiceHeadroom / kFull);
    }
    peak /= kFull;
    if (peak > _effectsPeak.load(std::memory_order_relaxed))
      _effectsPeak.store(peak, std::memory_order_relaxed);
    return;
  }
  const float g =
      _music.load(std::memory_order_relaxed) * _duck.load(std::memory_order_relaxed) * kVoiceHeadroom;
  for (int i = 0; i < count; ++i) samples[i] = ToSample(static_cast<float>(samples[i]) * g / kFull);
}

void MixStage::ProcessMaster(int16_t* samples, int count) {
  if (!samples || count <= 0) return;
  const int frames = count / _channels;
  // The music's duck follows the effects heard in this buffer; the music voices take it from the
  // next one (a buffer is a few hundredths of a second).
  const float heard = _effectsPeak.exchange(0, std::memory_order_relaxed);
  const float duck = _duck.load(std::memory_order_relaxed);
  const float target = heard > kDuckThreshold ? kDuckGain : 1.f;
  const float towards = target < duck ? Approach(frames, _rate, kDuckAttackSeconds)
                                      : Approach(frames, _rate, kDuckReleaseSeconds);
  _duck.store(duck + (target - duck) * towards, std::memory_order_relaxed);

  const float master = _master.load(std::memory_order_relaxed) / kVoiceHeadroom;
  const float release = Approach(1, _rate, kReleaseSeconds);
  for (int f = 0; f < frames; ++f) {
    int16_t* frame = samples + f * _channels;
    float peak = 0;
    for (int c = 0; c < _channels; ++c)
      peak = std::max(peak, std::fabs(static_cast<float>(frame[c]) * master / kFull));
    // Instant attack: the frame that would pass the ceiling is turned down to it; then the gain
    // comes back smoothly.
    if (peak * _limit > kCeiling)
      _limit = kCeiling / peak;
    else
      _limit += (1.f - _limit) * release;
    const float g = master * _limit;
    for (int c = 0; c < _channels; ++c) {
      float v = static_cast<float>(frame[c]) * g / kFull;
      frame[c] = ToSample(std::clamp(v, -kCeiling, kCeiling));
    }
  }
  // A trailing part frame (never from the device) is only clamped.
  for (int i = frames * _channels; i < count; ++i)
    samples[i] = ToSample(std::clamp(static_cast<float>(samples[i]) * master / kFull, -kCeiling, kCeiling));
}

}  // namespace engine
