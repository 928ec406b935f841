// SPDX-License-Identifier: MIT
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"

namespace {

// The generated sounds as the game plays them: through SDL_mixer (on SDL's dummy driver), found by
// their paths without extension. Music and the long sounds are Ogg Vorbis, the short effects WAV.
class ShippedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Debug::SetQuiet(true);
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    ASSERT_TRUE(engine::Audio::Init());
  }
  void TearDown() override { engine::Audio::Shutdown(); }
};

TEST_F(ShippedSoundsTest, EverySoundDecodesToItsLengthAndTheLongOnesAreOgg) {
  std::ifstream f(std::filesystem::path(FLAIL_ASSETS_DIR) / "manifest.json");
  auto manifest = nlohmann::json::parse(f, nullptr, false);
  ASSERT_TRUE(manifest.is_object());
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
  const double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  int oggs = 0, wavs = 0;
  for (const auto& entry : manifest["files"]) {
    std::filesystem::path file = entry.get<std::string>();
    std::string ext = file.extension().string();
    if (ext != ".ogg" && ext != ".wav") continue;
    std::string resPath = (file.parent_path() / file.stem()).generic_string();
    SCOPED_TRACE(resPath);
    auto clip = engine::Audio::LoadClip(resPath);
    ASSERT_TRUE(clip);
    ASSERT_NE(clip->chunk(), nullptr);
    EXPECT_EQ(clip->file().extension(), ext) << "an earlier build's copy in the other format is left";
    const double decoded = clip->chunk()->alen / bytesPerSecond;
    EXPECT_NEAR(decoded, clip->length(), 0.02 + 0.01 * clip->length());
    if (ext == ".ogg") {
      ++oggs;
      EXPECT_GT(clip->length(), 1.5f) << "a short effect is kept as WAV";
    } else {
      ++wavs;
      EXPECT_LE(clip->length(), 1.5f) << "a long sound is encoded as Ogg Vorbis";
    }
  }
  EXPECT_GE(oggs, 3);  // the two music tracks and the advert's jingle at least
  EXPECT_GT(wavs, 0);
  for (const char* music : {"Music/HomeBgm", "Music/BattleBgm", "Music/AdJingle"})
    EXPECT_EQ(engine::Resources::Find(music, {".wav", ".ogg"})->extension(), ".ogg") << music;
}

}  // namespace
