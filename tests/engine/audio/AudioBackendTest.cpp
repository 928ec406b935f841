// SPDX-License-Identifier: MIT
#include <stdlib.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::Audio;
using engine::AudioClip;
using engine::Resources;

namespace {

// Checks music playback and the switch between the silent back end and SDL's mixer. The music
// tests never call Audio::Init and follow one current track through its voice id, moving the clock
// by hand to let it end. The mixer tests choose an SDL audio driver through the environment, then
// call Audio::Init, which replaces the back end if a device opens. Clips belong to the back end
// they were loaded under, so a test loads them again after a switch.
class MusicTest : public audiotest::AudioTest {};

TEST_F(MusicTest, OneTrackAtATimeAndTheSameTrackIsKept) {
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::CurrentMusic(), nullptr);
  Audio::PlayMusic("Music/Long", true, 500);
  ASSERT_TRUE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::CurrentMusic()->name(), "Long");
  engine::VoiceId first = Audio::MusicVoice();

  Audio::PlayMusic("Music/Long", true, 500);  // already playing: nothing changes
  EXPECT_EQ(Audio::MusicVoice(), first);

  Audio::PlayMusic("Music/Half", false, 0);
  EXPECT_EQ(Audio::CurrentMusic()->name(), "Half");
  EXPECT_FALSE(Audio::Backend().IsPlaying(first));
  // The replaced track's voice is gone at once, so only the new one counts.
  EXPECT_EQ(Audio::Backend().PlayingCount(), 1u);
  SetClock(0.6);  // not looped: it ends
  EXPECT_FALSE(Audio::IsMusicPlaying());
  // Voice id 0 stands for no voice.
  EXPECT_EQ(Audio::MusicVoice(), 0u);

  Audio::PlayMusic("Music/Half", false, 0);  // ended, so asking again restarts it
  EXPECT_TRUE(Audio::IsMusicPlaying());
  Audio::StopMusic();
  EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(MusicTest, VolumeAppliesToThePlayingTrackAndTheNextOne) {
  Audio::SetMusicVolume(0.3f);
  Audio::PlayMusic("Music/Long");
  EXPECT_FLOAT_EQ(Audio::Backend().Volume(Audio::MusicVoice()), 0.3f);
  // Values above 1 are clamped, and the voice already playing follows the change.
  Audio::SetMusicVolume(2.f);
  EXPECT_EQ(Audio::MusicVolume(), 1.f);
  EXPECT_EQ(Audio::Backend().Volume(Audio::MusicVoice()), 1.f);
  // Puts the shared music volume back to full, so it does not carry over into another test.
  Audio::SetMusicVolume(1.f);
}

TEST_F(MusicTest, MissingTrackLogsAndKeepsTheCurrentOne) {
  Audio::PlayMusic("Music/Long");
  // Capturing starts after the good track, so the log holds only what the missing one causes.
  engine::Debug::Capture cap;
  Audio::PlayMusic("Music/Nope");
  EXPECT_TRUE(cap.Contains("[E] Resources: missing Music/Nope"));
  EXPECT_EQ(Audio::CurrentMusic()->name(), "Long");
}

// The real mixer on SDL's dummy driver: no speakers, but channels, chunks and volumes are real.
class MixerTest : public audiotest::AudioTest {
 protected:
  void SetUp() override {
    // Set before any Init, since SDL reads the driver name when it opens audio; the 1 overrides a
    // value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioTest::SetUp();
  }
};

TEST_F(MixerTest, DeviceBackendPlaysStopsAndGrowsChannels) {
  ASSERT_TRUE(Audio::Init());
  EXPECT_FALSE(Audio::IsSilent());
  auto clip = Resources::Load<AudioClip>("Music/Long");
  ASSERT_TRUE(clip);
  EXPECT_NE(clip->chunk(), nullptr);
  EXPECT_NEAR(clip->length(), 2.0f, 0.01f);

  auto& go = engine::GameObject::Create("Speaker");
  auto& s = go.AddComponent<engine::AudioSource>();
  s.clip = clip;
  s.loop = true;
  s.volume = 0.5f;
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // More than the initial channels, each a clip of its own.
  for (int i = 0; i < 40; ++i) {
    // Separate files make separate clips, so the limit on copies of one clip does not drop them.
    // At two seconds each they are still playing when counted.
    audiotest::WriteWav(dir / ("Music/Shot" + std::to_string(i) + ".wav"), 2.0);
    s.PlayOneShot(Resources::Load<AudioClip>("Music/Shot" + std::to_string(i)), 0.5f);
  }
  EXPECT_EQ(s.oneShotsPlaying(), 40u);
  EXPECT_EQ(Audio::Backend().PlayingCount(), 41u);
  // Copies of one clip beyond a few at once are dropped: the looped clip and three more.
  for (int i = 0; i < 10; ++i) s.PlayOneShot(clip, 0.5f);
  // The looped voice uses up one of the kSameClipMax places, so of ten requests only kSameClipMax
  // - 1 are added.
  EXPECT_EQ(s.oneShotsPlaying(), 40u + engine::MixerAudioBackend::kSameClipMax - 1);
  // Stop ends the one-shots as well as the looped clip, which is why the back end's count falls to
  // zero.
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(Audio::Backend().PlayingCount(), 0u);

  Audio::PlayMusic(clip, true, 200);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  Audio::StopMusic(0);
  EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(MixerTest, SwitchingBackEndEmptiesTheClipCache) {
  auto silentClip = Resources::Load<AudioClip>("Music/Half");
  ASSERT_TRUE(silentClip);
  // The silent back end still loads the clip but gives it no mixer chunk.
  EXPECT_EQ(silentClip->chunk(), nullptr);
  ASSERT_TRUE(Audio::Init());
  auto deviceClip = Resources::Load<AudioClip>("Music/Half");
  ASSERT_TRUE(deviceClip);
  // silentClip is still held here, so its address cannot be reused and different pointers do mean
  // a fresh load.
  EXPECT_NE(deviceClip, silentClip);
  EXPECT_NE(deviceClip->chunk(), nullptr);
}

TEST_F(MixerTest, NoDeviceFallsBackToSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Debug::Capture cap;
  EXPECT_FALSE(Audio::Init());
  // The environment is shared by the whole process, so the working driver is put back right after
  // the failed Init.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(Audio::IsSilent());
  EXPECT_TRUE(cap.Contains("[W] Audio: no sound device"));
  auto clip = Resources::Load<AudioClip>("Music/Half");
  ASSERT_TRUE(clip);
  // Playing without a device still gives a real voice id, so callers need no special case for
  // silence.
  EXPECT_NE(Audio::Backend().Play(clip, 1.f, false), 0u);
}

}  // namespace
