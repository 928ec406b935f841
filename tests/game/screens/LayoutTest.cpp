// SPDX-License-Identifier: MIT
// Every screen laid out at 4:3, 16:9, 19.5:9 and 21:9: no control or label leaves the screen, no
// two controls (or a control and a decoration) overlap, and the battle's banners never cover its
// hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/battle_ui/HudManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "game/screens/LvSlot.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::Rect;

namespace {

std::string PathOf(const engine::Transform& t) {
  const engine::Transform* p = t.parent();
  return p ? PathOf(*p) + "/" + t.gameObject().name : t.gameObject().name;
}

bool Clipped(const engine::Transform& t) {
  for (const engine::Transform* p = &t; p; p = p->parent())
    if (p->gameObject().GetComponent<engine::RectMask2D>()) return true;
  return false;
}

bool IsAncestor(const engine::Transform& a, const engine::Transform& b) {
  for (const engine::Transform* p = b.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

// A level slot's picture starts its battle as its round button does: one control, drawn as two.
bool OneControl(const engine::Transform& a, const engine::Transform& b) {
  const engine::Transform* pa = a.parent();
  return pa && pa == b.parent() && pa->gameObject().GetComponent<game::LvSlot>();
}

Rect RectOf(GameObject& go) {
  auto* rt = go.GetComponent<engine::RectTransform>();
  return rt ? rt->WorldRect() : Rect{};
}

// What a player must be able to see and reach, and what covers it.
std::vector<std::string> LayoutProblems() {
  engine::UISystem::Layout();
  const Rect screen = engine::Screen::canvasRect();
  const float slack = 1;
  auto inside = [&](const Rect& r) {
    return r.x >= screen.x - slack && r.y >= screen.y - slack && r.x + r.width <= screen.width + slack &&
           r.y + r.height <= screen.height + slack;
  };
  std::vector<std::string> out;
  std::vector<GameObject*> solid;  // controls and decorations
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
    if (!b->isActiveAndEnabled() || Clipped(b->transform())) continue;
    Rect r = RectOf(b->gameObject());
    // Full-screen layers (dim masks, the loading screen's tap-anywhere background) are not controls.
    if (r.width >= screen.width * 0.9f && r.height >= screen.height * 0.9f) continue;
    if (!inside(r)) out.push_back("control off screen: " + PathOf(b->transform()));
    solid.push_back(&b->gameObject());
  }
  for (engine::Image* i : engine::FindObjectsOfType<engine::Image>())
    if (i->isActiveAndEnabled() && i->gameObject().name.rfind("Deco", 0) == 0)
      solid.push_back(&i->gameObject());
  for (engine::Text* t : engine::FindObjectsOfType<engine::Text>()) {
    if (!t->isActiveAndEnabled() || t->text.empty() || Clipped(t->transform())) continue;
    if (!inside(RectOf(t->gameObject()))) out.push_back("label off screen: " + PathOf(t->transform()));
  }
  for (size_t i = 0; i < solid.size(); ++i)
    for (size_t j = i + 1; j < solid.size(); ++j) {
      engine::Transform &a = solid[i]->transform, &b = solid[j]->transform;
      if (IsAncestor(a, b) || IsAncestor(b, a) || OneControl(a, b)) continue;
      if (RectOf(*solid[i]).Overlaps(RectOf(*solid[j])))
        out.push_back("overlap: " + PathOf(a) + " and " + PathOf(b));
    }
  return out;
}

struct Aspect {
  int w, h;
};

class LayoutWalk : public boottest::SceneTest, public ::testing::WithParamInterface<Aspect> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Screen::SetOutputSize(GetParam().w, GetParam().h);
    game::GameTables::LoadAll();
  }
  void TearDown() override {
    SceneTest::TearDown();
    engine::Screen::Reset();
  }

  // What the boot sets up before the home screen.
  static void Boot() {
    game::UIManager::Instance().Init();
    game::PrefDefaults::WriteBootDefaults();
    game::SaveFiles::ReadAll();
  }
  void EnterTutorialBattle() {
    ChooseDifficulty(0);
    engine::SceneManager::LoadNow(2);
    Frames(10);
  }
};

