// SPDX-License-Identifier: MIT
// The settings window, the rating prompt and the language control, on the real home scene.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/HudManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "game/screens/EvaluatePop.h"
#include "game/screens/SetPop.h"
#include "tests/game/foundation/boot/BootTestSupport.h"
#include "tests/game/services/ScriptedAccountSdk.h"

using engine::GameObject;
using engine::PlayerPrefs;
using namespace game;

namespace {

// Taps the settings window, the rating prompt and the language control, and checks what reaches
// the audio, the stored preferences, the coins and the loaded scene. HomeWindows boots with silent
// audio and loads build index 1; Rating adds a scripted account SDK and a balance of 100 coins.
// The opening helpers run one frame before they look the window up, and the reference they return
// is good only until that window closes.
class HomeWindows : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Audio::InitSilent();
    Boot();
    engine::SceneManager::LoadNow(1);
    Frames(70);  // the fader's black has cleared and takes no taps
  }
  SetPop& OpenSettings() {
    EXPECT_TRUE(Tap(Required("Canvas/OpenDlg/Set")));
    Frame();
    auto* pop = engine::FindObjectOfType<SetPop>();
    EXPECT_NE(pop, nullptr);
    return *pop;
  }
  void Close(GameObject& pop) {
    // The frame after Destroy lets the old window go, so that the next OpenSettings finds the new
    // SetPop and not this one.
    engine::Destroy(pop);
    Frame();
  }
};

TEST_F(HomeWindows, MusicAndEffectsSwitchesActAtOnceAndShowWhatIsOn) {
  AudioManager* audio = AudioManager::Registered();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->audioBg->isPlaying());
  SetPop& set = OpenSettings();
  EXPECT_TRUE(set.audioSet->isOn());
  EXPECT_TRUE(set.audioClipSet->isOn());
  EXPECT_FALSE(set.change->isOn());

  // The two switches work differently: music stops playing, while effects have their volume set to
  // 0.
  ASSERT_TRUE(Tap(set.audioSet->gameObject()));
  EXPECT_FALSE(audio->audioBg->isPlaying());
  EXPECT_FALSE(GameBaseModel::Instance().voice);
  ASSERT_TRUE(Tap(set.audioClipSet->gameObject()));
  EXPECT_EQ(audio->audioClip->volume, 0);
  EXPECT_FALSE(GameBaseModel::Instance().sound);
  Close(set.gameObject());

  // A new window has to take its switches from the stored choices, since the one that was tapped
  // is gone.
  SetPop& again = OpenSettings();
  EXPECT_FALSE(again.audioSet->isOn());
  EXPECT_FALSE(again.audioClipSet->isOn());
  EXPECT_FALSE(audio->audioBg->isPlaying());  // showing the switches does not start the music
  ASSERT_TRUE(Tap(again.audioSet->gameObject()));
  EXPECT_TRUE(audio->audioBg->isPlaying());
  EXPECT_TRUE(GameBaseModel::Instance().voice);
}

TEST_F(HomeWindows, TheControlsSideIsStoredAndTheNextBattleHasTheFireButtonLeft) {
  SetPop& set = OpenSettings();
  ASSERT_TRUE(Tap(set.change->gameObject()));
  PlayerPrefs::Load();  // saved, not only set
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::BtnPos), 1);

  ChooseDifficulty(0);
  engine::SceneManager::LoadNow(2);
  Frames(2);
  auto* hud = engine::FindObjectOfType<HudManager>();
  ASSERT_NE(hud, nullptr);
  // Layout is run by hand so that the world rectangle read next is up to date.
  engine::UISystem::Layout();
  EXPECT_NEAR(hud->fireBtn->GetComponent<engine::RectTransform>()->WorldRect().center().x,
              HudManager::kSwappedFireX, 0.5f);
}

class Rating : public HomeWindows {
 protected:
  void SetUp() override {
    HomeWindows::SetUp();
    auto scripted = std::make_unique<accounttest::ScriptedAccountSdk>();
    // The raw pointer is taken before the move, because AccountService owns the SDK afterwards. It
    // stays valid only while that SDK is the one in place.
    sdk = scripted.get();
    AccountService::Set(std::move(scripted));
    PlayerPrefs::SetInt(PrefKeys::PlayerCoin, 100);
  }
  EvaluatePop& Open() {
    UIManager::Instance().LoadPopOnCanvas0("EvaluatePop");
    Frame();
    auto* pop = engine::FindObjectOfType<EvaluatePop>();
    EXPECT_NE(pop, nullptr);
    return *pop;
  }
  accounttest::ScriptedAccountSdk* sdk = nullptr;
};

TEST_F(Rating, RatingPaysTwoThousandOnceWhetherOrNotTheReviewPageOpens) {
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    sdk->reviewOpens = opens;
    // Each pass starts from 100 again, so both must end at 100 + 2000 = 2100, whether the page
    // opened or not.
    PlayerPrefs::SetInt(PrefKeys::PlayerCoin, 100);
    engine::Debug::Capture log;
    EvaluatePop& pop = Open();
    ASSERT_TRUE(Tap(pop.go->gameObject()));
    sdk->Settle();
    Frames(2);
    EXPECT_EQ(GameBaseModel::Instance().Cion(), 2100);
    // Rating also closes the prompt, so the second pass opens a new one.
    EXPECT_EQ(engine::FindObjectOfType<EvaluatePop>(), nullptr);
    EXPECT_EQ(log.Contains("打开游戏评论区成功"), opens);
  }
  // One request from each of the two passes, including the one whose page did not open.
  EXPECT_EQ(sdk->reviewAppIds.size(), 2u);
  EXPECT_EQ(sdk->reviewAppIds[0], engine::Settings::Get(engine::ServiceKeys::kStoreAppId));
}

TEST_F(Rating, ClosingPaysNothing) {
  EvaluatePop& pop = Open();
  ASSERT_TRUE(Tap(pop.close->gameObject()));
  Frames(2);
  EXPECT_EQ(GameBaseModel::Instance().Cion(), 100);
  // Closing must not ask for the review page either.
  EXPECT_TRUE(sdk->reviewAppIds.empty());
  EXPECT_EQ(engine::FindObjectOfType<EvaluatePop>(), nullptr);
}

TEST_F(HomeWindows, TheLanguageControlReloadsHomeInEnglishAndChoosingItAgainDoesNothing) {
  ASSERT_TRUE(Tap(Required("Canvas/OpenDlg/Language/English")));
  EXPECT_TRUE(engine::SceneManager::HasPendingLoad());
  // Long enough for the load and for the new scene's fade-in of 55 frames, after which taps get
  // through again.
  Frames(70);
  EXPECT_EQ(ActiveBuildIndex(), 1);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "english");
  // Looked up again by path, since the reload replaced the home scene's objects.
  EXPECT_EQ(Required("Canvas/OpenDlg/Shop/Caption").GetComponent<engine::Text>()->text, "Shop");
  EXPECT_EQ(Required("Canvas/OpenDlg/Levels/LvSlot(Clone)/Title/Text").GetComponent<engine::Text>()->text,
            "Tutorial");
  // The tap lands, but English is already the language, so no load may be requested.
  ASSERT_TRUE(Tap(Required("Canvas/OpenDlg/Language/English")));
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  ASSERT_TRUE(Tap(Required("Canvas/OpenDlg/Language/Chinese")));
  Frames(70);
  EXPECT_EQ(Required("Canvas/OpenDlg/Shop/Caption").GetComponent<engine::Text>()->text, "商店");
}

}  // namespace
