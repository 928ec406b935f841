// SPDX-License-Identifier: MIT
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

class UiControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Made after the base SetUp. A test that resets the world must make a new canvas, as this
    // pointer then refers to an object that is gone.
    canvas = &MakeCanvas();
  }
  // A slider over (100..600, 100..140): a background with a fill area and a handle area inside.
  Slider& MakeSlider() {
    // Root, fill area and handle area all span the same 500 pixels, so a value v between 0 and 1
    // lies at x = 100 + 500 * v. The expected numbers in the slider tests rest on this.
    RectTransform& root = MakeRect(canvas->gameObject(), "Slider", 100, 100, 500, 40);
    root.gameObject().AddComponent<Image>();
    Slider& s = root.gameObject().AddComponent<Slider>();
    RectTransform& fillArea = MakeRect(root.gameObject(), "Fill Area", 0, 0, 500, 40);
    auto& fillGo = GameObject::Create("Fill", &fillArea.transform());
    auto& fill = fillGo.AddComponent<RectTransform>();
    fill.SetStretch();
    fillGo.AddComponent<Image>();
    RectTransform& handleArea = MakeRect(root.gameObject(), "Handle Slide Area", 0, 0, 500, 40);
    auto& handleGo = GameObject::Create("Handle", &handleArea.transform());
    auto& handle = handleGo.AddComponent<RectTransform>();
    // Anchored to the left edge and stretched from bottom to top, so the size delta means 20
    // pixels of width and no change to the full height.
    handle.SetAnchors({0, 0}, {0, 1});
    handle.SetSizeDelta({20, 0});
    handleGo.AddComponent<Image>();
    s.fillRect = fill;
    s.handleRect = handle;
    return s;
  }
  Canvas* canvas = nullptr;
};

struct SliderCase {
  const char* what;
  float minValue, maxValue;
  bool whole;
  std::vector<float> xs;  // press at the first x, drag through the rest (y stays on the bar)
  float expected;
};

TEST_F(UiControlsTest, SliderDragSetsTheValueWithinItsRange) {
  const SliderCase cases[] = {
      {"press at the middle", 0, 1, false, {350}, 0.5f},
      {"drag to a quarter", 0, 1, false, {350, 225}, 0.25f},
      {"drag past the right end", 0, 1, false, {350, 900}, 1},
      {"drag past the left end", 0, 1, false, {350, -300}, 0},
      {"a 10..20 range", 10, 20, false, {350, 475}, 17.5f},
      {"whole numbers round", 0, 10, true, {350, 240}, 3},  // 2.8 rounds to 3
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Clears away the slider of the previous case, which would lie at the same place under the
    // pointer. The canvas goes with it and is made again.
    World::Get().Reset();
    canvas = &MakeCanvas();
    Slider& s = MakeSlider();
    s.minValue = k.minValue;
    s.maxValue = k.maxValue;
    s.wholeNumbers = k.whole;
    // Starts at the low end without telling anyone, before the listener is added, so `heard` holds
    // only what the pointer caused. Each press at 350 moves the value off this start, so at least
    // one call is expected.
    s.SetValueWithoutNotify(k.minValue);
    std::vector<float> heard;
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    // The press already sets the value: (350 - 100) / 500 = 0.5. A drag to 475 gives 0.75, which
    // is 17.5 in the range 10..20, and one to 240 gives 0.28, which is 2.8 of 10 and rounds to 3.
    EventSystem::PointerDown(1, {k.xs.front(), 120});
    // The drag may leave the bar, as at 900 and -300: the pointer stays with the slider and the
    // value stops at the end of the range. The change in y has no effect.
    for (size_t i = 1; i < k.xs.size(); ++i) EventSystem::PointerMove(1, {k.xs[i], 125});
    EventSystem::PointerUp(1, {k.xs.back(), 125});
    EXPECT_NEAR(s.value(), k.expected, 1e-4f);
    EXPECT_GE(s.value(), k.minValue);
    EXPECT_LE(s.value(), k.maxValue);
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), k.expected, 1e-4f);
  }
}

