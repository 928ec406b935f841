// SPDX-License-Identifier: MIT
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/player/ActorController.h"
#include "game/player/InputMgr.h"
#include "game/player/VirtualJoystick.h"
#include "game/player/VirtualJoystickAppearance.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

using engine::Vector2;

// A HUD root with the input panel in the lower-left corner (800 x 600), the stick's disc 260 wide.
class JoystickTest : public BattleCornerTest {
 protected:
  // A fixed output size keeps layouts that depend on the screen width the same on every machine.
  void SetUp() override {
    BattleCornerTest::SetUp();
    engine::Screen::SetOutputSize(1920, 1080);
  }
  // Preferences that affect the layout must be set before this call, since its last step runs a
  // frame. No player exists yet, so tests that watch the character build one afterwards and call
  // input->Init() again.
  void Build() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>().SetStretch();
    hud = &engine::GameObject::Create("Hud", &canvas.transform);
    hud->AddComponent<engine::RectTransform>().SetStretch();
    engine::GameObject& panel = engine::GameObject::Create("InputPanel", &hud->transform);
    auto& rt = panel.AddComponent<engine::RectTransform>();
    // Anchors and pivot at zero pin the panel's lower-left corner to that of the screen, so touch
    // positions in the tests can be read as panel coordinates.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({800, 600});
    rt.SetAnchoredPosition({0, 0});
    stick = &playercontent::AddJoystick(panel);
    look = panel.GetComponent<game::VirtualJoystickAppearance>();
    input = &hud->AddComponent<game::InputMgr>();
    // Linked before the frame below, so that the stick is already there when the input manager
    // first runs.
    input->_virtualJoystick = stick;
    Frame();
  }
  float Alpha() const { return look->_canvasGroup->alpha; }
  Vector2 Handle() const { return look->HandlePos(); }

  // All four are null until Build() and point at objects the engine's world owns; the fixture
  // never deletes them.
  engine::GameObject* hud = nullptr;
  game::VirtualJoystick* stick = nullptr;
  game::VirtualJoystickAppearance* look = nullptr;
  game::InputMgr* input = nullptr;
};

TEST_F(JoystickTest, IdleStickIsFadedAtItsRestPosition) {
  Build();
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  EXPECT_NEAR(look->BgPos().x, 200, 1e-3f);  // a quarter of the panel
  EXPECT_NEAR(look->BgPos().y, 150, 1e-3f);
}

// The allowed area is the panel shrunk by half the disc plus the margin (130 + 20).
TEST_F(JoystickTest, TouchInTheCornerPutsTheDiscAtTheAreaEdge) {
  Build();
  stick->PointerDown({10, 10});
  EXPECT_EQ(stick->minPos(), (Vector2{150, 150}));
  EXPECT_EQ(stick->maxPos(), (Vector2{650, 450}));
  EXPECT_EQ(stick->bgPos(), (Vector2{150, 150}));
  // The finger is 198 px away: the handle stops 120 px towards it.
  Vector2 h = Handle();
  // The finger is 140 px left and below the disc's centre, and 120 px along that diagonal puts the
  // handle near (65, 65). Equal x and y show that shortening the offset kept its direction.
  EXPECT_NEAR(Vector2::Distance(h, {150, 150}), 120, 1e-3f);
  EXPECT_NEAR(h.x, h.y, 1e-3f);
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
}

// How far the finger moves from the disc's centre, and whether that is enough to walk.
struct DragCase {
  float distance;
  bool walks;
};
class JoystickDeadZoneTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDeadZoneTest, WalksOnlyPastTenPixels) {
  Build();
  engine::GameObject& player = playercontent::BuildPlayer();
  Frame();
  input->Init();  // the player now exists
  auto* actor = player.GetComponent<game::ActorController>();
  // This point lies inside the allowed area, so the disc centres exactly under the finger and the
  // drag distance is measured from here.
  stick->PointerDown({400, 300});
  EXPECT_EQ(actor->moveDir, (Vector2{}));  // down on the centre: standing
  // (0.6, 0.8) has length 1, so the finger moves exactly the given distance: 10 px is an offset of
  // (6, 8). Past the dead zone moveDir is that same unit vector, whether the drag was 10.5 px or
  // 300.
  stick->Drag({400 + GetParam().distance * 0.6f, 300 + GetParam().distance * 0.8f});
  if (GetParam().walks) {
    EXPECT_NEAR(actor->moveDir.x, 0.6f, 1e-4f);
    EXPECT_NEAR(actor->moveDir.y, 0.8f, 1e-4f);
  } else {
    EXPECT_EQ(actor->moveDir, (Vector2{}));
  }
}
// Exactly 10 px still stands, which fixes the limit as exclusive; 300 px goes well beyond the
// handle's 120 px reach.
INSTANTIATE_TEST_SUITE_P(Distances, JoystickDeadZoneTest,
                         ::testing::Values(DragCase{0, false}, DragCase{10, false}, DragCase{10.5f, true},
                                           DragCase{300, true}));