TEST_P(LayoutWalk, LoadingHomeAndBattleFitTheScreen) {
  engine::SceneManager::LoadNow(0);
  Frames(200);  // the bar runs out and the tap label shows
  EXPECT_TRUE(LayoutProblems().empty()) << ::testing::PrintToString(LayoutProblems());

  Boot();
  engine::SceneManager::LoadNow(1);
  Frames(60);
  EXPECT_TRUE(LayoutProblems().empty()) << ::testing::PrintToString(LayoutProblems());

  // The tutorial battle shows its hints with the start banner, then the next-level banner.
  EnterTutorialBattle();
  ASSERT_EQ(ActiveBuildIndex(), 2);
  EXPECT_TRUE(LayoutProblems().empty()) << ::testing::PrintToString(LayoutProblems());
  GameObject& hud = Required("Canvas/Hud/Hud(Clone)");
  GameObject& guide = hud.transform.Find("Guide")->gameObject();
  guide.SetActive(true);
  std::vector<GameObject*> banners{&Required("Canvas/Pop/GameStartPop(Clone)/Strip"),
                                   &hud.transform.Find("NextLvInfo")->gameObject()};
  banners[1]->SetActive(true);
  engine::UISystem::Layout();
  const Rect screen = engine::Screen::canvasRect();
  for (GameObject* banner : banners) {
    Rect b = RectOf(*banner);
    EXPECT_TRUE(b.x >= 0 && b.x + b.width <= screen.width)
        << PathOf(banner->transform) << " is wider than the screen";
    for (const char* hint : {"Left", "Right"}) {
      GameObject& h = guide.transform.Find(hint)->gameObject();
      EXPECT_FALSE(b.Overlaps(RectOf(h))) << PathOf(banner->transform) << " covers the hint " << hint;
    }
    // In the top band: above the screen's middle, where the camera keeps the character, and clear
    // of the level caption, the hearts and the boss bar.
    EXPECT_GT(b.y, screen.height / 2 + 60) << PathOf(banner->transform) << " stands over the character";
    for (const char* part : {"LvBar", "HpContent", "BossHp"})
      EXPECT_FALSE(b.Overlaps(RectOf(hud.transform.Find(part)->gameObject())))
          << PathOf(banner->transform) << " covers " << part;
  }
}

// A toast in battle (a refused advert, a card re-deal) leaves the controls and the tutorial's
// hints in sight, with the controls on either side.
TEST_P(LayoutWalk, BattleToastsCoverNeitherTheControlsNorTheHints) {
  engine::SceneManager::LoadNow(0);  // the loading scene makes the kept managers
  Frames(2);
  Boot();
  for (int side : {0, 1}) {
    SCOPED_TRACE(side ? "controls swapped" : "joystick on the left");
    engine::PlayerPrefs::SetInt(game::PrefKeys::BtnPos, side);
    EnterTutorialBattle();
    ASSERT_EQ(ActiveBuildIndex(), 2);
    GameObject& hud = Required("Canvas/Hud/Hud(Clone)");
    hud.transform.Find("Guide")->gameObject().SetActive(true);
    for (const char* hint : {"Guide/Left", "Guide/Right"})
      hud.transform.Find(hint)->gameObject().SetActive(true);
    game::ToastManager::Instance().Show("金币不足");
    engine::UISystem::Layout();
    GameObject* toast = nullptr;
    for (engine::Transform* t : Required("Canvas/Pop").transform.children())
      if (t->gameObject().name == "Toast(Clone)") toast = &t->gameObject();
    ASSERT_NE(toast, nullptr);
    Rect r = RectOf(*toast);
    for (const char* part : {"InputPanel/BG", "FireBtn", "PauseBtn", "Guide/Left", "Guide/Right",
                             "NextLvInfo", "LvBar", "HpContent"}) {
      engine::Transform* p = hud.transform.Find(part);
      ASSERT_NE(p, nullptr) << part;
      EXPECT_FALSE(r.Overlaps(RectOf(p->gameObject()))) << "the toast covers " << part;
    }
  }
}

// However many hearts a battle gives (cards add them one by one), they stay on screen and clear
// of the level caption.
TEST_P(LayoutWalk, HeartsStayClearOfTheLevelCaption) {
  engine::SceneManager::LoadNow(0);
  Frames(2);
  Boot();
  EnterTutorialBattle();
  ASSERT_EQ(ActiveBuildIndex(), 2);
  auto* hud = engine::FindObjectOfType<game::HudManager>();
  ASSERT_NE(hud, nullptr);
  GameObject& hearts = Required("Canvas/Hud/Hud(Clone)/HpContent");
  const Rect caption = RectOf(Required("Canvas/Hud/Hud(Clone)/LvBar"));
  for (int more : {0, 2, 4, 10}) {
    SCOPED_TRACE(more);
    hud->HpChangeShow(more);
    engine::UISystem::Layout();
    int n = 0;
    for (engine::Transform* t : hearts.transform.children()) {
      const Rect h = RectOf(t->gameObject());
      ++n;
      EXPECT_GE(h.x, 0);
      EXPECT_FALSE(h.Overlaps(caption)) << "heart " << n << " runs under the level caption";
    }
    EXPECT_GE(n, 2 + more);
  }
}

