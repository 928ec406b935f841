// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"

namespace audiotest {

// Writes a mono 16-bit PCM WAV of `seconds` of a quiet tone.
inline void WriteWav(const std::filesystem::path& p, double seconds, int rate = 22050) {
  std::filesystem::create_directories(p.parent_path());
  // A fractional frame is cut off: 0.25 s at 22050 gives 5512, not 5512.5, well within the tests'
  // 1 ms tolerance.
  uint32_t frames = static_cast<uint32_t>(seconds * rate);
  uint32_t dataBytes = frames * 2;
  std::string out;
  // Shifts put the low byte first, as RIFF requires, whatever the host's byte order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  // The RIFF size counts what follows this field: 36 more header bytes and the samples.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  // A sawtooth from -1000 to 960 that repeats every 50 samples.
  for (uint32_t i = 0; i < frames; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>((i % 50) * 40 - 1000)));
  std::ofstream(p, std::ios::binary) << out;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "flail-audio-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the real
    // path.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    engine::Debug::SetQuiet(true);
    engine::Resources::SetRoot(dir);
    engine::Time::Reset();
    engine::World::Get().Reset();
    engine::Audio::InitSilent();
    WriteWav(dir / "Music/Half.wav", 0.5);
    WriteWav(dir / "Music/Long.wav", 2.0);
  }
  void TearDown() override {
    // The world goes first, because destroying its sources stops their voices and that needs the
    // audio backend.
    engine::World::Get().Reset();
    engine::Audio::Shutdown();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void SetClock(double t) { engine::Time::realtimeSinceStartup = t; }

  std::filesystem::path dir;
};

}  // namespace audiotest
