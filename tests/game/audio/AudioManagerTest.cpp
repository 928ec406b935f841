// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/ScenePieces.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BtnAudioPlay.h"
#include "game/progress/GameBaseModel.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::AudioClip;
using engine::GameObject;
using namespace game;

namespace {

// Each test starts with one registered manager already playing the home track at full volume. The
// manager belongs to the scene, so the fixture keeps a plain pointer to it. Clips are compared by
// pointer, which works because loading a path again yields the same clip object that the manager
// holds.
class AudioManagerTest : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Audio::InitSilent();
    GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
    content::ui::BuildAudioManager("Music/HomeBgm");
    audio = AudioManager::Registered();
    ASSERT_NE(audio, nullptr);
    home = engine::Resources::Load<AudioClip>("Music/HomeBgm");
    battle = engine::Resources::Load<AudioClip>("Music/BattleBgm");
    ASSERT_TRUE(home && battle);
    Frame();  // the manager starts its music
  }
  // Frames until the music player holds `clip` (at most 200).
  int FramesUntilClip(const std::shared_ptr<AudioClip>& clip) {
    // A result of 200 may mean that the clip never came, so a caller has to check the clip or the
    // count afterwards.
    int n = 0;
    while (audio->audioBg->clip != clip && n < 200) {
      Frame();
      ++n;
    }
    return n;
  }

  AudioManager* audio = nullptr;
  std::shared_ptr<AudioClip> home, battle;
};

TEST_F(AudioManagerTest, TheFirstManagerStaysAndStartsItsMusic) {
  EXPECT_TRUE(audio->audioBg->isPlaying());
  EXPECT_EQ(audio->audioBg->clip, home);
  // The copy asks for the other track, so the last check would notice if it had replaced the first
  // manager or changed its music.
  content::ui::BuildAudioManager("Music/BattleBgm");  // the next scene's copy
  Frame();
  EXPECT_EQ(AudioManager::Registered(), audio);
  EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(audio->audioBg->clip, home);
}

TEST_F(AudioManagerTest, AskingForThePlayingTrackDoesNothing) {
  audio->AudioBgmPlay(home);
  // A fade would show by now: one step at the call and five more would leave the volume near 0.94.
  Frames(5);
  EXPECT_FLOAT_EQ(audio->audioBg->volume, 1.0f);  // no fade either
  EXPECT_TRUE(audio->audioBg->isPlaying());
}

TEST_F(AudioManagerTest, ANewTrackFadesOutAHundredthAFrameThenStartsAtFullVolume) {
  audio->AudioBgmPlay(battle);
  EXPECT_NEAR(audio->audioBg->volume, 0.99f, 1e-4f);  // the first step runs at once
  // One step at the call and 44 in these frames make 45, and 1 - 45 * 0.01 = 0.55.
  Frames(44);
  EXPECT_NEAR(audio->audioBg->volume, 0.55f, 1e-3f);
  EXPECT_EQ(audio->audioBg->clip, home);
  int more = FramesUntilClip(battle);
  // The switch comes near a volume of 0.1, not at silence: 0.99 less 89 steps is 0.10. The frame
  // allowed on either side takes up the rounding of the repeated subtraction.
  EXPECT_GE(44 + more, 89);
  EXPECT_LE(44 + more, 91);
  EXPECT_FLOAT_EQ(audio->audioBg->volume, 1.0f);
  EXPECT_TRUE(audio->audioBg->isPlaying());
}

TEST_F(AudioManagerTest, WithMusicOffTheTrackSwitchesSilentlyAndPlaysWhenTurnedOn) {
  audio->Stop();
  EXPECT_FALSE(GameBaseModel::Instance().voice);
  audio->AudioBgmPlay(battle);
  // The frame count is dropped here because the next line checks that the clip did arrive.
  FramesUntilClip(battle);
  EXPECT_EQ(audio->audioBg->clip, battle);
  EXPECT_FALSE(audio->audioBg->isPlaying());
  audio->Play();
  EXPECT_TRUE(GameBaseModel::Instance().voice);
  EXPECT_TRUE(audio->audioBg->isPlaying());
  EXPECT_FLOAT_EQ(audio->audioBg->volume, 1.0f);
}

// Turning effects off works in two ways: the shared player still starts its sounds but at volume
// 0, while a button starts none at all.
TEST_F(AudioManagerTest, EffectsOffMutesTheSharedPlayerAndSkipsButtonClicks) {
  auto click = engine::Resources::Load<AudioClip>("Music/BtnClick");
  GameObject& go = GameObject::Create("Button");
  auto& button = go.AddComponent<engine::Button>();
  go.AddComponent<BtnAudioPlay>().clip = click;
  Frame();

  audio->StopClip();
  EXPECT_FALSE(GameBaseModel::Instance().sound);
  EXPECT_FLOAT_EQ(audio->audioClip->volume, 0.0f);
  audio->AudioClipPlay(click);  // plays, inaudibly
  EXPECT_EQ(audio->audioClip->oneShotsPlaying(), 1u);
  button.onClick.Invoke();
  // The button gets its own player only with its first audible click, so a skipped click leaves no
  // component behind.
  EXPECT_EQ(go.GetComponent<engine::AudioSource>(), nullptr);

  audio->PlayClip();
  EXPECT_TRUE(GameBaseModel::Instance().sound);
  EXPECT_FLOAT_EQ(audio->audioClip->volume, 1.0f);
  // No frame runs between the two clicks, so the first is still playing when the second starts.
  button.onClick.Invoke();
  button.onClick.Invoke();
  auto* own = go.GetComponent<engine::AudioSource>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->oneShotsPlaying(), 2u);  // clicks layer on the button's own player
  // This is still the inaudible sound from before; the button's clicks did not go through the
  // shared player.
  EXPECT_EQ(audio->audioClip->oneShotsPlaying(), 1u);
}

}  // namespace
