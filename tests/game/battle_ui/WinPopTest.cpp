// SPDX-License-Identifier: MIT
// The victory window drawn over a live battle, read back from an offscreen frame. Set
// FLAIL_SHOT_DIR to keep the frame as victory.png.
#include <cstdlib>
#include <filesystem>

#include "content/player/PlayerContent.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/enemies/EnemyManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::Graphics;
using engine::PixelBuffer;

class ResultRenderTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ASSERT_TRUE(Graphics::InitOffscreen(1920, 1080));
    engine::Screen::SetOutputSize(1920, 1080);
  }
  void TearDown() override {
    BattleTest::TearDown();
    Graphics::Shutdown();
  }
  PixelBuffer Draw() {
    Graphics::BeginFrame(engine::Color::Hex(0x1b2233));
    engine::RenderSystem::RenderWorld();
    engine::UISystem::Render();
    return Graphics::ReadPixels();
  }
  static int Brightness(PixelBuffer::Px p) { return p.r + p.g + p.b; }
};

TEST_F(ResultRenderTest, VictoryWindowDrawsOverTheDimmedBattle) {
  playercontent::BuildPlayer();
  StartBattle(1);
  Run(3.3);  // the first group has landed
  ASSERT_FALSE(engine::FindObjectsOfType<game::EnemyManager>().empty());
  PixelBuffer before = Draw();

  // The last level of the last layer is cleared.
  engine::Timers::CancelAll(State());
  for (auto* e : engine::FindObjectsOfType<game::EnemyManager>()) engine::Destroy(e->gameObject());
  Frame();
  engine::Timers::CancelAll(State());
  State().lvModel->SetLayer(2);
  State().lvModel->SetLv(1);
  State().lvChangeEvent.Invoke();
  State().CurrentLvEnd();
  Run(3);
  engine::GameObject* pop = OpenPop("WinPop");
  ASSERT_NE(pop, nullptr);
  PixelBuffer after = Draw();
  if (const char* dir = std::getenv("FLAIL_SHOT_DIR"))
    Graphics::SaveScreenshot(std::filesystem::path(dir) / "victory.png");

  engine::UISystem::Layout();
  engine::Rect panel =
      pop->transform.Find("Panel")->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
  // Inside the window, between the rewards and the buttons: the light panel.
  PixelBuffer::Px inside = after.At(static_cast<int>(panel.x + 60), static_cast<int>(panel.center().y));
  EXPECT_GT(inside.r, 200);
  EXPECT_GT(inside.g, 180);
  // Outside it the battle is still there, only darker.
  int x = static_cast<int>(panel.x / 2), y = 540;
  EXPECT_LT(Brightness(after.At(x, y)), Brightness(before.At(x, y)));
  EXPECT_GT(Brightness(after.At(x, y)), 0);
  // Two chips for the two layers, each with its icon.
  EXPECT_EQ(pop->transform.Find("Panel/ChipGroup")->childCount(), 2);
}

}  // namespace
