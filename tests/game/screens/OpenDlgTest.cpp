// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/boot/MenuAutoPlayer.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "game/screens/ItemGetPop.h"
#include "game/screens/LvSlot.h"
#include "game/screens/OpenDlg.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::PlayerPrefs;
using namespace game;

namespace {

// The home scene as the player reaches it: boot's data in place, then scene 1 built and started.
class HomeScreen : public boottest::SceneTest {
 protected:
  // Preferences a test needs must be set before this call, so that the scene is built from them. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void OpenHome() {
    Boot();
    engine::SceneManager::LoadNow(1);
    Frames(60);  // past the fade-in, whose black layer takes the taps meanwhile
    dlg = engine::FindObjectOfType<OpenDlg>();
    ASSERT_NE(dlg, nullptr);
    slots = engine::FindObjectsOfType<LvSlot>();
    ASSERT_EQ(slots.size(), 3u);
    fader = SceneFadeInOut::Find();
    ASSERT_NE(fader, nullptr);
  }
  // Insists that the tap lands, on a locked slot too, so a test expecting no reaction cannot pass
  // on a missed tap.
  void Press(LvSlot& slot) { ASSERT_TRUE(Tap(slot.btn->gameObject())); }
  // Writes the record straight into the container. With n = 0 there is still a record, which is a
  // different case from having none.
  static void GiveRepairTools(int n) {
    ItemDataSave r;
    r.Id = "Resurrection";
    r.Num = n;
    ItemDataContainer::Instance().dataSavesDic.Set("Resurrection", r);
  }
  static std::vector<GameObject*> PopChildren() {
    std::vector<GameObject*> out;
    for (engine::Transform* t : Required("Canvas/Pop").transform.children()) out.push_back(&t->gameObject());
    return out;
  }
  // Searches afresh on each call, so the result follows the prompt as it opens and closes; null
  // means none is up.
  static ItemGetPop* Prompt() { return engine::FindObjectOfType<ItemGetPop>(); }
  // True from the moment a launch is requested, before scene 2 loads. It reads the fader found by
  // OpenHome, so it must not be called earlier.
  bool Launched() const { return !fader->sceneStarting && fader->targetScene == 2; }

  // These three are filled by OpenHome and point at objects that belong to the scene.
  OpenDlg* dlg = nullptr;
  std::vector<LvSlot*> slots;
  SceneFadeInOut* fader = nullptr;
};

// The other tests use a slot's index as its difficulty, so this order is something they all lean
// on.
TEST_F(HomeScreen, SlotsShowTheirDifficultyInOrder) {
  OpenHome();
  const char* titles[] = {"教学", "普通", "困难"};
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(slots[d]->difficulty, d);
    EXPECT_EQ(slots[d]->text->text, titles[d]);
    ASSERT_TRUE(slots[d]->lvBg->sprite);
    // Pictures are numbered from 1 and difficulties from 0: difficulty 0 expects lv1, difficulty 2
    // expects lv3.
    EXPECT_EQ(slots[d]->lvBg->sprite->path, "Art/UI/Opendlg/lv" + std::to_string(d + 1));
    EXPECT_EQ(slots[d]->transform().parent(), &dlg->content->transform);
  }
}

// One saved DiffMax and, by difficulty, whether the slot can be pressed. A slot is open when its
// difficulty is at most DiffMax: with 1, slots 0 and 1 are open and 2 is locked.
struct LockCase {
  int diffMax;
  bool pressable[3];
};

class HomeLocks : public HomeScreen, public ::testing::WithParamInterface<LockCase> {};

