// SPDX-License-Identifier: MIT
// The settings window's second page on the real home scene: reached from the settings window, every
// control stored at once, keys rebound by pressing one, and the credits from their file.
#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "game/audio/AudioManager.h"
#include "game/progress/PlayerSettings.h"
#include "game/screens/PlayerSetPop.h"
#include "game/screens/SetPop.h"
#include "tests/game/foundation/DataTestSupport.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using namespace game;

namespace {

class PlayerSettingsPage : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Audio::InitSilent();
    Boot();
    engine::SceneManager::LoadNow(1);
    Frames(70);
  }
  PlayerSetPop& Open() {
    EXPECT_TRUE(Tap(Required("Canvas/OpenDlg/Set")));
    Frame();
    auto* set = engine::FindObjectOfType<SetPop>();
    EXPECT_NE(set, nullptr);
    EXPECT_TRUE(set && set->more && Tap(set->more->gameObject()));
    Frame();
    auto* page = engine::FindObjectOfType<PlayerSetPop>();
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // A row of the list chosen as a pad's A or the Return key chooses it: the focus on it (which
  // scrolls it into view), then a click.
  bool TapRow(GameObject& go) {
    engine::FocusNavigator::Select(go);
    Frame();
    engine::EventSystem::Click(go);
    return true;
  }
  static std::string Label(engine::Button& b) {
    engine::Text* t = b.GetComponentInChildren<engine::Text>();
    return t ? t->text : std::string();
  }
  // A key at its place on the keyboard, pressed for a frame.
  void PressAt(KeyCode meaning, int place) {
    Input::BeginFrame();
    Input::SetKey(meaning, place, true);
    Frame();
    Input::BeginFrame();
    Input::SetKey(meaning, place, false);
    Frame();
  }
};

TEST_F(PlayerSettingsPage, EveryControlIsStoredAtOnceAndShown) {
  PlayerSetPop& page = Open();
  PlayerSettings& s = PlayerSettings::Instance();
  EXPECT_EQ(page.musicVolume.value->text, "100%");
  ASSERT_TRUE(TapRow(page.musicVolume.minus->gameObject()));
  ASSERT_TRUE(TapRow(page.musicVolume.minus->gameObject()));
  EXPECT_EQ(s.MusicVolume(), 80);
  EXPECT_EQ(page.musicVolume.value->text, "80%");
  // A gain of its own after the players: the music player keeps the switch's volume.
  Frame();
  EXPECT_FLOAT_EQ(engine::Audio::BusGain(engine::MixStage::Bus::Music), 0.8f);
  EXPECT_FLOAT_EQ(engine::Audio::BusGain(engine::MixStage::Bus::Effects), 1.f);
  auto* audio = AudioManager::Registered();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->audioBg->volume, 1.f);
  ASSERT_TRUE(TapRow(page.effectsVolume.plus->gameObject()));
  EXPECT_EQ(s.EffectsVolume(), 100);  // already at the top
  ASSERT_TRUE(TapRow(page.joystickOpacity.plus->gameObject()));
  EXPECT_EQ(s.JoystickOpacity(), 30);
  ASSERT_TRUE(TapRow(page.joystickSize.minus->gameObject()));
  EXPECT_EQ(s.JoystickSize(), 90);
  ASSERT_TRUE(TapRow(page.textSizes[2]->gameObject()));
  EXPECT_EQ(s.TextSize(), 150);
  EXPECT_FLOAT_EQ(engine::Text::scale(), 1.5f);
  ASSERT_TRUE(TapRow(page.screenShake->gameObject()));
  ASSERT_TRUE(TapRow(page.vibration->gameObject()));
  EXPECT_FALSE(s.ScreenShake());
  EXPECT_TRUE(s.HitStop());
  EXPECT_FALSE(s.Vibration());

  // The next start reads them back.
  PlayerSettings::ResetInstance();
  PlayerSettings& again = PlayerSettings::Instance();
  EXPECT_EQ(again.MusicVolume(), 80);
  EXPECT_EQ(again.TextSize(), 150);
  EXPECT_FALSE(again.ScreenShake());
  EXPECT_FALSE(again.Vibration());
  EXPECT_EQ(again.JoystickOpacity(), 30);
}

