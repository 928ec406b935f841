// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/MixStage.h"

using engine::MixStage;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 1024;  // one device buffer, stereo

// A stereo sine buffer of `amp` (of full scale).
std::vector<int16_t> Sine(float amp, float hz = 440, int frames = kFrames, int start = 0) {
  std::vector<int16_t> s(static_cast<size_t>(frames) * 2);
  for (int f = 0; f < frames; ++f) {
    auto v = static_cast<int16_t>(std::lround(amp * 32767 * std::sin(6.2831853 * hz * (f + start) / kRate)));
    s[2 * f] = s[2 * f + 1] = v;
  }
  return s;
}

int Peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

// Several voices as the device's mixer sums them: with 16-bit saturation.
std::vector<int16_t> Sum(const std::vector<std::vector<int16_t>>& voices) {
  std::vector<int16_t> out(voices[0].size());
  for (size_t i = 0; i < out.size(); ++i) {
    int v = 0;
    for (const auto& voice : voices) v += voice[i];
    out[i] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
  }
  return out;
}

}  // namespace

// Four loud effects and the music at once: their sum stays clear of saturation, and the output of
// the master stage never reaches full scale, however loud the moment.
TEST(MixStage, LoudVoicesTogetherNeverReachFullScale) {
  MixStage stage(kRate, 2);
  int outPeak = 0;
  for (int b = 0; b < 40; ++b) {
    std::vector<std::vector<int16_t>> voices;
    for (int k = 0; k < 4; ++k) {
      voices.push_back(Sine(0.71f, 300 + 97 * k, kFrames, b * kFrames));  // -3 dBFS each
      stage.ProcessVoice(MixStage::Bus::Effects, voices.back().data(), kFrames * 2);
    }
    voices.push_back(Sine(0.56f, 110, kFrames, b * kFrames));  // music at -5 dBFS
    stage.ProcessVoice(MixStage::Bus::Music, voices.back().data(), kFrames * 2);
    std::vector<int16_t> mix = Sum(voices);
    EXPECT_LT(Peak(mix), 32767) << "the sum saturated in buffer " << b;
    stage.ProcessMaster(mix.data(), static_cast<int>(mix.size()));
    outPeak = std::max(outPeak, Peak(mix));
  }
  EXPECT_LE(outPeak, static_cast<int>(MixStage::kCeiling * 32768) + 1);
  EXPECT_GT(outPeak, static_cast<int>(0.8f * 32768)) << "the limiter turns down, it does not mute";
}

// A quiet sound passes at the master gain, untouched by the limiter.
TEST(MixStage, AQuietSoundComesOutAtTheMasterGain) {
  MixStage stage(kRate, 2);
  std::vector<int16_t> s;
  for (int b = 0; b < 5; ++b) {
    s = Sine(0.1f, 440, kFrames, b * kFrames);
    stage.ProcessVoice(MixStage::Bus::Effects, s.data(), kFrames * 2);
    stage.ProcessMaster(s.data(), kFrames * 2);
  }
  EXPECT_NEAR(Peak(s) / 32767.f, 0.1f * MixStage::kDefaultMaster, 0.003f);
  EXPECT_FLOAT_EQ(stage.limiterGain(), 1.f);
}

// Music goes down under a burst of effects within about a tenth of a second and comes back
// within a second of their end; the bus gains scale their own voices only.
TEST(MixStage, MusicDucksUnderEffectsAndComesBack) {
  MixStage stage(kRate, 2);
  auto buffer = [&](bool effects) {
    std::vector<int16_t> fx = Sine(effects ? 0.5f : 0.f), music = Sine(0.3f, 110);
    stage.ProcessVoice(MixStage::Bus::Effects, fx.data(), kFrames * 2);
    stage.ProcessVoice(MixStage::Bus::Music, music.data(), kFrames * 2);
    std::vector<int16_t> mix = Sum({fx, music});
    stage.ProcessMaster(mix.data(), kFrames * 2);
  };
  buffer(false);
  EXPECT_FLOAT_EQ(stage.duckGain(), 1.f);
  for (int b = 0; b < 6; ++b) buffer(true);  // 139 ms
  EXPECT_NEAR(stage.duckGain(), MixStage::kDuckGain, 0.02f);
  for (int b = 0; b < 43; ++b) buffer(false);  // 1 s
  EXPECT_GT(stage.duckGain(), 0.95f);

  stage.SetBusGain(MixStage::Bus::Effects, 0);
  std::vector<int16_t> fx = Sine(0.5f), music = Sine(0.3f, 110);
  stage.ProcessVoice(MixStage::Bus::Effects, fx.data(), kFrames * 2);
  stage.ProcessVoice(MixStage::Bus::Music, music.data(), kFrames * 2);
  EXPECT_EQ(Peak(fx), 0);
  EXPECT_GT(Peak(music), 0);
  stage.SetBusGain(MixStage::Bus::Music, 7);
  EXPECT_FLOAT_EQ(stage.BusGain(MixStage::Bus::Music), 1.f);
  stage.SetMasterGain(-1);
  EXPECT_FLOAT_EQ(stage.MasterGain(), 0.f);
}
