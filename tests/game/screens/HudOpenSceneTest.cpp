// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/HudOpenScene.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using namespace game;
using namespace content::ui;

namespace {

class HudOpen : public boottest::SceneTest {};

// The panel is assembled by hand and driven through one life: first frame, a coin change, a tap on
// each button, then destruction. The coin count is stored before the model is created, so the 40
// expected on the label has to come from saved data.
TEST_F(HudOpen, ShowsCoinsFollowsThemAndOpensItsThreePopUps) {
  engine::PlayerPrefs::SetInt(PrefKeys::PlayerCoin, 40);
  GameObject::Create("GameBaseModel").AddComponent<GameBaseModel>();
  UIManager::Instance().Init();
  GameObject& canvas = RootCanvas("Canvas");
  GameObject& panel = StretchNode("HudOpenScene", canvas.transform);
  StretchNode("Dlg", canvas.transform);
  StretchNode("Pop", canvas.transform);
  UIManager::Instance().InitOpenScene();
  auto& hud = panel.AddComponent<HudOpenScene>();
  // Filled in before the first Frame, because the label and the taps are checked from then on.
  hud.coinText = MakeCoinBar("Coins", panel.transform, kTopLeft, {40, -40}).text;
  hud.shopBtn = TextButton("Shop", panel.transform, "商店", ButtonColor::Blue, kLeft, {40, 200});
  hud.setBtn = TextButton("Set", panel.transform, "设置", ButtonColor::Blue, kLeft, {40, 0});
  hud.skillBtn = TextButton("Skill", panel.transform, "技能", ButtonColor::Blue, kLeft, {40, -200});
  Frame();
  EXPECT_EQ(hud.coinText->text, "40");
  // No Frame runs between this call and the check, so the label must change within SetCion itself;
  // a HUD that polled the coins each frame would still show 40.
  GameBaseModel::Instance().SetCion(41);
  EXPECT_EQ(hud.coinText->text, "41");

  struct Case {
    engine::Button* button;
    const char* path;
  } cases[] = {{hud.shopBtn.get(), "Prefabs/Pop/ShopPop"},
               {hud.setBtn.get(), "Prefabs/Pop/SetPop"},
               {hud.skillBtn.get(), "Prefabs/Pop/SkillPop"}};
  for (const Case& c : cases) {
    // A new capture for each button, so a logged path can only come from this tap.
    engine::Debug::Capture log;
    size_t before = Required("Canvas/Pop").transform.children().size();
    ASSERT_TRUE(Tap(c.button->gameObject()));
    size_t after = Required("Canvas/Pop").transform.children().size();
    // Either outcome is accepted: a registered template adds exactly one child under Pop, an
    // unregistered one adds none and logs its path.
    if (engine::Prefabs::Has(c.path)) {
      EXPECT_EQ(after, before + 1) << c.path;
      // The window covers the screen: it goes before the next button is tapped.
      engine::DestroyImmediate(Required("Canvas/Pop").transform.children().back()->gameObject());
    } else {
      EXPECT_EQ(after, before) << c.path;
      EXPECT_TRUE(log.Contains(std::string("missing template ") + c.path));
    }
  }

  Frame();  // the windows just opened start (the skill window listens to the coins too)
  // Counted while the panel is alive, so its own listener is included: if it were the only one, 1
  // must drop to 0. A listener left behind would outlive the label it writes to.
  size_t listeners = GameBaseModel::Instance().CoinEvent.ListenerCount();
  engine::Destroy(panel);
  Frame();
  EXPECT_EQ(GameBaseModel::Instance().CoinEvent.ListenerCount(), listeners - 1);
}

}  // namespace