TEST_F(PlayerSettingsPage, AKeyIsReboundByPressingItAndTheBindingsReset) {
  PlayerSetPop& page = Open();
  engine::Button& left = *page.keys[static_cast<size_t>(KeyAction::MoveLeft)];
  engine::Button& right = *page.keys[static_cast<size_t>(KeyAction::MoveRight)];
  EXPECT_EQ(Label(left), "A");
  ASSERT_TRUE(TapRow(left.gameObject()));
  EXPECT_TRUE(page.listening());
  // The key at D's place (on this layout it means D): Right held it, so the two swap.
  PressAt(KeyCode::D, Input::ScanCodeOf(KeyCode::D));
  EXPECT_FALSE(page.listening());
  EXPECT_EQ(PlayerSettings::Instance().Key(KeyAction::MoveLeft), Input::ScanCodeOf(KeyCode::D));
  EXPECT_EQ(Label(left), "D");
  EXPECT_EQ(Label(right), "A");

  // Esc while a binding waits binds Esc (and the window stays); Pause takes the old key.
  engine::Button& pause = *page.keys[static_cast<size_t>(KeyAction::Pause)];
  engine::Button& fire = *page.keys[static_cast<size_t>(KeyAction::Throw)];
  ASSERT_TRUE(TapRow(fire.gameObject()));
  PressAt(KeyCode::Escape, Input::ScanCodeOf(KeyCode::Escape));
  EXPECT_NE(engine::FindObjectOfType<PlayerSetPop>(), nullptr);
  EXPECT_EQ(Label(fire), "Esc");
  EXPECT_EQ(Label(pause), "Space");

  ASSERT_TRUE(TapRow(page.resetKeys->gameObject()));
  EXPECT_EQ(PlayerSettings::Instance().Keys(), PlayerSettings::kDefaultKeys);
  EXPECT_EQ(Label(left), "A");
  EXPECT_EQ(Label(fire), "Space");
  // With no binding waiting, Esc closes the page.
  PressAt(KeyCode::Escape, Input::ScanCodeOf(KeyCode::Escape));
  Frame();
  EXPECT_EQ(engine::FindObjectOfType<PlayerSetPop>(), nullptr);
}

TEST_F(PlayerSettingsPage, TheCreditsListEveryEntryOfTheirFile) {
  std::vector<CreditEntry> shipped = LoadCredits();
  ASSERT_FALSE(shipped.empty());
  PlayerSetPop& page = Open();
  for (const CreditEntry& c : shipped) {
    EXPECT_NE(page.credits->text.find(c.name), std::string::npos) << c.name;
    EXPECT_NE(page.credits->text.find(c.licence), std::string::npos) << c.name;
  }
}

}  // namespace

namespace {

class CreditsFile : public datatest::DataTest {};

TEST_F(CreditsFile, EntriesWithoutANameOrOfTheWrongShapeAreLeftOutAndABrokenFileGivesNone) {
  WriteFile(
      dir / "assets" / "config" / "credits.json",
      R"({"entries": [{"name": "SDL2", "licence": "Zlib", "copyright": "(C) Sam", "url": "https://libsdl.org"},
                            {"licence": "MIT"}, 7, {"name": "Font", "licence": 3}]})");
  std::vector<CreditEntry> c = LoadCredits();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].name, "SDL2");
  EXPECT_EQ(c[0].url, "https://libsdl.org");
  EXPECT_EQ(c[1].name, "Font");
  EXPECT_EQ(c[1].licence, "");
  for (const char* broken : {"{", "[]", R"({"entries": {}})"}) {
    WriteFile(dir / "assets" / "config" / "credits.json", broken);
    EXPECT_TRUE(LoadCredits().empty()) << broken;
  }
}

}  // namespace
