// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/screens/ItemGetPop.h"
#include "game/screens/LvSlot.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using namespace game;

namespace {

// A home canvas and a battle canvas side by side, so every show can be checked for where it goes.
class UIManagerPops : public boottest::SceneTest {
 protected:
  // The order matters. Both canvases are built under the name "Canvas", so the home one is
  // recorded by InitOpenScene while it is alone, then renamed before the battle one is built and
  // recorded by InitSimpleScene. Building both first would leave two canvases of the same name to
  // choose from.
  void SetUp() override {
    SceneTest::SetUp();
    GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
    ui = &UIManager::Instance();
    ui->Init();
    home = &Build("Canvas", false);
    ui->InitOpenScene();
    home->name = "HomeCanvas";  // out of the way of the battle's names
    battle = &Build("Canvas", true);
    ui->InitSimpleScene();
  }
  // Only the battle canvas asks for a Hud layer; Dlg and Pop exist on both.
  static GameObject& Build(const std::string& name, bool hud) {
    GameObject& c = content::ui::RootCanvas(name);
    if (hud) content::ui::StretchNode("Hud", c.transform);
    content::ui::StretchNode("Dlg", c.transform);
    content::ui::StretchNode("Pop", c.transform);
    return c;
  }
  // Counts direct children only, so a window is one however many nodes it holds.
  static size_t Count(GameObject& layer) { return layer.transform.children().size(); }
  // The layer must exist, because the result of Find is dereferenced at once; asking the home
  // canvas for "Hud" would break this.
  static GameObject& Layer(GameObject& canvas, const char* name) {
    return canvas.transform.Find(name)->gameObject();
  }