TEST_F(UiControlsTest, SliderMovesItsFillAndHandle) {
  Slider& s = MakeSlider();
  s.SetValue(0.3f);
  // 0.3 of 500 pixels is 150, measured from the left end at 100. The handle's centre sits at the
  // fill's end, 250.
  ExpectRect(s.fillRect->WorldRect(), 100, 100, 150, 40);
  EXPECT_NEAR(s.handleRect->WorldRect().center().x, 250, 1e-3f);
  // The fill now grows from the right end at 600: 0.2 of 500 is 100 pixels, so it starts at 500.
  // The value set next differs from the current one, so the parts are placed anew.
  s.direction = Slider::Direction::RightToLeft;
  s.SetValue(0.2f);
  ExpectRect(s.fillRect->WorldRect(), 500, 100, 100, 40);
  // Setting the same value again, or one clamped to the same end, tells nobody.
  int calls = 0;
  s.onValueChanged.AddListener([&](float) { ++calls; });
  s.SetValue(0.2f);
  s.SetValue(5);
  s.SetValue(7);
  // SetValue(5) is the one that counts, taking 0.2 to the upper end 1. The 7 clamps to the same 1.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(s.value(), 1);
}

TEST_F(UiControlsTest, ToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
  Image& box = MakeImage(canvas->gameObject(), "Sound", 100, 100, 80, 80);
  Toggle& t = box.gameObject().AddComponent<Toggle>();
  Image& mark = MakeImage(box.gameObject(), "Checkmark", 10, 10, 60, 60);
  t.graphic = &mark;
  std::vector<bool> heard;
  t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  // The mark follows at once, but the listener hears nothing, which is why the list at the end
  // starts with false.
  t.SetIsOnWithoutNotify(true);
  EXPECT_FLOAT_EQ(mark.stateAlpha(), 1);
  // The mark covers (110..170) in both directions, so this tap lands on it and must still reach
  // the toggle on its parent.
  Tap(1, {140, 140});
  EXPECT_FALSE(t.isOn());
  EXPECT_FLOAT_EQ(mark.stateAlpha(), 0);
  Tap(1, {140, 140});
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
  auto& groupGo = GameObject::Create("Langs", &canvas->transform());
  groupGo.AddComponent<RectTransform>().SetStretch();
  ToggleGroup& group = groupGo.AddComponent<ToggleGroup>();
  Toggle* ts[3];
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    ts[i] = &MakeImage(groupGo, "T" + std::to_string(i), 100 + 200.f * i, 100, 100, 100)
                 .gameObject()
                 .AddComponent<Toggle>();
    ts[i]->SetGroup(&group);
    // `i` is captured by value because the listeners run after the loop has ended; `log` outlives
    // the calls made here.
    ts[i]->onValueChanged.AddListener(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
  }
  ts[0]->SetIsOn(true);
  Tap(1, {350, 150});  // T1
  // The order matters: the toggle that was on reports going off before the new one reports going
  // on.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_FALSE(ts[0]->isOn());
  EXPECT_TRUE(ts[1]->isOn());
  Tap(1, {350, 150});  // clicking the one that is on keeps it on
  EXPECT_TRUE(ts[1]->isOn());
  group.allowSwitchOff = true;
  // The same tap as before now switches it off, because the group allows none to be on.
  Tap(1, {350, 150});
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiControlsTest, ButtonLooksPressedWhileHeldAndDimmedWhenDisabled) {
  Button& btn = MakeButton(canvas->gameObject(), "Start", 100, 100, 300, 120);
  Image& img = *btn.GetComponent<Image>();
  // An empty sprite is enough, since only the pointer is compared and nothing is drawn.
  auto pressed = std::make_shared<Sprite>();
  btn.pressedSprite = pressed;
  EventSystem::PointerDown(1, {200, 150});
  EXPECT_TRUE(btn.isPressed());
  EXPECT_EQ(img.stateTint(), btn.pressedColor);
  EXPECT_EQ(img.activeSprite(), pressed);
  EventSystem::PointerMove(1, {900, 900});  // held off the button: still its pointer
  EXPECT_TRUE(btn.isPressed());
  EventSystem::PointerUp(1, {900, 900});
  EXPECT_FALSE(btn.isPressed());
  EXPECT_EQ(img.stateTint(), btn.normalColor);
  // Releasing takes the pressed sprite away again; the image was given none of its own, so null
  // remains.
  EXPECT_EQ(img.activeSprite(), nullptr);

  // Two fingers on one button: it stays pressed until both lift.
  EventSystem::PointerDown(1, {200, 150});
  EventSystem::PointerDown(2, {250, 150});
  EventSystem::PointerUp(1, {200, 150});
  EXPECT_TRUE(btn.isPressed());
  EventSystem::PointerUp(2, {250, 150});
  EXPECT_FALSE(btn.isPressed());

  btn.interactable = false;
  // `interactable` is a plain member, so the look is refreshed by hand before the tint is read.
  btn.RefreshLook();
  EXPECT_EQ(img.stateTint(), btn.disabledColor);
  EventSystem::PointerDown(1, {200, 150});
  EXPECT_FALSE(btn.isPressed());
  // Ends the press even though the button ignored it, so pointer 1 is not left down.
  EventSystem::PointerUp(1, {200, 150});
}