// A toast at home ("金币不足" from a skill, a skin, a piece of gear; an advert cooling down in the
// shop) covers no button of the window that raised it.
TEST_P(LayoutWalk, HomeToastsCoverNoButtonOfAHomeWindow) {
  engine::SceneManager::LoadNow(0);
  Frames(2);
  Boot();
  engine::PlayerPrefs::SetInt(game::PrefKeys::IsHangOpen, 1);  // the idle reward's button shows
  engine::SceneManager::LoadNow(1);
  Frames(30);
  const Rect screen = engine::Screen::canvasRect();
  GameObject& pop = Required("Canvas/Pop");
  for (const char* open : {"Shop", "Skill", "Equip", "Skin", "SevenDay", "Hanging", "Set"}) {
    SCOPED_TRACE(open);
    GameObject& button = Required(std::string("Canvas/OpenDlg/") + open);
    button.GetComponent<engine::Button>()->onClick.Invoke();
    Frames(30);
    if (std::string(open) == "Skill") {  // the bubble over the first rung, with its learn button
      Required("Canvas/Pop/SkillPop(Clone)/Panel/List/Content/Skill1/Btn")
          .GetComponent<engine::Button>()
          ->onClick.Invoke();
      Frames(10);
      Required("Canvas/Pop/SkillInfoPop(Clone)/Panel/Learn");
    }
    ASSERT_GT(pop.transform.childCount(), 0) << "no window opened";
    game::ToastManager::Instance().Show("金币不足");
    engine::UISystem::Layout();
    GameObject* toast = nullptr;
    for (engine::Transform* t : pop.transform.children())
      if (t->gameObject().name == "Toast(Clone)") toast = &t->gameObject();
    ASSERT_NE(toast, nullptr);
    const Rect r = RectOf(*toast);
    EXPECT_TRUE(r.y >= 0 && r.x >= 0 && r.x + r.width <= screen.width) << "the toast leaves the screen";
    int buttons = 0;
    for (engine::Button* b : pop.GetComponentsInChildren<engine::Button>()) {
      Rect br = RectOf(b->gameObject());
      if (br.width >= screen.width) continue;  // a dim layer that closes the window
      // What a scrolling list's mask lets show of it.
      for (engine::Transform* p = b->transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<engine::RectMask2D>()) {
          const Rect m = RectOf(p->gameObject());
          const float x0 = std::max(br.x, m.x), y0 = std::max(br.y, m.y);
          const float x1 = std::min(br.x + br.width, m.x + m.width),
                      y1 = std::min(br.y + br.height, m.y + m.height);
          br = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
      if (br.width <= 0 || br.height <= 0) continue;
      ++buttons;
      EXPECT_FALSE(r.Overlaps(br)) << "the toast covers " << PathOf(b->transform());
    }
    EXPECT_GT(buttons, 0);
    while (pop.transform.childCount() > 0) engine::DestroyImmediate(pop.transform.GetChild(0)->gameObject());
    Frames(2);
  }
}

// Every window of the game on an empty screen.
TEST_P(LayoutWalk, EveryWindowFitsTheScreen) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  for (const std::string& path : engine::Prefabs::Paths()) {
    if (path.rfind("Prefabs/Pop/", 0) != 0) continue;
    SCOPED_TRACE(path);
    GameObject& copy = engine::Instantiate(engine::Prefabs::Get(path), &canvas.transform);
    Frames(2);
    std::vector<std::string> problems = LayoutProblems();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    engine::DestroyImmediate(copy);
  }
}

// A text field's typed words and its placeholder start well inside the field: clear of its
// rounded rim and inner ring (about 30 units in), on both sides, in every template that has one.
TEST_P(LayoutWalk, TextFieldsKeepTheirWordsOffTheRim) {
  constexpr float kPadding = 40;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  int fields = 0;
  for (const std::string& path : engine::Prefabs::Paths()) {
    if (path.rfind("Prefabs/Pop/", 0) != 0 && path.rfind("Prefabs/Dlg/", 0) != 0) continue;
    GameObject& copy = engine::Instantiate(engine::Prefabs::Get(path), &canvas.transform);
    engine::UISystem::Layout();
    for (engine::InputField* f : copy.GetComponentsInChildren<engine::InputField>(true)) {
      ++fields;
      Rect well = RectOf(f->gameObject());
      for (engine::Text* t : {f->textComponent.get(), f->placeholder.get()}) {
        ASSERT_NE(t, nullptr) << PathOf(f->transform());
        Rect r = RectOf(t->gameObject());
        EXPECT_GE(r.x - well.x, kPadding) << PathOf(t->transform());
        EXPECT_GE(well.x + well.width - (r.x + r.width), kPadding) << PathOf(t->transform());
      }
    }
    engine::DestroyImmediate(copy);
  }
  EXPECT_GE(fields, 2) << "the account form's nickname and identity number";
}

INSTANTIATE_TEST_SUITE_P(Aspects, LayoutWalk,
                         ::testing::Values(Aspect{1440, 1080}, Aspect{1920, 1080}, Aspect{2340, 1080},
                                           Aspect{2520, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
