// SPDX-License-Identifier: MIT
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Resources;
using engine::World;

namespace {

// Exercises audio sources against the silent backend, with time moved by hand: a test sets the
// clock, then asks the source or the backend what is still playing. The source answers for its one
// main clip and its layered one-shots, the backend for the voices and volumes that result. Where a
// changed field must reach sounds already playing, the test runs Frame first. The clips are the
// two WAVs the base fixture writes, half a second and two seconds long.
class AudioSourceTest : public audiotest::AudioTest {
 protected:
  std::shared_ptr<AudioClip> Half() { return Resources::Load<AudioClip>("Music/Half"); }
  std::shared_ptr<AudioClip> Long() { return Resources::Load<AudioClip>("Music/Long"); }
  // Leaves out Time::BeginFrame, so only the two world phases run and the tests move the clock
  // themselves through SetClock.
  static void Frame() {
    World::Get().RunStarts();
    World::Get().RunUpdate();
  }
  AudioSource& NewSource() {
    GameObject& go = GameObject::Create("Speaker");
    return go.AddComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthUnlessLooped) {
  AudioSource& s = NewSource();
  s.clip = Half();
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // The end is exclusive: the half-second clip still plays at 0.49 and is over at exactly 0.5.
  SetClock(0.49);
  EXPECT_TRUE(s.isPlaying());
  SetClock(0.5);
  EXPECT_FALSE(s.isPlaying());

  s.loop = true;
  s.Play();
  SetClock(100);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(Audio::Backend().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, APausedClipHoldsItsPlaceAndGoesOnFromThere) {
  AudioSource& s = NewSource();
  s.clip = Half();
  s.Play();
  SetClock(0.2);
  s.Pause();
  EXPECT_TRUE(s.isPaused());
  SetClock(10);  // paused time is not played time
  EXPECT_TRUE(s.isPlaying());
  s.UnPause();
  EXPECT_FALSE(s.isPaused());
  // Play resumed at 10 with 0.3 s left, so the clip ends at 10.3; the two probes sit 10 ms on
  // either side.
  SetClock(10.29);
  EXPECT_TRUE(s.isPlaying());
  SetClock(10.31);  // 0.2 + 0.3: the half second is over
  EXPECT_FALSE(s.isPlaying());
  s.Pause();  // a stopped clip has nothing to pause
  EXPECT_FALSE(s.isPaused());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipInsteadOfLayeringIt) {
  AudioSource& s = NewSource();
  s.clip = Half();
  s.Play();
  SetClock(0.4);
  // The first play would have ended at 0.5. Restarted here, the clip runs until 0.9, so the check
  // at 0.8 tells a restart from a continuation.
  s.Play();
  EXPECT_EQ(Audio::Backend().PlayingCount(), 1u);
  SetClock(0.8);  // 0.4 s into the restarted play
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerAndDoNotCountAsTheMainClip) {
  AudioSource& s = NewSource();
  s.PlayOneShot(Half());
  s.PlayOneShot(Half());
  s.PlayOneShot(Long());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotsPlaying(), 3u);
  s.clip = Long();
  s.Play();
  EXPECT_EQ(Audio::Backend().PlayingCount(), 4u);
  SetClock(1.0);  // the two short ones are over
  EXPECT_EQ(s.oneShotsPlaying(), 1u);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();  // stops one-shots too
  EXPECT_EQ(s.oneShotsPlaying(), 0u);
  EXPECT_EQ(Audio::Backend().PlayingCount(), 0u);
  s.PlayOneShot(nullptr);
  EXPECT_EQ(s.oneShotsPlaying(), 0u);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachPlayingSoundsAtTheNextUpdate) {
  AudioSource& s = NewSource();
  s.clip = Long();
  s.loop = true;
  s.volume = 0.5f;
  s.Play();
  s.PlayOneShot(Long(), 0.5f);
  auto& b = Audio::Backend();
  ASSERT_EQ(b.PlayingCount(), 2u);
  // Find the voices through the backend: main at 0.5, one-shot at 0.25.
  std::vector<float> seen;
  for (engine::VoiceId id : b.Playing()) seen.push_back(b.Volume(id));
  // Sorted so that the comparison does not depend on the order in which the backend lists its
  // voices.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));

  // A fade of the kind the game's music change makes: the field changes, Update applies it.
  s.volume = 0.2f;
  Frame();
  seen.clear();
  for (engine::VoiceId id : b.Playing()) seen.push_back(b.Volume(id));
  std::sort(seen.begin(), seen.end());
  // The one-shot keeps its own scale of 0.5 and follows the source: 0.2 * 0.5 = 0.1. Halving a
  // float is exact here, so plain equality works.
  EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.2f}));

  s.mute = true;
  Frame();
  for (engine::VoiceId id : b.Playing()) EXPECT_EQ(b.Volume(id), 0.f);
  EXPECT_TRUE(s.isPlaying());  // muted is still playing
}

TEST_F(AudioSourceTest, ZeroVolumeOneShotStillPlaysSilently) {
  AudioSource& s = NewSource();
  s.SetVolume(0.f);  // effects switched off
  s.PlayOneShot(Half());
  EXPECT_EQ(s.oneShotsPlaying(), 1u);
  // The silent one-shot must still hold a voice, or raising the volume later would have nothing to
  // make audible.
  EXPECT_EQ(Audio::Backend().Volume(Audio::Backend().Playing().at(0)), 0.f);
  // Unlike a write to the volume field, SetVolume reaches the playing voice at once, with no Frame
  // in between.
  s.SetVolume(1.f);
  auto voices = Audio::Backend().Playing();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(Audio::Backend().Volume(voices[0]), 1.f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenATemplateIsBuilt) {
  // Inside a build, waking waits for EndBuild, so the clip and flags set in between are in place
  // when the source decides whether to play. That is why no Frame is needed before the check.
  World::Get().BeginBuild();
  GameObject& go = GameObject::Create("Bgm");
  auto& s = go.AddComponent<AudioSource>();
  s.clip = Long();
  s.loop = true;
  World::Get().EndBuild();
  EXPECT_TRUE(s.isPlaying());

  World::Get().BeginBuild();
  GameObject& quiet = GameObject::Create("Quiet");
  auto& q = quiet.AddComponent<AudioSource>();
  q.clip = Long();
  q.playOnAwake = false;
  World::Get().EndBuild();
  EXPECT_FALSE(q.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
  GameObject& go = GameObject::Create("Speaker");
  auto& s = go.AddComponent<AudioSource>();
  s.playOnAwake = false;
  s.clip = Long();
  s.Play();
  s.PlayOneShot(Long());
  go.SetActive(false);
  EXPECT_EQ(Audio::Backend().PlayingCount(), 0u);

  go.SetActive(true);
  s.Play();
  s.PlayOneShot(Long());
  EXPECT_EQ(Audio::Backend().PlayingCount(), 2u);
  engine::Destroy(go);
  // Destroy only marks the object; the flush that normally ends a frame removes it here without
  // running the other phases.
  World::Get().FlushDestroyed();
  EXPECT_EQ(Audio::Backend().PlayingCount(), 0u);
}

}  // namespace