TEST_P(HomeLocks, OnlyUnlockedDifficultiesArePressable) {
  PlayerPrefs::SetInt(PrefKeys::DiffMax, GetParam().diffMax);
  OpenHome();
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    engine::Button& b = *slots[d]->btn;
    EXPECT_EQ(b.interactable, GetParam().pressable[d]);
    auto* img = b.gameObject().GetComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    // Despite its name, unlockSprite is the picture a slot wears while it is locked; an open slot
    // must show another one.
    if (GetParam().pressable[d]) {
      EXPECT_NE(img->sprite, slots[d]->unlockSprite);
    } else {
      EXPECT_EQ(img->sprite, slots[d]->unlockSprite);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DiffMax, HomeLocks,
                         ::testing::Values(LockCase{0, {true, false, false}},
                                           LockCase{1, {true, true, false}},
                                           LockCase{2, {true, true, true}}));

TEST_F(HomeScreen, ALockedSlotIgnoresPresses) {
  OpenHome();  // DiffMax 0
  // With tools in stock an open slot would launch without asking, so seeing neither a launch nor a
  // prompt means that the lock stopped the press.
  GiveRepairTools(3);
  Press(*slots[2]);
  Frame();
  EXPECT_FALSE(Launched());
  EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(HomeScreen, TappingTheSlotPictureActsAsItsButton) {
  OpenHome();  // DiffMax 0: the tutorial is open, the hard slot locked
  // The locked slot has to be tried first: once the tutorial slot has launched, Launched() is true
  // and could no longer show that the locked one did nothing.
  ASSERT_TRUE(Tap(slots[2]->lvBg->gameObject()));
  Frame();
  EXPECT_FALSE(Launched());
  ASSERT_TRUE(Tap(slots[0]->lvBg->gameObject()));
  EXPECT_TRUE(Launched());
}

// The arrows reach a slot by its start button; its picture takes taps but never the focus.
TEST_F(HomeScreen, TheFocusStepsOntoASlotsStartButtonNotItsPicture) {
  OpenHome();  // DiffMax 0: the tutorial is open
  std::vector<GameObject*> candidates = engine::FocusNavigator::Candidates();
  auto has = [&](GameObject& go) {
    return std::find(candidates.begin(), candidates.end(), &go) != candidates.end();
  };
  // Pictures are ruled out for all three slots, but a start button is required only of the
  // tutorial slot, the one that is open at DiffMax 0.
  for (LvSlot* slot : slots) EXPECT_FALSE(has(slot->lvBg->gameObject())) << slot->difficulty;
  EXPECT_TRUE(has(slots[0]->btn->gameObject()));
}

TEST_F(HomeScreen, TheTutorialLaunchesAtOnceWithItsOwnLevels) {
  OpenHome();
  // The capture has to exist before the press, because the expected line is logged while the press
  // is handled.
  engine::Debug::Capture log;
  Press(*slots[0]);
  EXPECT_TRUE(Launched());
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_TRUE(log.Contains("0aaaa"));
  GameBaseModel& m = GameBaseModel::Instance();
  EXPECT_EQ(m.currentDiff, 0);
  // Exactly the table's rows of difficulty 0, in table order.
  std::vector<std::string> expected;
  // Walks the table in its own order and compares vectors, so a wrong order fails as well as a
  // missing or extra row.
  for (const auto& e : GameLvDataManager::Instance().GameLvDataDic)
    if (e.second.Difficult == 0) expected.push_back(e.first);
  // Without this, a table with no rows of difficulty 0 would let two empty lists compare equal.
  ASSERT_FALSE(expected.empty());
  std::vector<std::string> got;
  for (const auto& e : m.currentDiffDic) got.push_back(e.first);
  EXPECT_EQ(got, expected);
}

TEST_F(HomeScreen, NormalWithoutARepairToolAsksFirstAndStartsAnyway) {
  PlayerPrefs::SetInt(PrefKeys::DiffMax, 2);
  OpenHome();
  Press(*slots[1]);
  ASSERT_NE(Prompt(), nullptr);
  EXPECT_FALSE(Launched());
  EXPECT_EQ(Prompt()->text->text, "修复工具不足，是否前往获取？");
  // The prompt keeps the slot that raised it, and the launch from the prompt must then come out
  // with that slot's difficulty, 1.
  EXPECT_EQ(Prompt()->slot(), slots[1]);
  EXPECT_EQ(Prompt()->transform().parent(), &Required("Canvas/Pop").transform);
  Frame();  // the prompt's Start wires its buttons
  EXPECT_EQ(Prompt()->text->text, "修复工具不足，是否前往获取？") << "its label's own row took its place";

  ASSERT_TRUE(Tap(Prompt()->start->gameObject()));
  EXPECT_TRUE(Launched());
  EXPECT_EQ(GameBaseModel::Instance().currentDiff, 1);
  for (const auto& e : GameBaseModel::Instance().currentDiffDic) EXPECT_EQ(e.second.Difficult, 1);
  // Keeps the loop above from passing simply because there was nothing to loop over.
  EXPECT_FALSE(GameBaseModel::Instance().currentDiffDic.empty());
  Frame();
  EXPECT_NE(Prompt(), nullptr);  // left for the scene change to remove
  EXPECT_EQ(ItemDataContainer::Instance().dataSavesDic.Find("Resurrection"), nullptr);  // nothing spent
}

// A stock of repair tools and whether pressing the slot raises the prompt. Difficulties 1 and 2
// ask when the count is zero or there is no record; one tool is enough to stop the question, and
// the tutorial does not ask even without a record.
struct ToolCase {
  const char* name;
  int difficulty;
  int tools;  // -1: no record at all
  bool asks;
};

class HomeRepairTools : public HomeScreen, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(HomeRepairTools, TheCheckCountsOnlyToolsInStock) {
  PlayerPrefs::SetInt(PrefKeys::DiffMax, 2);
  OpenHome();
  // A value of -1 skips the write, so the container holds no record at all, while 0 stores a
  // record with nothing in stock.
  if (GetParam().tools >= 0) GiveRepairTools(GetParam().tools);
  Press(*slots[GetParam().difficulty]);
  // The two outcomes exclude each other: a press either asks or launches, so both are checked
  // against the one flag.
  EXPECT_EQ(Prompt() != nullptr, GetParam().asks);
  EXPECT_EQ(Launched(), !GetParam().asks);
}

// The name of each case becomes part of the test's name, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, HomeRepairTools,
                         ::testing::Values(ToolCase{"HardNoRecord", 2, -1, true},
                                           ToolCase{"NormalZero", 1, 0, true},
                                           ToolCase{"NormalOne", 1, 1, false},
                                           ToolCase{"HardTwo", 2, 2, false},
                                           ToolCase{"TutorialNoRecord", 0, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeScreen, ThePromptClosesOrSendsToTheShop) {
  PlayerPrefs::SetInt(PrefKeys::DiffMax, 1);
  OpenHome();
  Press(*slots[1]);
  // The prompt wires its buttons in its Start, so a frame has to pass before one of them is
  // tapped. The frame after the tap lets the prompt go away.
  Frame();
  ASSERT_NE(Prompt(), nullptr);
  ASSERT_TRUE(Tap(Prompt()->close->gameObject()));
  Frame();
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_FALSE(Launched());

  // Pressing the same slot again also shows that closing the prompt left it usable.
  Press(*slots[1]);
  Frame();
  ASSERT_NE(Prompt(), nullptr);
  engine::Debug::Capture log;
  ASSERT_TRUE(Tap(Prompt()->get->gameObject()));
  Frame();
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_FALSE(Launched());
  bool shopShown = engine::GameObject::Find("Canvas/Pop/ShopPop(Clone)") != nullptr;
  // Passes with or without a registered shop template: with one, the window must be on the canvas;
  // without one, the logged complaint shows that the shop was asked for.
  if (engine::Prefabs::Has("Prefabs/Pop/ShopPop")) {
    EXPECT_TRUE(shopShown);
  } else {
    EXPECT_TRUE(log.Contains("missing template Prefabs/Pop/ShopPop"));
  }
}

TEST_F(HomeScreen, CoinsFollowEveryChangeWhileThePanelLives) {
  PlayerPrefs::SetInt(PrefKeys::PlayerCoin, 75);
  OpenHome();
  EXPECT_EQ(dlg->coinText->text, "75");
  GameBaseModel& m = GameBaseModel::Instance();
  // Counted while the panel is alive, so exactly one fewer after its destruction means that the
  // panel took its own listener off. A listener left behind would be called by the last SetCion
  // with its label gone.
  size_t listeners = m.CoinEvent.ListenerCount();
  m.SetCion(1234);
  EXPECT_EQ(dlg->coinText->text, "1234");
  engine::Destroy(dlg->gameObject());
  Frame();
  EXPECT_EQ(m.CoinEvent.ListenerCount(), listeners - 1);
  m.SetCion(5);  // no label left to write to
}

// A button's name under Canvas/OpenDlg and the template it opens. The last part of the path also
// gives the window's name: Prefabs/Pop/ShopPop appears as ShopPop(Clone).
struct ButtonCase {
  const char* button;
  const char* templatePath;
};

class HomeButtons : public HomeScreen, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HomeButtons, EachOpensItsPopUpOnTheHomeCanvas) {
  // For the Hanging case, whose button is hidden while IsHangOpen is 0; the other buttons merely
  // share the setup.
  PlayerPrefs::SetInt(PrefKeys::IsHangOpen, 1);
  PlayerPrefs::SetString(PrefKeys::HungTime, "2024/1/5 12:00:00");
  OpenHome();
  engine::Debug::Capture log;
  ASSERT_TRUE(Tap(Required(std::string("Canvas/OpenDlg/") + GetParam().button)));
  std::string path = GetParam().templatePath;
  std::string clone = path.substr(path.rfind('/') + 1) + "(Clone)";
  if (engine::Prefabs::Has(path)) {
    EXPECT_NE(engine::GameObject::Find("Canvas/Pop/" + clone), nullptr);
  } else {
    EXPECT_TRUE(log.Contains("missing template " + path)) << path;
  }
}

// Escape (Android's back key) closes each of them, as their close buttons do.
TEST_P(HomeButtons, EachClosesWithTheBackKey) {
  PlayerPrefs::SetInt(PrefKeys::IsHangOpen, 1);
  PlayerPrefs::SetString(PrefKeys::HungTime, "2024/1/5 12:00:00");
  OpenHome();
  ASSERT_TRUE(Tap(Required(std::string("Canvas/OpenDlg/") + GetParam().button)));
  std::string path = GetParam().templatePath;
  const std::string window = "Canvas/Pop/" + path.substr(path.rfind('/') + 1) + "(Clone)";
  Frames(1);
  // There is no way round a missing template here, unlike in the opening test: if the window had
  // never opened, finding it gone after Escape would prove nothing.
  ASSERT_NE(engine::GameObject::Find(window), nullptr);
  PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(engine::GameObject::Find(window), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Canvas/Pop/QuitPop(Clone)"), nullptr) << "the key was the window's";
}

INSTANTIATE_TEST_SUITE_P(Buttons, HomeButtons,
                         ::testing::Values(ButtonCase{"Shop", "Prefabs/Pop/ShopPop"},
                                           ButtonCase{"Set", "Prefabs/Pop/SetPop"},
                                           ButtonCase{"Skill", "Prefabs/Pop/SkillPop"},
                                           ButtonCase{"Skin", "Prefabs/Pop/SkinPop"},
                                           ButtonCase{"Hanging", "Prefabs/Pop/HangPop"},
                                           ButtonCase{"Equip", "Prefabs/Pop/EquipPop"},
                                           ButtonCase{"SevenDay", "Prefabs/Pop/SevenDayPop"}),
                         [](const auto& info) { return std::string(info.param.button); });

// How long ago the idle time was saved and what the home screen then shows. The button depends on
// isHangOpen alone; the red point also needs the elapsed hours to be in range.
struct HangCase {
  const char* name;
  int isHangOpen;
  int minutesAgo;
  bool buttonShown;
  bool pointShown;
};

class HomeIdleButton : public HomeScreen, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HomeIdleButton, ShowsWhenOpenWithTheRedPointInItsHours) {
  const HangCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::IsHangOpen, c.isHangOpen);
  // Counts back from the fixture's own clock, so the cases do not depend on the time of day they
  // run at. For SevenFiftyNine that is 479 minutes, or 28740 seconds, one minute short of the 8
  // hours that bring the red point.
  PlayerPrefs::SetString(PrefKeys::HungTime, now.AddSeconds(-60LL * c.minutesAgo).ToString());
  OpenHome();
  EXPECT_EQ(dlg->hanging->gameObject().activeSelf(), c.buttonShown);
  EXPECT_EQ(dlg->transform().Find("HangPoint")->gameObject().activeSelf(), c.pointShown);
}

// Whole days drop out of the elapsed time: 25 hours leave 1 and show no point, 32 leave 8 and show
// it again. Closed uses 9 hours, which would qualify, to show that a closed feature hides the
// point as well.
INSTANTIATE_TEST_SUITE_P(Cases, HomeIdleButton,
                         ::testing::Values(HangCase{"Closed", 0, 9 * 60, false, false},
                                           HangCase{"SevenFiftyNine", 1, 7 * 60 + 59, true, false},
                                           HangCase{"Eight", 1, 8 * 60, true, true},
                                           HangCase{"TwentyFive", 1, 25 * 60, true, false},
                                           HangCase{"ThirtyTwo", 1, 32 * 60, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dot shows when the hours left after whole days reach 8. One second short of 24 hours leaves
// 23, so it shows; 24 hours leave 0 and hide it; 31:59:59 leaves 7, still hidden; 32 hours leave
// 8.
TEST(RedPoint, UsesTheHoursPartOfTheElapsedTime) {
  struct Case {
    int64_t seconds;
    bool shown;
  } cases[] = {
      {0, false},         {8 * 3600 - 1, false},
      {8 * 3600, true},   {24 * 3600 - 1, true},
      {24 * 3600, false}, {31 * 3600 + 3599, false},
      {32 * 3600, true},  {-10 * 3600, false},  // a clock set back: no dot
  };
  for (const Case& c : cases) EXPECT_EQ(OpenDlg::RedPointShown(c.seconds), c.shown) << c.seconds;
}

TEST(ItemGetPopText, WordsTheTwoKnownItems) {
  EXPECT_EQ(ItemGetPop::TextFor("Resurrection"), "修复工具不足，是否前往获取？");
  EXPECT_EQ(ItemGetPop::TextFor("PowerBuff"), "您没有体力药水，是否直接开始？");
  EXPECT_EQ(ItemGetPop::TextFor("Other"), "");
}

}  // namespace

namespace {

// Back on the bare home screen asks whether to quit; back again (or "cancel") closes the question;
// with a window open the key is that window's business.
TEST_F(HomeScreen, EscapeAsksWhetherToQuit) {
  OpenHome();
  auto escape = [this] { PressKey(engine::KeyCode::Escape); };
  auto open = [] { return GameObject::Find("Canvas/Pop/QuitPop(Clone)") != nullptr; };
  // Each Escape flips the question: the first opens it, the second closes it, and the third opens
  // it again so that the No button has something to close.
  escape();
  ASSERT_TRUE(open());
  escape();
  EXPECT_FALSE(open());
  escape();
  ASSERT_TRUE(open());
  ASSERT_TRUE(Tap(Required("Canvas/Pop/QuitPop(Clone)/Panel/No")));
  Frames(1);
  EXPECT_FALSE(open());

  UIManager::Instance().LoadPopOnCanvas0("EquipPop");  // any window over the home screen
  Frames(1);
  escape();
  // Only the absence of the quit question is checked here; that Escape closes the window itself is
  // covered by the HomeButtons cases.
  EXPECT_FALSE(open());
}

}  // namespace

namespace {

// The autoplay bot at home takes the hardest difficulty it has unlocked, and a slot that asks for
// a repair tool is started anyway.
class HomeBot : public HomeScreen, public ::testing::WithParamInterface<int> {};

TEST_P(HomeBot, StartsTheHighestUnlockedDifficulty) {
  PlayerPrefs::SetInt(PrefKeys::DiffMax, GetParam());
  OpenHome();
  // The bot is added after the fade-in and no repair tools are given, so at DiffMax 1 and 2 it
  // must get past the prompt, while at 0 the tutorial launches straight away.
  GameObject::Create("Bot").AddComponent<game::MenuAutoPlayer>();
  // Stops at the first launch and gives up after 300 frames, so a stuck bot fails the assertion
  // below and does not hang the run.
  for (int i = 0; i < 300 && !Launched(); ++i) Frame();
  ASSERT_TRUE(Launched());
  EXPECT_EQ(GameBaseModel::Instance().currentDiff, GetParam());
}

INSTANTIATE_TEST_SUITE_P(DiffMax, HomeBot, ::testing::Values(0, 1, 2));

}  // namespace
