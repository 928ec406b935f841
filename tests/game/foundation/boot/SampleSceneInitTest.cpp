// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/BattleSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using namespace game;

namespace {

// Records what the shell handed to the parts; it adds nothing to the scene.
content::BattleSceneShell g_seen;
// Counts over the whole process, so a test compares it with the value it read before loading.
int g_runs = 0;
// Names of the probe parts in the order they ran; a test clears it before building the scene.
std::vector<std::string> g_order;

// Registers three probe parts around the real ones, so a test can see what the shell hands over
// and in which order parts run.
class BattleShell : public boottest::SceneTest {
 protected:
  static void SetUpTestSuite() {
    // The static makes registration happen once per process; a repeated run of the suite would
    // otherwise add the probes again.
    static bool once = [] {
      content::RegisterBattleScenePart(1000000, "ProbeLate",
                                       [](content::BattleSceneShell&) { g_order.push_back("late"); });
      content::RegisterBattleScenePart(-1000000, "ProbeEarly", [](content::BattleSceneShell& s) {
        // Copied, because the test reads the shell after this call has ended.
        g_seen = s;
        ++g_runs;
        g_order.push_back("early");
      });
      // Shares its order number with ProbeLate but is registered after it, so it must run last. It
      // notes its name before throwing, which proves that it was reached.
      content::RegisterBattleScenePart(1000000, "ProbeThrows", [](content::BattleSceneShell&) {
        g_order.push_back("throws");
        throw std::runtime_error("broken part");
      });
      return true;
    }();
    (void)once;
  }
};

TEST_F(BattleShell, BuildsTheCanvasesTheHookAndTheFaderThenRunsThePartsInOrder) {
  // The loading scene normally leaves the base model behind; this test goes straight to the battle
  // scene and has to supply it.
  GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
  g_order.clear();
  int runs = g_runs;
  // Capturing must begin before the load, since both the hook's line and the failure report are
  // logged while the scene is built.
  engine::Debug::Capture log;
  engine::SceneManager::LoadNow(2);
  EXPECT_EQ(ActiveBuildIndex(), 2);
  EXPECT_EQ(g_runs, runs + 1);

  // Lowest order first; equal orders keep their registration order; a throwing part is reported
  // and the build goes on.
  ASSERT_GE(g_order.size(), 3u);
  EXPECT_EQ(g_order.front(), "early");
  // Other parts may run between the probes, so only the first entry and the last two are fixed.
  EXPECT_EQ(std::vector<std::string>(g_order.end() - 2, g_order.end()),
            (std::vector<std::string>{"late", "throws"}));
  EXPECT_TRUE(log.Contains("Battle scene part ProbeThrows failed: broken part"));
  std::vector<std::string> names = content::BattleScenePartNames();
  EXPECT_EQ(names.front(), "ProbeEarly");
  EXPECT_EQ(names.back(), "ProbeThrows");

  GameObject& canvas = Required("Canvas");
  ASSERT_GE(canvas.transform.childCount(), 3);
  EXPECT_EQ(g_seen.canvas, &canvas);
  EXPECT_EQ(g_seen.hud, &Required("Canvas/Hud"));
  EXPECT_EQ(g_seen.dlg, &Required("Canvas/Dlg"));
  EXPECT_EQ(g_seen.pop, &Required("Canvas/Pop"));
  // Pop-ups draw over dialogs, dialogs over the HUD.
  EXPECT_LT(g_seen.hud->transform.GetSiblingIndex(), g_seen.dlg->transform.GetSiblingIndex());
  // A later sibling is drawn on top, so the indices must rise from Hud through Dlg to Pop.
  EXPECT_LT(g_seen.dlg->transform.GetSiblingIndex(), g_seen.pop->transform.GetSiblingIndex());

  // The hook ran at creation: the pop-up manager points at this scene's canvases.
  EXPECT_TRUE(log.Contains("初始化战斗场景UI"));
  EXPECT_EQ(UIManager::Instance().canvasPop(), g_seen.pop);
  EXPECT_EQ(UIManager::Instance().canvasDlg(), g_seen.dlg);
  EXPECT_EQ(UIManager::Instance().canvasHud(), g_seen.hud);

  SceneFadeInOut* fader = SceneFadeInOut::Find();
  ASSERT_NE(fader, nullptr);
  // No frame has run since the load, so the fader is still at its start: the fade is pending and
  // the image fully opaque.
  EXPECT_TRUE(fader->sceneStarting);
  EXPECT_FLOAT_EQ(fader->rawImage->color.a, 1.0f);
  ASSERT_TRUE(fader->bgm && fader->bgm1);
  EXPECT_EQ(fader->bgm->name(), "HomeBgm");
  EXPECT_EQ(fader->bgm1->name(), "BattleBgm");
}

}  // namespace
