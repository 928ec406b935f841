// SPDX-License-Identifier: MIT
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::Audio;
using engine::AudioClip;
using engine::Resources;

namespace {

// Checks how audio clips are found, measured and cached, using files written into the fixture's
// temporary resource root. Tests go either through Resources::Load, which turns a path without
// extension into a WAV or Ogg clip, or straight to AudioClip::ReadLength on one file. OggBytes
// builds a stream with just enough header data to give a length, so the Ogg cases need no encoder
// and carry no real sound.
class AudioClipTest : public audiotest::AudioTest {};

// A minimal Ogg stream: a first page holding the Vorbis identification header and a last page
// whose granule position is the total sample count.
std::string OggBytes(uint32_t rate, uint64_t granule) {
  // Writes a 27-byte page header and a one-entry segment table, so a body must stay under 255
  // bytes for its size to fit that single entry.
  auto page = [](uint64_t gran, const std::string& body) {
    std::string p = "OggS";
    p += '\0';    // version
    p += '\x02';  // first page of the stream
    for (int i = 0; i < 8; ++i) p += static_cast<char>((gran >> (8 * i)) & 0xff);
    p += std::string(12, '\0');  // serial, sequence, checksum
    p += '\x01';
    p += static_cast<char>(body.size());
    return p + body;
  };
  // Seven bytes of type and magic, four of version and one of channel count put the sample rate at
  // offset 12, low byte first.
  std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x01';
  for (int i = 0; i < 4; ++i) id += static_cast<char>((rate >> (8 * i)) & 0xff);
  id += std::string(30 - id.size(), '\0');
  return page(0, id) + page(granule, std::string(10, 'x'));
}

TEST_F(AudioClipTest, LoadsWavWithItsLengthAndCachesByPath) {
  auto a = Resources::Load<AudioClip>("Music/Half");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "Half");
  EXPECT_NEAR(a->length(), 0.5f, 1e-3f);
  EXPECT_EQ(a->file(), dir / "Music/Half.wav");
  // Compares the pointers, not the contents: a second load must hand back the same clip object.
  EXPECT_EQ(Resources::Load<AudioClip>("Music/Half"), a);
  EXPECT_NE(Resources::Load<AudioClip>("Music/Long"), a);
}

TEST_F(AudioClipTest, WavIsPreferredOverOgg) {
  // The Ogg beside the half-second WAV lasts 132300 / 44100 = 3 s, so the length alone tells which
  // file was chosen.
  std::ofstream(dir / "Music/Half.ogg", std::ios::binary) << OggBytes(44100, 44100 * 3);
  std::ofstream(dir / "Music/Three.ogg", std::ios::binary) << OggBytes(44100, 44100 * 3);
  EXPECT_NEAR(Resources::Load<AudioClip>("Music/Half")->length(), 0.5f, 1e-3f);
  auto ogg = Resources::Load<AudioClip>("Music/Three");
  ASSERT_TRUE(ogg);
  EXPECT_NEAR(ogg->length(), 3.0f, 1e-4f);
}

TEST_F(AudioClipTest, OggLengthFromHeaders) {
  struct Case {
    const char* name;
    std::string bytes;
    float length;  // < 0: unreadable
  };
  // Length is granule over rate: 44100 / 22050 = 2 s. The truncated case keeps 30 of the first
  // page's 58 bytes, its 28-byte header and two bytes of body.
  const Case cases[] = {
      {"two seconds", OggBytes(22050, 44100), 2.0f},
      {"empty stream", OggBytes(48000, 0), 0.0f},
      {"no rate", OggBytes(0, 100), -1},
      {"not ogg", "RIFF....WAVE", -1},
      {"truncated", OggBytes(22050, 44100).substr(0, 30), -1},
  };
  for (const Case& c : cases) {
    auto file = dir / "x.ogg";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // ReadLength opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    std::string error;
    auto len = AudioClip::ReadLength(file, &error);
    if (c.length < 0) {
      EXPECT_FALSE(len.has_value()) << c.name;
      EXPECT_FALSE(error.empty()) << c.name;
    } else {
      ASSERT_TRUE(len.has_value()) << c.name << ": " << error;
      EXPECT_NEAR(*len, c.length, 1e-4f) << c.name;
    }
  }
}

TEST_F(AudioClipTest, MissingOrBrokenClipsLogAndYieldNull) {
  std::filesystem::create_directories(dir / "Music");
  std::ofstream(dir / "Music/Bad.wav", std::ios::binary) << "not a wave";
  engine::Debug::Capture cap;
  EXPECT_FALSE(Resources::Load<AudioClip>("Music/Nope"));
  EXPECT_FALSE(Resources::Load<AudioClip>("Music/Bad"));
  EXPECT_FALSE(Resources::Load<AudioClip>("../Music/Half"));
  EXPECT_TRUE(cap.Contains("[E] Resources: missing Music/Nope"));
  EXPECT_TRUE(cap.Contains("[E] Audio: cannot decode Music/Bad"));
  EXPECT_TRUE(cap.Contains("[E] Resources: refused unsafe path ../Music/Half"));
  // A failure is not remembered: a fixed file loads.
  audiotest::WriteWav(dir / "Music/Bad.wav", 0.25);
  auto fixed = Resources::Load<AudioClip>("Music/Bad");
  ASSERT_TRUE(fixed);
  EXPECT_NEAR(fixed->length(), 0.25f, 1e-3f);
}

}  // namespace
