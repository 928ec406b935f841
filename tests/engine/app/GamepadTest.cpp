// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/Gamepad.h"
#include "engine/app/Input.h"

using engine::Input;
using engine::KeyCode;
namespace Gamepad = engine::Gamepad;

// Checks how controller input becomes held keys and press or release edges in the shared Input
// state. Two tests hand a Gamepad::State straight to Apply, while the last drives a virtual SDL
// pad through HandleEvent and Poll. Input and Gamepad are static and keep their state between
// tests, so the fixture empties both before and after each one. Edges are counted per frame, so a
// test calls Input::BeginFrame before the change whose edge it wants to see.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::ReleaseAll();
    // An empty state lets go of whatever an earlier test's pad held; the BeginFrame after it
    // clears the edges that these releases may leave.
    Gamepad::Apply({});
    Input::BeginFrame();
  }
  void TearDown() override {
    Gamepad::Apply({});
    Input::ReleaseAll();
    Input::BeginFrame();
  }
};

TEST_F(GamepadTest, StickDpadAndButtonsHoldTheKeysTheGameReads) {
  struct Case {
    const char* what;
    Gamepad::State pad;
    std::vector<KeyCode> held;
  };
  Gamepad::State stickLeft, stickDownRight, dpadUp, a, b, start, resting;
  stickLeft.leftX = -0.8f;
  stickDownRight.leftX = 0.6f, stickDownRight.leftY = 0.9f;
  dpadUp.up = true;
  a.a = true;
  b.b = true;
  start.start = true;
  resting.leftX = 0.3f, resting.leftY = -0.3f;  // inside the dead zone
  const Case cases[] = {
      {"stick left", stickLeft, {KeyCode::A, KeyCode::LeftArrow}},
      {"stick down-right", stickDownRight, {KeyCode::D, KeyCode::RightArrow, KeyCode::S, KeyCode::DownArrow}},
      {"d-pad up", dpadUp, {KeyCode::W, KeyCode::UpArrow}},
      {"A throws and clicks", a, {KeyCode::Space, KeyCode::Return}},
      {"B is back", b, {KeyCode::Escape}},
      {"Start pauses", start, {KeyCode::Escape}},
      {"stick at rest", resting, {}},
  };
  const KeyCode all[] = {KeyCode::W,       KeyCode::A,         KeyCode::S,         KeyCode::D,
                         KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                         KeyCode::Space,   KeyCode::Escape,    KeyCode::Return};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input::BeginFrame();
    Gamepad::Apply(c.pad);
    for (KeyCode k : all) {
      // Every key in the list is checked both ways, so a pad that also pressed a wrong key fails
      // as surely as one that missed the right key.
      const bool want = std::find(c.held.begin(), c.held.end(), k) != c.held.end();
      EXPECT_EQ(Input::GetKey(k), want) << Input::NameOf(k);
      EXPECT_EQ(Input::GetKeyDown(k), want) << Input::NameOf(k);
    }
    // Let go between cases: B and Start both hold Escape, so without this Start would find it
    // already down and show no new press.
    Gamepad::Apply({});
  }
}

TEST_F(GamepadTest, PadAndKeyboardHoldKeysTogetherWithOneEdgeEach) {
  Gamepad::State a;
  a.a = true;
  Input::SetKey(KeyCode::Space, true);  // the keyboard holds space
  // Ends the frame in which the keyboard pressed Space, so a GetKeyDown seen after this could only
  // come from the pad.
  Input::BeginFrame();
  Gamepad::Apply(a);  // the pad's A adds nothing: already held, no second press
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  Input::BeginFrame();
  Gamepad::Apply({});  // the pad lets go, the keyboard still holds it
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  Input::BeginFrame();
  Input::SetKey(KeyCode::Space, false);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

  // Focus lost lets go of the pad's keys too.
  Gamepad::State left;
  left.left = true;
  Gamepad::Apply(left);
  Input::ReleaseAll();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

// A virtual pad plugged in and out while the game runs: SDL's own events open and close it.
TEST_F(GamepadTest, HotPluggedPadIsOpenedReadAndReleasedWhenItLeaves) {
  // The last argument 0 keeps a video driver that is already set in the environment.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  Gamepad::Init();
  auto pump = [] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Gamepad::HandleEvent(e);
  };
  // Takes in the events of pads that were already connected, so the count below is a baseline and
  // not assumed to be zero.
  pump();
  const int before = Gamepad::openCount();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  pump();
  ASSERT_EQ(Gamepad::openCount(), before + 1);
  // The test's own handle, needed to set the virtual pad's inputs; it is closed separately from
  // the one Gamepad opened.
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr);

  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  // SDL axes run from -32768 to 32767, so this is about -0.92, well past the resting 0.3 used
  // above.
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  SDL_GameControllerUpdate();
  Input::BeginFrame();
  Gamepad::Poll();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));

  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
  // Starts a new frame before the removal is handled, so the release edge of A belongs to the
  // frame checked below.
  Input::BeginFrame();
  pump();
  EXPECT_EQ(Gamepad::openCount(), before);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // nothing stays held by a pad that is gone
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  Gamepad::Shutdown();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
