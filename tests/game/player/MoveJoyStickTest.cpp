// SPDX-License-Identifier: MIT
#include "engine/app/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MoveJoyStick.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// Drives the character through simulated keys and through the simple on-screen stick, then reads
// back its position, its moveDir and the ball's attack state. Key state is global and outlives a
// test, so the fixture releases every key before the base teardown. A key goes down through Press
// and takes effect in the Frame that follows.
class KeyboardTest : public BattleCornerTest {
 protected:
  void TearDown() override {
    Input::ReleaseAll();
    BattleCornerTest::TearDown();
  }
  // BeginFrame comes first because it ages earlier presses to merely held; the key set after it
  // counts as newly pressed in the next Frame.
  void Press(KeyCode k) {
    Input::BeginFrame();
    Input::SetKey(k, true);
  }
};

// A fixed 0.05 per frame whatever the time scale; space fires every ball.
TEST_F(KeyboardTest, KeysStepTheCharacterAndSpaceThrows) {
  Arena();
  game::PlayerManager& p = Player({0, 0});
  Press(KeyCode::D);
  Frame();
  EXPECT_NEAR(p.transform().position().x, 0.05f, 1e-4f);
  Input::ReleaseAll();
  Press(KeyCode::W);
  engine::Time::timeScale = 0.2f;  // per frame, not per second: slow motion does not slow it
  Frame();
  EXPECT_NEAR(p.transform().position().y, 0.05f, 1e-4f);
  Input::ReleaseAll();
  engine::Time::timeScale = 1;
  game::ChainBall& ball = *p.Balls().at(0);
  Press(KeyCode::Space);
  Frame();
  EXPECT_TRUE(ball.isAttack());
  Input::BeginFrame();  // held, not pressed again: no recall
  Frame();
  EXPECT_TRUE(ball.isAttack());
}

// Paused, held keys neither move the character nor throw; on resume the keys work again.
TEST_F(KeyboardTest, KeysDoNothingWhileTheBattleIsPaused) {
  Arena();
  game::PlayerManager& p = Player({0, 0});
  game::ChainBall& ball = *p.Balls().at(0);
  engine::Time::timeScale = 0;
  Press(KeyCode::D);
  // Set directly rather than through Press, whose BeginFrame would turn D into a held key before
  // any frame has seen it.
  Input::SetKey(KeyCode::Space, true);
  for (int i = 0; i < 10; ++i) {
    Frame();
    Input::BeginFrame();
  }
  EXPECT_EQ(p.transform().position(), (Vector2{0, 0}));
  EXPECT_FALSE(ball.isAttack());
  engine::Time::timeScale = 1;
  // One frame after the pause gives one step of 0.05. Had the ten paused frames been saved up, x
  // would be 0.55.
  Frame();
  EXPECT_NEAR(p.transform().position().x, 0.05f, 1e-4f);
}

TEST_F(BattleCornerTest, SimpleStickClampsItsKnobAndDrivesTheCharacter) {
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>().SetStretch();
  engine::GameObject& area = engine::GameObject::Create("Stick", &canvas.transform);
  auto& bound = area.AddComponent<engine::RectTransform>();
  bound.Place({0, 0}, {300, 300}, {300, 300});
  // With the pivot in the middle, the rect's position is its centre, from which the touch offsets
  // below are measured.
  bound.SetPivot({0.5f, 0.5f});
  engine::GameObject& knob = engine::GameObject::Create("Knob", &area.transform);
  auto& center = knob.AddComponent<engine::RectTransform>();
  auto& stick = area.AddComponent<game::MoveJoyStick>();
  stick.bound = &bound;
  stick.center = &center;
  stick.radius = 100;
  engine::GameObject& player = playercontent::BuildPlayer();
  Frame();
  auto* actor = player.GetComponent<game::ActorController>();
  Vector2 c = bound.transform().position();

  engine::PointerEventData e;
  // The offset is 50 long, inside the radius of 100, so the knob sits under the finger and the
  // direction's y is 40 / 50 = 0.8.
  e.position = c + Vector2{30, 40};
  stick.OnPointerDown(e);
  EXPECT_NEAR(knob.transform.localPosition.x, 30, 1e-3f);
  EXPECT_NEAR(actor->moveDir.y, 0.8f, 1e-4f);
  e.position = c + Vector2{0, -500};
  stick.OnDrag(e);
  EXPECT_NEAR(knob.transform.localPosition.y, -100, 1e-3f);  // held at the radius
  EXPECT_NEAR(actor->moveDir.y, -1.f, 1e-4f);
  stick.OnPointerUp(e);
  EXPECT_EQ(knob.transform.localPosition, (Vector2{}));
  EXPECT_EQ(actor->moveDir, (Vector2{}));
}

}  // namespace
}  // namespace playertest
