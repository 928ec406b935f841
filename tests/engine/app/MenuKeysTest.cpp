// SPDX-License-Identifier: MIT
#include <SDL.h>

#include "engine/app/Gamepad.h"
#include "engine/app/Input.h"
#include "engine/app/MenuKeys.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

// A virtual pad walks two buttons with its d-pad and clicks with A; the keyboard's arrows and
// Return do the same.
class MenuKeysTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::ReleaseAll();
    _canvas = &MakeCanvas().gameObject();
    left = &MakeButton(canvas(), "Left", 400, 400, 300, 200);
    right = &MakeButton(canvas(), "Right", 1200, 400, 300, 200);
    left->onClick.AddListener([this] { ++leftClicks; });
    right->onClick.AddListener([this] { ++rightClicks; });
  }
  void TearDown() override {
    Gamepad::Apply({});
    Input::ReleaseAll();
    Input::BeginFrame();
    UiTest::TearDown();
  }
  static std::string Focused() {
    GameObject* f = FocusNavigator::focused();
    return f ? f->name : "none";
  }
  GameObject& canvas() { return *_canvas; }
  GameObject* _canvas = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  int leftClicks = 0, rightClicks = 0;
};

TEST_F(MenuKeysTest, AVirtualPadsDpadMovesTheFocusAndAClicks) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  Gamepad::Init();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Gamepad::HandleEvent(e);
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr);
  // One frame with `button` held, then one with it let go.
  auto press = [&](SDL_GameControllerButton button) {
    for (int down : {1, 0}) {
      SDL_JoystickSetVirtualButton(joy, button, static_cast<Uint8>(down));
      SDL_GameControllerUpdate();
      Input::BeginFrame();
      Gamepad::Poll();
      MenuKeys::Feed();
    }
  };
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // shows the focus on the button nearest the middle
  EXPECT_EQ(Focused(), "Right");
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(Focused(), "Left");
  press(SDL_CONTROLLER_BUTTON_A);
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 1);
  press(SDL_CONTROLLER_BUTTON_B);  // back is the windows' business, not a click
  EXPECT_EQ(leftClicks + rightClicks, 2);
  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
  while (SDL_PollEvent(&e)) Gamepad::HandleEvent(e);
  Gamepad::Shutdown();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(MenuKeysTest, ArrowsAndReturnWalkAndClick) {
  auto key = [](KeyCode k) {
    for (bool down : {true, false}) {
      Input::BeginFrame();
      Input::SetKey(k, down);
      MenuKeys::Feed();
    }
  };
  key(KeyCode::Return);  // the first key only shows the focus
  EXPECT_EQ(Focused(), "Right");
  EXPECT_EQ(rightClicks, 0);
  key(KeyCode::D);  // the letters steer a battle; they walk no menu
  EXPECT_EQ(Focused(), "Right");
  key(KeyCode::RightArrow);  // wraps
  key(KeyCode::Return);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 0);
}

// A held arrow walks on by itself after a pause, as a held key types on; letting go stops it.
TEST_F(MenuKeysTest, AHeldArrowRepeatsAfterAPause) {
  const float savedDelta = Time::unscaledDeltaTime;
  Time::unscaledDeltaTime = 0.02f;
  std::string seen;  // the focus after each frame, when it changed
  auto hold = [&](KeyCode k, int frames) {
    for (int f = 0; f < frames; ++f) {
      Input::BeginFrame();
      Input::SetKey(k, true);
      MenuKeys::Feed();
      std::string now = Focused();
      if (seen.empty() || seen.substr(seen.rfind(' ') + 1) != now) seen += " " + now;
    }
    Input::BeginFrame();
    Input::SetKey(k, false);
    MenuKeys::Feed();
  };
  hold(KeyCode::LeftArrow, 1);  // shows the focus
  seen.clear();
  hold(KeyCode::LeftArrow, 19);  // 0.38 s: one move, no repeat yet
  EXPECT_EQ(seen, " Left");
  seen.clear();
  hold(KeyCode::LeftArrow, 33);  // 0.66 s: the press, then repeats at 0.4 s and 0.52 s, 0.64 s
  EXPECT_EQ(seen, " Right Left Right Left");
  seen.clear();
  hold(KeyCode::LeftArrow, 19);  // let go in between: the pause starts again
  EXPECT_EQ(seen, " Right");
  Time::unscaledDeltaTime = savedDelta;
}

// Return on a text field starts the typing there, the next Return ends it, and walking away ends it.
TEST_F(MenuKeysTest, ReturnTypesIntoAFieldAndWalkingOnLetsItGo) {
  auto& field = MakeImage(canvas(), "Field", 800, 700, 400, 100).gameObject().AddComponent<InputField>();
  World::Get().RunStarts();
  auto key = [](KeyCode k) {
    for (bool down : {true, false}) {
      Input::BeginFrame();
      TextInput::BeginFrame();
      Input::SetKey(k, down);
      MenuKeys::Feed();
      World::Get().RunUpdate();
    }
  };
  key(KeyCode::UpArrow);  // shows the focus on the field, nearest the middle
  ASSERT_EQ(Focused(), "Field");
  key(KeyCode::Return);
  EXPECT_TRUE(field.isFocused());
  key(KeyCode::Return);
  EXPECT_FALSE(field.isFocused());
  key(KeyCode::Return);
  key(KeyCode::DownArrow);
  EXPECT_NE(Focused(), "Field");
  EXPECT_FALSE(field.isFocused());
}

// What reaches a field that is not UTF-8 (a lone byte, an emoji as CESU-8 halves from a platform
// bridge) is left out with a line in the log; the rest is typed as usual.
TEST_F(MenuKeysTest, AFieldKeepsOnlyValidUtf8OfWhatIsTyped) {
  auto& field = MakeImage(canvas(), "Field", 800, 700, 400, 100).gameObject().AddComponent<InputField>();
  World::Get().RunStarts();
  field.ActivateInputField();
  engine::Debug::Capture cap;
  Input::BeginFrame();
  TextInput::BeginFrame();
  TextInput::Add("ab\xFF流\xED\xA0\xBD\xED\xB8\x80");
  World::Get().RunUpdate();
  EXPECT_EQ(field.text(), "ab流");
  EXPECT_TRUE(cap.Contains("Text field Field: left out 7 byte(s)"));
  field.SetText("\xC0\x80ok");
  EXPECT_EQ(field.text(), "ok");
}