  UIManager* ui = nullptr;
  GameObject* home = nullptr;
  GameObject* battle = nullptr;
};

TEST_F(UIManagerPops, FindsEachScenesCanvases) {
  EXPECT_EQ(ui->canvasPop0(), &Layer(*home, "Pop"));
  EXPECT_EQ(ui->canvasDlg0(), &Layer(*home, "Dlg"));
  EXPECT_EQ(ui->canvasPop(), &Layer(*battle, "Pop"));
  EXPECT_EQ(ui->canvasDlg(), &Layer(*battle, "Dlg"));
  EXPECT_EQ(ui->canvasHud(), &Layer(*battle, "Hud"));
  // After the next frame the battle pointer is stale, so only the home canvas is used from here
  // on.
  engine::Destroy(*battle);
  Frame();
  EXPECT_EQ(ui->canvasPop(), nullptr);  // gone with its scene, kept for the next one to refresh
  EXPECT_EQ(ui->canvasPop0(), &Layer(*home, "Pop"));
}

// A missing template is a warning when something in the game opens its window, and a note at
// debug level when nothing does (windows the game keeps a show operation for but never shows).
TEST_F(UIManagerPops, InitReportsEveryTemplateThatIsNotThere) {
  engine::Debug::Capture log;
  // SetUp already ran Init before the capture began, so it runs again here to get its messages
  // into the log.
  ui->Init();
  // Each row has three possible outcomes: a registered template gives neither message, a missing
  // one that the game opens gives only the warning, and a missing one it never opens gives only
  // the note.
  for (const WindowRow& row : UIManager::kWindows) {
    const std::string path(row.path);
    const bool missing = !engine::Prefabs::Has(path);
    EXPECT_EQ(log.Contains("[W] UIManager: missing template " + path), missing && row.openedByGame) << path;
    EXPECT_EQ(log.Contains("[I] UIManager: no template " + path), missing && !row.openedByGame) << path;
  }
  // These two pin the table's order at index 0 and index 28, so inserting or moving a row between
  // them shows up here.
  EXPECT_EQ(UIManager::kWindows[0].path, "Prefabs/Pop/LosePop");
  EXPECT_EQ(UIManager::kWindows[28].path, "Prefabs/Pop/SevenDayPop");
}

// One show operation and where its window should land: path is the template, onHome picks the
// canvas and layer the child of it. The name becomes the end of the test's name.
struct ShowCase {
  const char* name;
  std::function<void(UIManager&)> show;
  const char* path;
  bool onHome;
  const char* layer;
};

class UIManagerShows : public UIManagerPops, public ::testing::WithParamInterface<ShowCase> {};

// Each show copies its template as the last child of its own canvas, or, while the template is
// not registered, says so and shows nothing.
TEST_P(UIManagerShows, GoesToItsCanvasOrReportsTheMissingTemplate) {
  const ShowCase& c = GetParam();
  GameObject& target = Layer(c.onHome ? *home : *battle, c.layer);
  // The opposite canvas is watched at its Pop layer, even when the target layer is Dlg or Hud, to
  // catch a window sent to the wrong scene.
  GameObject& other = Layer(c.onHome ? *battle : *home, "Pop");
  size_t before = Count(target), otherBefore = Count(other);
  engine::Debug::Capture log;
  c.show(*ui);
  EXPECT_EQ(Count(other), otherBefore);
  // Keeps what follows the last slash: "Prefabs/Dlg/LevelSelectPanel" gives "LevelSelectPanel", so
  // the copy must be called "LevelSelectPanel(Clone)".
  std::string base = std::string(c.path).substr(std::string(c.path).rfind('/') + 1);
  if (engine::Prefabs::Has(c.path)) {
    // Stops the test here if nothing was added, since back() on an empty list is undefined.
    ASSERT_EQ(Count(target), before + 1);
    EXPECT_EQ(target.transform.children().back()->gameObject().name, base + "(Clone)");
  } else {
    EXPECT_EQ(Count(target), before);
    EXPECT_TRUE(log.Contains(std::string("missing template ") + c.path));
  }
}

// The same template can go to either canvas depending on the call: ShopPop goes home through
// ShopPopShow but to the battle through ShopPopShow2 and LoadPop, and ChestPopShow takes 0 for
// home and 1 for battle. Names must be unique and hold only letters, digits or underscores, as
// GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Shows, UIManagerShows,
    ::testing::Values(
        ShowCase{"HangPopShow", [](UIManager& u) { u.HangPopShow(); }, "Prefabs/Pop/HangPop", true, "Pop"},
        ShowCase{"SetPopShow", [](UIManager& u) { u.SetPopShow(); }, "Prefabs/Pop/SetPop", true, "Pop"},
        ShowCase{"ShopPopShow", [](UIManager& u) { u.ShopPopShow(); }, "Prefabs/Pop/ShopPop", true, "Pop"},
        ShowCase{"ShopPopShow2", [](UIManager& u) { u.ShopPopShow2(); }, "Prefabs/Pop/ShopPop", false, "Pop"},
        ShowCase{"LoadPopShop", [](UIManager& u) { u.LoadPop("ShopPop"); }, "Prefabs/Pop/ShopPop", false,
                 "Pop"},
        ShowCase{"SkillPopShow", [](UIManager& u) { u.SkillPopShow(); }, "Prefabs/Pop/SkillPop", true, "Pop"},
        ShowCase{"SkinPopShow", [](UIManager& u) { u.SkinPopShow(); }, "Prefabs/Pop/SkinPop", true, "Pop"},
        ShowCase{"LevelSelectDlgShow", [](UIManager& u) { u.LevelSelectDlgShow(); },
                 "Prefabs/Dlg/LevelSelectPanel", true, "Dlg"},
        ShowCase{"LoadHud", [](UIManager& u) { u.LoadHud(); }, "Prefabs/Hud/Hud", false, "Hud"},
        ShowCase{"ChestHome", [](UIManager& u) { u.ChestPopShow(0); }, "Prefabs/Pop/ChestOpenPop", true,
                 "Pop"},
        ShowCase{"ChestBattle", [](UIManager& u) { u.ChestPopShow(1); }, "Prefabs/Pop/ChestOpenPop", false,
                 "Pop"},
        ShowCase{"Equip", [](UIManager& u) { u.LoadPopOnCanvas0("EquipPop"); }, "Prefabs/Pop/EquipPop", true,
                 "Pop"},
        ShowCase{"SevenDay", [](UIManager& u) { u.LoadPopOnCanvas0("SevenDayPop"); },
                 "Prefabs/Pop/SevenDayPop", true, "Pop"},
        ShowCase{"Evaluate", [](UIManager& u) { u.LoadPopOnCanvas0("EvaluatePop"); },
                 "Prefabs/Pop/EvaluatePop", true, "Pop"},
        ShowCase{"LoadPopPause", [](UIManager& u) { u.LoadPop("PausePop"); }, "Prefabs/Pop/PausePop", false,
                 "Pop"},
        ShowCase{"LoadPopWarning", [](UIManager& u) { u.LoadPop("WarningPop"); }, "Prefabs/Pop/WarningPop",
                 false, "Pop"},
        ShowCase{"LoadPopSmallInfo", [](UIManager& u) { u.LoadPop("SmallInfoPop"); },
                 "Prefabs/Pop/SmallInfoPop", false, "Pop"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIManagerPops, UnknownNamesShowNothingAndSayNothing) {
  engine::Debug::Capture log;
  // Names must match exactly, so a change of case, a trailing space or an empty name finds
  // nothing. Each loader also has its own set: EquipPop works only through LoadPopOnCanvas0,
  // PausePop only through LoadPop, and LosePop is refused here although the window table has a row
  // for it.
  for (const char* name : {"pausepop", "PausePop ", "", "EquipPop", "LosePop"}) ui->LoadPop(name);
  for (const char* name : {"ShopPop", "equippop", "PausePop"}) ui->LoadPopOnCanvas0(name);
  EXPECT_EQ(Count(Layer(*battle, "Pop")), 0u);
  EXPECT_EQ(Count(Layer(*home, "Pop")), 0u);
  // An unknown name leaves no log line at all, unlike a known name whose template is missing.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIManagerPops, TwoCallsGiveTwoCopies) {
  // The item prompt is the home screen's own template, so it is always there.
  GameObject& slotGo = content::ui::Node("Slot", home->transform, content::ui::kCenter, {}, {100, 100});
  auto& slot = slotGo.AddComponent<LvSlot>();
  // The item id chooses the prompt's text: Resurrection asks about fetching more, PowerBuff about
  // starting without one.
  ui->ItemUseGetShow("Resurrection", slot);
  ui->ItemUseGetShow("PowerBuff", slot);
  GameObject& pop = Layer(*home, "Pop");
  // The count is asserted first because the two GetChild calls below need both copies to be there.
  ASSERT_EQ(Count(pop), 2u);
  auto* first = pop.transform.GetChild(0)->gameObject().GetComponent<ItemGetPop>();
  auto* second = pop.transform.GetChild(1)->gameObject().GetComponent<ItemGetPop>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text->text, "修复工具不足，是否前往获取？");
  EXPECT_EQ(second->text->text, "您没有体力药水，是否直接开始？");
  EXPECT_EQ(first->slot(), &slot);
  EXPECT_EQ(Count(Layer(*battle, "Pop")), 0u);

  // Without the template LoadPop would only log and the count would stay 0, so this half runs only
  // when PausePop is registered.
  if (engine::Prefabs::Has("Prefabs/Pop/PausePop")) {
    ui->LoadPop("PausePop");
    ui->LoadPop("PausePop");
    EXPECT_EQ(Count(Layer(*battle, "Pop")), 2u);
  }
}

TEST_F(UIManagerPops, AShowWithoutItsCanvasIsReportedNotCrashed) {
  engine::Destroy(*home);
  Frame();
  // The slot sits on the battle canvas because the home one, where the prompt belongs, has just
  // been destroyed.
  GameObject& slotGo = content::ui::Node("Slot", battle->transform, content::ui::kCenter, {}, {100, 100});
  auto& slot = slotGo.AddComponent<LvSlot>();
  engine::Debug::Capture log;
  ui->ItemUseGetShow("Resurrection", slot);
  EXPECT_TRUE(log.Contains("no home Canvas/Pop for Prefabs/Pop/ItemGetPop"));
  // The prompt must not fall back to the battle's Pop layer when its own is gone.
  EXPECT_EQ(Count(Layer(*battle, "Pop")), 0u);
}

}  // namespace