struct UvCase {
  Rect uv;
  int x, y, w, h;  // expected region in a 100x50 sprite region at (10, 20), rows top-down
};

TEST(RawImageTest, UvRectPicksTheRegionWithYUp) {
  Sprite s;
  s.x = 10;
  s.y = 20;
  s.w = 100;
  s.h = 50;
  // Gives the source a border so that the check for 0 below proves it was removed.
  s.border[0] = 5;
  const UvCase cases[] = {
      {{0, 0, 1, 1}, 10, 20, 100, 50},       {{0, 0, 0.5f, 1}, 10, 20, 50, 50},
      {{0, 0, 1, 0.2f}, 10, 60, 100, 10},     // the bottom strip: the last rows of the region
      {{0, 0.8f, 1, 0.2f}, 10, 20, 100, 10},  // the top strip: the first rows
      {{0.5f, 0.5f, 2, 2}, 60, 20, 50, 25},   // clamped to the region
  };
  for (const auto& k : cases) {
    // UV counts from the bottom and sprite rows from the top, so the first row is y + h * (1 -
    // uv.y - uv.height). The bottom strip gives 20 + 50 * 0.8 = 60, with 10 rows. In the last case
    // 0.5..2.5 is cut to 0.5..1, leaving 50 x 25 pixels.
    Sprite r = RawImage::SubRegion(s, k.uv);
    EXPECT_EQ(r.x, k.x);
    EXPECT_EQ(r.y, k.y);
    EXPECT_EQ(r.w, k.w);
    EXPECT_EQ(r.h, k.h);
    EXPECT_EQ(r.border[0], 0);  // a crop is never nine-sliced
  }
}

TEST_F(UiControlsTest, AFlickedListGlidesAndStopsAtItsEnd) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 100, 400, 600);
  view.gameObject().AddComponent<Image>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  // The position is relative to the view, so the content spans y -100..700 and its top meets the
  // view's top at 700. It is 200 taller than the view, so its lower edge can rise from -100 to
  // 100.
  RectTransform& content = MakeRect(view.gameObject(), "Content", 0, -200, 400, 800);  // 200 to scroll
  scroll.content = content;
  // Update is called by hand here and no frame sets the clock, so the test supplies the time step
  // itself.
  Time::unscaledDeltaTime = 1 / 60.f;
  EventSystem::PointerDown(1, {700, 300});
  for (int i = 1; i <= 5; ++i) {
    EventSystem::PointerMove(1, {700, 300 + 30.f * i});
    // An update after each move lets the list see the finger travel 30 pixels per step, from which
    // its speed at release comes.
    scroll.Update();
  }
  EventSystem::PointerUp(1, {700, 450});
  float released = content.WorldRect().y;
  // The content followed the finger by 5 * 30 = 150 pixels to y = 50. That is 50 short of the end,
  // which leaves room to glide.
  EXPECT_NEAR(released, -100 + 150, 1e-3f);
  EXPECT_GT(scroll.velocity.y, 0);
  scroll.Update();
  float next = content.WorldRect().y;
  EXPECT_GT(next, released);  // it keeps going up after the finger has lifted
  // Ten seconds of steps, ample for the glide to finish.
  for (int i = 0; i < 600; ++i) scroll.Update();
  EXPECT_NEAR(content.WorldRect().y, 100, 1e-3f);  // glided to the bottom end and no further
  EXPECT_EQ(scroll.velocity, Vector2{});
  scroll.inertia = false;
  // Position 1 is the top of the list: the content's upper edge is back at the view's, 100 + 600 =
  // 700.
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content.WorldRect().y + content.WorldRect().height, 700, 1e-3f);
}
