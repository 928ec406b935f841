// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/localization/LocalizationImg.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::PlayerPrefs;
using namespace game;

namespace {

// Checks how the language stored in PlayerPrefs reaches labels, pictures and the home screen, and
// how the manager sets and saves it. SetUp reads the language rows afresh, because
// LanguageDataManager is shared by the whole process and rows loaded by another test would
// otherwise remain. Label only prepares a text under an id; the lookup comes with the next frame,
// so a test stores the language, makes the label, runs a frame and then reads the result.
class Localization : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    LanguageDataManager::Instance().Clear();
    LanguageDataManager::Instance().LoadJson();
  }
  static engine::Text& Label(const std::string& id) {
    GameObject& go = GameObject::Create("Label");
    engine::Text& t = go.AddComponent<engine::Text>();
    t.text = "template";
    content::ui::Localize(t, id);
    return t;
  }
};

// The early label is made before the manager, so it looks up its row while no language is stored;
// the manager then stores "chinese", which the late label finds.
TEST_F(Localization, ALabelStartedBeforeTheDefaultSeesNothingLaterOnesSeeChinese) {
  engine::Text& early = Label("Home_Shop");
  GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  Frame();
  EXPECT_EQ(early.text, LocalizationText::kNotFound);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "chinese");
  engine::Text& late = Label("Home_Shop");
  Frame();
  EXPECT_EQ(late.text, "商店");
}

TEST_F(Localization, TextsFollowTheStoredLanguageAndReportWhatIsMissing) {
  GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  struct Case {
    const char* language;
    const char* id;
    const char* shown;
  } cases[] = {
      {"english", "Home_Shop", "Shop"},
      {"chinese", "Lv_Hard", "困难"},
      {"english", "No_Such_Row", LocalizationText::kNotFound},
      {"french", "Home_Shop", LocalizationText::kNotFound},
  };
  // Each case makes a new label, since the lookup comes when a label starts. In the first case the
  // manager starts in the same frame, and "Shop" shows that its default leaves a stored "english"
  // alone. "french" is not found although the row Home_Shop exists.
  for (const Case& c : cases) {
    PlayerPrefs::SetString(PrefKeys::Language, c.language);
    engine::Text& t = Label(c.id);
    Frame();
    EXPECT_EQ(t.text, c.shown) << c.language << " " << c.id;
  }
}

TEST_F(Localization, ChoosingTheActiveLanguageDoesNothingAnotherSavesAndReloadsHome) {
  auto& m = GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  // This frame stores the default "chinese", so the first call below names the language already
  // active.
  Frame();
  m.SetLanguageState("chinese");
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  m.SetLanguageState("english");
  EXPECT_TRUE(engine::SceneManager::HasPendingLoad());
  PlayerPrefs::Load();  // saved, not only set
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "english");
  EXPECT_EQ(m.LanguageState(), "english");
}

TEST_F(Localization, PicturesTakeTheLanguagesSpriteOrKeepTheirOwn) {
  GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  auto zh = engine::Resources::Load<engine::Sprite>("Art/UI/Opendlg/lv1");
  auto en = engine::Resources::Load<engine::Sprite>("Art/UI/Opendlg/lv2");
  auto own = engine::Resources::Load<engine::Sprite>("Art/UI/Opendlg/lv3");
  ASSERT_TRUE(zh && en && own);
  struct Case {
    const char* language;
    std::shared_ptr<engine::Sprite> expected;
  } cases[] = {{"chinese", zh}, {"english", en}, {"klingon", own}};
  for (const Case& c : cases) {
    PlayerPrefs::SetString(PrefKeys::Language, c.language);
    GameObject& go = GameObject::Create("Picture");
    auto& img = go.AddComponent<engine::Image>();
    // Set before the frame, so the "klingon" case has a sprite of its own to keep.
    img.sprite = own;
    auto& loc = go.AddComponent<LocalizationImg>();
    loc.Img = img;
    // The order matters: Chinese first, English second.
    loc.spriteList = {zh, en};
    Frame();
    EXPECT_EQ(img.sprite, c.expected) << c.language;
    EXPECT_EQ(loc.language, c.language);
  }
}

TEST_F(Localization, ASecondManagerInTheSceneGoesAway) {
  auto& first = GameObject::Create("A").AddComponent<LocalizationManager>();
  GameObject::Create("B").AddComponent<LocalizationManager>();
  Frame();
  // The manager made first keeps the registration; the second is gone within the same frame.
  EXPECT_EQ(LocalizationManager::Registered(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<LocalizationManager>().size(), 1u);
}

TEST_F(Localization, TheHomeScreenInEnglish) {
  // Stored before Boot and the scene load, so the home screen's labels start with English already
  // chosen.
  PlayerPrefs::SetString(PrefKeys::Language, "english");
  Boot();
  engine::SceneManager::LoadNow(1);
  Frame();
  const char* expected[][2] = {
      {"Shop", "Shop"}, {"Skill", "Skills"}, {"Equip", "Gear"}, {"Skin", "Skins"}, {"SevenDay", "Sign-in"}};
  for (auto& e : expected) {
    auto* t = Required(std::string("Canvas/OpenDlg/") + e[0] + "/Caption").GetComponent<engine::Text>();
    EXPECT_EQ(t->text, e[1]);
  }
}

}  // namespace
