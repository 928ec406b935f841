// SPDX-License-Identifier: MIT
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/battle/CameraAdapter.h"
#include "game/battle/FieldManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;

// The area is centred on the origin, so 20 by 14 units means 10 to each side and 7 up and down.
TEST_F(BattleTest, ArenaBoundsAreTwentyByFourteenAndTheLimitsLieOutsideThem) {
  StartBattle(0);
  GameObject* area = GameObject::Find("Field/EnemyArea");
  ASSERT_NE(area, nullptr);
  engine::Bounds b = area->GetComponent<engine::BoxCollider2D>()->bounds();
  EXPECT_FLOAT_EQ(b.min().x, -10);
  EXPECT_FLOAT_EQ(b.max().x, 10);
  EXPECT_FLOAT_EQ(b.min().y, -7);
  EXPECT_FLOAT_EQ(b.max().y, 7);
  auto limits = GameObject::FindGameObjectsWithTag("BulletLimit");
  ASSERT_EQ(limits.size(), 4u);
  for (GameObject* l : limits) {
    auto* box = l->GetComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger);
    // A box lies clear of the arena as soon as it is wholly past one side, so one of the four
    // comparisons is enough. They are strict: a limit that touches the edge does not count as
    // outside.
    engine::Bounds lb = box->bounds();
    // Entirely outside the arena.
    bool outside = lb.min().x > 10 || lb.max().x < -10 || lb.min().y > 7 || lb.max().y < -7;
    EXPECT_TRUE(outside) << l->name;
  }
}

// Narrow screens widen the view to at least 5 units across; wide ones keep it.
struct FitCase {
  int w, h;
  // The orthographic size CameraFitTest expects; CameraFramingTest uses only the screen size and
  // passes 0 here.
  float expected;
};
class CameraFitTest : public BattleTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFitTest, FitsTheCameraToTheScreen) {
  FitCase c = GetParam();
  engine::Screen::SetOutputSize(c.w, c.h);
  GameObject& go = GameObject::Create("Cam");
  auto& cam = go.AddComponent<engine::Camera>();
  // The size to start from, set before the frame in which the adapter changes it. It is half the
  // height of the view, so 5 shows 10 units from top to bottom.
  cam.orthographicSize = 5;
  go.AddComponent<game::CameraAdapter>();
  Frame();
  EXPECT_NEAR(cam.orthographicSize, c.expected, 0.01f);
}

// The width of the view is 2 * size * w / h. At 1080x2340 a size of 5 shows only 4.62 units, so it
// grows to 2.5 * 2340 / 1080 = 5.4167; 400x1000 needs 2.5 * 2.5 = 6.25. At 500x1000 the width is
// exactly 5 and nothing changes.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{1080, 2340, 5.4167f}, FitCase{1920, 1080, 5},
                                           FitCase{500, 1000, 5}, FitCase{400, 1000, 6.25f}));

// Wherever the character stands, even pressed into a corner of the arena, the camera keeps it (and
// what stands next to it) clear of the HUD's controls, at every supported aspect.
class CameraFramingTest : public BattleTest, public ::testing::WithParamInterface<FitCase> {};

// The corner is projected through the real camera into canvas units, the space in which the HUD's
// controls are measured, and the two are compared there as rectangles.
TEST_P(CameraFramingTest, CornersOfTheArenaStayClearOfTheControls) {
  FitCase c = GetParam();
  engine::Screen::SetOutputSize(c.w, c.h);
  StartBattle(1);
  Frame();
  GameObject& target = GameObject::Create("Target");
  auto* vcam = engine::FindObjectOfType<engine::VirtualCamera>();
  ASSERT_NE(vcam, nullptr);
  // The camera follows a bare object in place of a character, so the test can put it exactly into
  // a corner.
  vcam->follow = engine::Ref<GameObject>(target);
  GameObject* hud = GameObject::Find("Canvas/Hud/Hud(Clone)");
  ASSERT_NE(hud, nullptr);
  // WorldRect gives current values only after a layout. The rects are read once, because the HUD
  // does not move with the camera.
  engine::UISystem::Layout();
  std::vector<std::pair<std::string, engine::Rect>> controls;
  for (const char* path : {"FireBtn", "InputPanel/BG", "HpContent", "PauseBtn", "LvBar"}) {
    engine::Transform* t = hud->transform.Find(path);
    ASSERT_NE(t, nullptr) << path;
    controls.emplace_back(path, t->gameObject().GetComponent<engine::RectTransform>()->WorldRect());
  }
  // The character's (or a neighbour's) half size around the point it stands on.
  const float r = 0.6f;
  // The smaller lens shows 8 units of height instead of 10, so the body takes up more of the
  // screen and is harder to keep clear.
  for (float lens : {5.f, 4.f}) {
    vcam->lensOrthoSize = lens;
    for (engine::Vector2 corner : {engine::Vector2{-10, -7}, engine::Vector2{10, -7}, engine::Vector2{-10, 7},
                                   engine::Vector2{10, 7}}) {
      target.transform.SetPosition(corner);
      // Snapping skips the gradual follow, and ApplyToMain then hands the result to the main
      // camera. Both must come before the projection, which would otherwise use the view of the
      // previous corner.
      vcam->SnapToTarget();
      engine::VirtualCamera::ApplyToMain();
      engine::Camera* cam = engine::Camera::main();
      ASSERT_NE(cam, nullptr);
      engine::Vector2 lo =
          engine::Screen::PixelToCanvas(cam->WorldToScreenPoint(corner - engine::Vector2{r, r}));
      engine::Vector2 hi =
          engine::Screen::PixelToCanvas(cam->WorldToScreenPoint(corner + engine::Vector2{r, r}));
      engine::Rect body{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
      // Without this check a body off the screen would pass, since it overlaps no control.
      EXPECT_TRUE(engine::Screen::canvasRect().Contains(body.center())) << corner.x << "," << corner.y;
      for (const auto& [name, rect] : controls)
        EXPECT_FALSE(rect.Overlaps(body)) << name << " covers the corner " << corner.x << "," << corner.y
                                          << " at lens " << lens << " on " << c.w << "x" << c.h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, CameraFramingTest,
                         ::testing::Values(FitCase{1440, 1080, 0}, FitCase{1920, 1080, 0},
                                           FitCase{2340, 1080, 0}, FitCase{2520, 1080, 0}));

TEST_F(BattleTest, FieldDimsAndRecoversItsBackgroundAndShakesBackToItsOrigin) {
  StartBattle(0);
  Frame();
  auto* fm = field->GetComponent<game::FieldManager>();
  auto* r = fm->bg->GetComponent<engine::SpriteRenderer>();
  engine::Color original = r->color;
  fm->ChangeBgColor();
  EXPECT_EQ(r->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  fm->BgColorRecover();
  EXPECT_EQ(r->color, original);

  // A place other than zero shows that the shake returns to where the field stood and not simply
  // to the origin of its parent.
  field->transform.localPosition = {1, 2};
  fm->ShakeField();
  Run(0.5);
  EXPECT_NE(field->transform.localPosition, (engine::Vector2{1, 2}));
  // The shake is still under way after 0.5 seconds and must be over by 1.1. The comparison is
  // exact, so the old position has to be put back, not just approached.
  Run(0.6);
  EXPECT_EQ(field->transform.localPosition, (engine::Vector2{1, 2}));
}

}  // namespace