TEST_F(JoystickTest, FarDragKeepsTheHandleOnTheRimAndTheDirectionOnTheFinger) {
  Build();
  std::vector<Vector2> dirs;
  // Listening starts before the press, so the single entry expected below also proves that a press
  // on the centre raises no direction event.
  stick->SetDirEvent.AddListener([&](Vector2 d) { dirs.push_back(d); });
  stick->PointerDown({400, 300});
  stick->Drag({400, 600});
  EXPECT_NEAR(Vector2::Distance(Handle(), {400, 300}), 120, 1e-3f);
  ASSERT_EQ(dirs.size(), 1u);
  EXPECT_NEAR(dirs[0].y, 1.f, 1e-5f);
}

TEST_F(JoystickTest, LiftingStopsTheCharacterAndResetsTheStick) {
  Build();
  engine::GameObject& player = playercontent::BuildPlayer();
  Frame();
  input->Init();
  auto* actor = player.GetComponent<game::ActorController>();
  stick->PointerDown({400, 300});
  stick->Drag({500, 300});
  EXPECT_EQ(actor->moveDir, (Vector2{1, 0}));
  stick->PointerUp();
  EXPECT_EQ(actor->moveDir, (Vector2{}));
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  // The disc returns to its idle place, a quarter of the panel's width, and the handle to the
  // disc's centre.
  EXPECT_NEAR(look->BgPos().x, 200, 1e-3f);
  EXPECT_EQ(look->_handleRectTrans->transform().localPosition, (Vector2{}));
}

// Swapped layout: the area hugs the right edge, and its upper bound in y uses the panel's width.
TEST_F(JoystickTest, SwappedLayoutUsesTheRightEdge) {
  // Written before Build(), so the swapped layout is in force from the first frame.
  engine::PlayerPrefs::SetInt(game::PrefKeys::BtnPos, 1);
  Build();
  stick->PointerDown({1900, 1000});
  float sw = engine::Screen::width();
  // With a screen width of 1920 the area runs from x = 1270 to 1770, so a touch at 1900 is pulled
  // back to 1770.
  EXPECT_EQ(stick->minPos(), (Vector2{sw - 800 + 150, 150}));
  EXPECT_EQ(stick->maxPos(), (Vector2{sw - 150, 800 - 150}));
  EXPECT_EQ(stick->bgPos(), (Vector2{sw - 150, 650}));
}

// Two fingers: the second one on the panel does not take the stick away from the first.
TEST_F(JoystickTest, SecondPointerDoesNotStealTheStick) {
  Build();
  engine::PointerEventData a, b;
  a.pointerId = 1;
  a.position = {300, 300};
  b.pointerId = 2;
  // This point is also inside the allowed area, so a stolen stick would show as a disc moved to
  // (600, 400).
  b.position = {600, 400};
  stick->OnPointerDown(a);
  stick->OnPointerDown(b);
  EXPECT_EQ(stick->bgPos(), (Vector2{300, 300}));
  EXPECT_EQ(stick->activePointer(), 1);
  // Lifting the finger that does not own the stick must not release it: the alpha stays at 1 until
  // pointer 1 goes up.
  stick->OnPointerUp(b);
  EXPECT_FLOAT_EQ(Alpha(), 1.f);
  stick->OnPointerUp(a);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
}

// A starting point near a wall and the unit direction that pushes into it.
struct BoundCase {
  Vector2 start, dir;
};
class ActorBoundTest : public BattleCornerTest, public ::testing::WithParamInterface<BoundCase> {};

// Pushed against a wall the character stays there, one frame's step past it at most.
TEST_P(ActorBoundTest, StaysInsideTheArena) {
  engine::GameObject& player = playercontent::BuildPlayer();
  player.transform.SetPosition(GetParam().start);
  Frame();
  auto* actor = player.GetComponent<game::ActorController>();
  // The distance covered in one frame at 60 frames per second, plus a little room for rounding.
  float step = actor->moveSpeed / 60.f + 1e-4f;
  for (int i = 0; i < 120; ++i) {
    actor->moveDir = GetParam().dir;  // a finger held against the wall sets it every drag
    Frame();
    Vector2 p = player.transform.position();
    EXPECT_LE(std::fabs(p.x), 10 + step);
    EXPECT_LE(std::fabs(p.y), 7 + step);
  }
}
// Right, left and top walls, then a diagonal into the lower right corner that starts 1 unit from
// both walls and so tests both axes at once.
INSTANTIATE_TEST_SUITE_P(Walls, ActorBoundTest,
                         ::testing::Values(BoundCase{{9.5f, 0}, {1, 0}}, BoundCase{{-9.5f, 0}, {-1, 0}},
                                           BoundCase{{0, 6.5f}, {0, 1}},
                                           BoundCase{{9, -6}, {0.7071f, -0.7071f}}));

TEST_F(BattleCornerTest, ActorWalksAtItsSpeedInScaledTime) {
  engine::GameObject& player = playercontent::BuildPlayer();
  Frame();
  auto* actor = player.GetComponent<game::ActorController>();
  actor->moveDir = {1, 0};
  // Sixty frames make one second, so the distance walked equals moveSpeed. The 30 frames at time
  // scale 0 must add nothing, although moveDir is still set.
  Frames(60);
  EXPECT_NEAR(player.transform.position().x, actor->moveSpeed, 0.01f);
  engine::Time::timeScale = 0;
  Frames(30);
  EXPECT_NEAR(player.transform.position().x, actor->moveSpeed, 0.01f);
}

}  // namespace
}  // namespace playertest
