// SPDX-License-Identifier: MIT
#include <stdexcept>

#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Logs every pointer event it receives, with the pointer id.
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
  std::vector<std::string> log;
  std::vector<PointerEventData> downs;
  void OnPointerDown(PointerEventData& e) override {
    log.push_back("down" + std::to_string(e.pointerId));
    downs.push_back(e);
  }
  void OnPointerUp(PointerEventData& e) override { log.push_back("up" + std::to_string(e.pointerId)); }
  void OnPointerClick(PointerEventData& e) override { log.push_back("click" + std::to_string(e.pointerId)); }
  void OnBeginDrag(PointerEventData& e) override { log.push_back("begin" + std::to_string(e.pointerId)); }
  void OnDrag(PointerEventData& e) override { log.push_back("drag" + std::to_string(e.pointerId)); }
  void OnEndDrag(PointerEventData& e) override { log.push_back("end" + std::to_string(e.pointerId)); }
};

// Only presses and clicks: a button-like target that never takes drags.
struct ClickProbe : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  int downs = 0, ups = 0, clicks = 0;
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerUp(PointerEventData&) override { ++ups; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

using Log = std::vector<std::string>;

}  // namespace

class UiEventsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas();
    a = &MakeImage(canvas->gameObject(), "A", 100, 100, 200, 200).gameObject().AddComponent<ClickProbe>();
    b = &MakeImage(canvas->gameObject(), "B", 1000, 100, 200, 200).gameObject().AddComponent<ClickProbe>();
  }
  Canvas* canvas = nullptr;
  ClickProbe* a = nullptr;
  ClickProbe* b = nullptr;
};

TEST_F(UiEventsTest, TwoPointersHeldAtOnceReachTwoTargets) {
  // The joystick thumb and the fire button thumb.
  Probe& stick =
      MakeImage(canvas->gameObject(), "Stick", 0, 400, 600, 600).gameObject().AddComponent<Probe>();
  Probe& fire =
      MakeImage(canvas->gameObject(), "Fire", 1500, 100, 300, 300).gameObject().AddComponent<Probe>();
  EventSystem::PointerDown(1, {300, 700});
  EventSystem::PointerDown(2, {1600, 200});
  EXPECT_EQ(EventSystem::pressedPointerCount(), 2);
  EventSystem::PointerMove(1, {450, 700});  // the stick drags; the fire button hears nothing of it
  EventSystem::PointerUp(2, {1600, 200});
  // Finger 1 leaves the stick's rect and lifts over the fire button: the stick keeps it.
  EventSystem::PointerMove(1, {1600, 250});
  EventSystem::PointerUp(1, {1600, 250});
  EXPECT_EQ(stick.log, (Log{"down1", "begin1", "drag1", "drag1", "up1", "end1"}));
  EXPECT_EQ(fire.log, (Log{"down2", "up2", "click2"}));
  EXPECT_EQ(EventSystem::pressedPointerCount(), 0);
}

TEST_F(UiEventsTest, EventDataCarriesPositionsInCanvasUnits) {
  Probe& p = MakeImage(canvas->gameObject(), "P", 500, 500, 400, 400).gameObject().AddComponent<Probe>();
  EventSystem::PointerDown(7, {600, 650});
  ASSERT_EQ(p.downs.size(), 1u);
  EXPECT_EQ(p.downs[0].pointerId, 7);
  EXPECT_EQ(p.downs[0].position, (Vector2{600, 650}));
  EXPECT_EQ(p.downs[0].pressPosition, (Vector2{600, 650}));
  EXPECT_EQ(p.downs[0].pointerPressRaycast.gameObject.get(), &p.gameObject());
  EXPECT_EQ(EventSystem::PressedObject(7), &p.gameObject());
}

struct ClickCase {
  const char* what;
  std::vector<Vector2> path;  // down at the first point, moves, up at the last
  int clicksA, clicksB;
};

TEST_F(UiEventsTest, AClickIsAnUpOnTheElementThatGotTheDown) {
  // A spans (100..300, 100..300), B spans (1000..1200, 100..300).
  const ClickCase cases[] = {
      {"down and up on A", {{200, 200}, {200, 200}}, 1, 0},
      {"down on A, up on B", {{200, 200}, {1100, 200}}, 0, 0},
      {"down on B, up on A", {{1100, 200}, {200, 200}}, 0, 0},
      {"down on A, off and back, up on A", {{200, 200}, {700, 600}, {1100, 200}, {250, 150}}, 1, 0},
      {"down on A, up just past its edge", {{200, 200}, {305, 200}}, 1, 0},
      {"down on A, up well outside", {{200, 200}, {400, 200}}, 0, 0},
      {"down on nothing, up on A", {{600, 600}, {200, 200}}, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    a->downs = a->ups = a->clicks = 0;
    b->downs = b->ups = b->clicks = 0;
    EventSystem::PointerDown(1, k.path.front());
    for (size_t i = 1; i + 1 < k.path.size(); ++i) EventSystem::PointerMove(1, k.path[i]);
    EventSystem::PointerUp(1, k.path.back());
    EXPECT_EQ(a->clicks, k.clicksA);
    EXPECT_EQ(b->clicks, k.clicksB);
    // The up always goes to the element that got the down.
    EXPECT_EQ(a->ups, a->downs);
    EXPECT_EQ(b->ups, b->downs);
  }
}

TEST_F(UiEventsTest, ALabelOverAButtonDoesNotEatTheTap) {
  Button& btn = MakeButton(canvas->gameObject(), "Btn", 500, 500, 300, 120);
  int clicks = 0;
  btn.onClick.AddListener([&] { ++clicks; });
  auto& labelRt = MakeRect(btn.gameObject(), "Text", 0, 0, 300, 120);
  Text& label = labelRt.gameObject().AddComponent<Text>();
  label.text = "开始";
  Tap(1, {650, 560});
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(EventSystem::RaycastAll({650, 560}).size(), 1u);

  // Switched on, the label is hit first; the tap still reaches the button through the parents.
  label.raycastTarget = true;
  auto hits = EventSystem::RaycastAll({650, 560});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.get(), &label.gameObject());
  Tap(1, {650, 560});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, TopmostTargetFollowsCanvasOrderThenSiblingOrder) {
  // An overlay canvas created first but sorted above, then a later sibling on the base canvas.
  Canvas& top = MakeCanvas("Top", 10);
  ClickProbe& over =
      MakeImage(top.gameObject(), "Over", 150, 150, 50, 50).gameObject().AddComponent<ClickProbe>();
  ClickProbe& later =
      MakeImage(canvas->gameObject(), "Later", 120, 120, 50, 50).gameObject().AddComponent<ClickProbe>();
  Tap(1, {175, 175});  // over A, Later and Over: the higher canvas wins
  EXPECT_EQ(over.clicks, 1);
  Tap(1, {130, 130});  // over A and Later: the later sibling wins
  EXPECT_EQ(later.clicks, 1);
  Tap(1, {250, 250});  // only A
  EXPECT_EQ(a->clicks, 1);
  top.sortingOrder = -1;
  Tap(1, {175, 175});
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(later.clicks, 1);
  EXPECT_EQ(a->clicks, 2);  // the base canvas is on top now, and there A covers Over
}

TEST_F(UiEventsTest, InactiveObjectsAndNonBlockingGroupsAreSkipped) {
  ClickProbe& cover =
      MakeImage(canvas->gameObject(), "Cover", 0, 0, 400, 400).gameObject().AddComponent<ClickProbe>();
  Tap(1, {200, 200});
  EXPECT_EQ(cover.clicks, 1);
  EXPECT_EQ(a->clicks, 0);

  cover.gameObject().SetActive(false);
  Tap(1, {200, 200});
  EXPECT_EQ(a->clicks, 1);

  cover.gameObject().SetActive(true);
  auto& group = cover.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap(1, {200, 200});
  EXPECT_EQ(a->clicks, 2);
  EXPECT_EQ(cover.clicks, 1);

  // A non-blocking group lets pointers through its whole subtree.
  ClickProbe& inner =
      MakeImage(cover.gameObject(), "Inner", 50, 50, 200, 200).gameObject().AddComponent<ClickProbe>();
  Tap(1, {200, 200});
  EXPECT_EQ(inner.clicks, 0);
  EXPECT_EQ(a->clicks, 3);

  // A disabled graphic is no target either.
  group.blocksRaycasts = true;
  cover.GetComponent<Image>()->SetEnabled(false);
  inner.GetComponent<Image>()->raycastTarget = false;
  Tap(1, {200, 200});
  EXPECT_EQ(a->clicks, 4);
}

TEST_F(UiEventsTest, NonInteractableButtonsStillBlockButDoNotClick) {
  Button& btn = MakeButton(canvas->gameObject(), "Btn", 100, 100, 200, 200);  // over A
  int clicks = 0;
  btn.onClick.AddListener([&] { ++clicks; });
  btn.interactable = false;
  Tap(1, {200, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(a->clicks, 0);
  btn.interactable = true;
  btn.gameObject().AddComponent<CanvasGroup>().interactable = false;
  Tap(1, {200, 200});
  EXPECT_EQ(clicks, 0);
  btn.GetComponent<CanvasGroup>()->interactable = true;
  Tap(1, {200, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, HandlersAreFoundOnTheParentsOfTheHit) {
  // A plain image inside a pressable panel: the panel gets the press, click and capture.
  Probe& panel =
      MakeImage(canvas->gameObject(), "Panel", 400, 400, 400, 400).gameObject().AddComponent<Probe>();
  Image& icon = MakeImage(panel.gameObject(), "Icon", 100, 100, 100, 100);
  Tap(3, {550, 550});
  EXPECT_EQ(panel.log, (Log{"down3", "up3", "click3"}));
  EXPECT_EQ(EventSystem::RaycastAll({550, 550})[0].gameObject.get(), &icon.gameObject());
}

TEST_F(UiEventsTest, ADragOutOfAScrollListTakesThePointerFromItsButton) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 100, 400, 600);
  view.gameObject().AddComponent<Image>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content =
      MakeRect(view.gameObject(), "Content", 0, -600, 400, 1200);  // top at the view's top
  scroll.content = content;
  Button& slot = MakeButton(content.gameObject(), "Slot", 0, 1000, 400, 200);
  int clicks = 0;
  slot.onClick.AddListener([&] { ++clicks; });

  // A small wobble stays a tap.
  EventSystem::PointerDown(1, {700, 600});
  EventSystem::PointerMove(1, {703, 605});
  EXPECT_TRUE(slot.isPressed());
  EventSystem::PointerUp(1, {703, 605});
  EXPECT_EQ(clicks, 1);

  // A real drag scrolls, releases the button, and the lift is no click.
  EventSystem::PointerDown(1, {700, 550});
  EXPECT_TRUE(slot.isPressed());
  EventSystem::PointerMove(1, {700, 650});
  EXPECT_FALSE(slot.isPressed());
  EXPECT_TRUE(scroll.dragging());
  EXPECT_NEAR(content.WorldRect().y, -400, 1e-3f);
  EventSystem::PointerUp(1, {700, 650});  // still over the slot, which moved along
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll.dragging());

  // Dragging down past the top is held at the top; far up, at the bottom.
  EventSystem::PointerDown(1, {700, 300});
  EventSystem::PointerUp(1, {700, 100});
  EXPECT_NEAR(content.WorldRect().y + content.WorldRect().height, 700, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);
  EventSystem::PointerDown(1, {700, 150});
  EventSystem::PointerUp(1, {700, 1000});
  EXPECT_NEAR(content.WorldRect().y, 100, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
}

// The wheel over a list (over one of its buttons too) scrolls it, a notch at a time, within its
// ends; a list that scrolls sideways takes the wheel's turn as left and right.
TEST_F(UiEventsTest, TheMouseWheelScrollsTheListUnderThePointer) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 100, 400, 600);
  view.gameObject().AddComponent<Image>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.scrollSensitivity = 100;
  RectTransform& content = MakeRect(view.gameObject(), "Content", 0, -600, 400, 1200);
  scroll.content = content;
  MakeButton(content.gameObject(), "Slot", 0, 1000, 400, 200);
  EventSystem::Scroll({700, 600}, {0, -1});  // towards the player: further down the list
  EXPECT_NEAR(content.WorldRect().y, -400, 1e-3f);
  EventSystem::Scroll({700, 300}, {0, -9});
  EXPECT_NEAR(content.WorldRect().y, 100, 1e-3f);  // held at the bottom
  EventSystem::Scroll({700, 300}, {0, 2});
  EXPECT_NEAR(content.WorldRect().y, -100, 1e-3f);
  EventSystem::Scroll({100, 300}, {0, 5});  // not over the list: nothing moves
  EXPECT_NEAR(content.WorldRect().y, -100, 1e-3f);

  scroll.vertical = false;
  scroll.horizontal = true;
  content.SetSizeDelta({1000, 600});
  content.SetAnchoredPosition({0, 0});
  scroll.ClampContent();
  float left = content.WorldRect().x;
  EventSystem::Scroll({700, 300}, {0, -1});
  EXPECT_NEAR(content.WorldRect().x, left - 100, 1e-3f);
}

TEST_F(UiEventsTest, ContentOutsideAMaskCannotBeHit) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 500, 200, 200);
  view.gameObject().AddComponent<RectMask2D>();
  ClickProbe& row =
      MakeImage(view.gameObject(), "Row", 0, -300, 200, 400).gameObject().AddComponent<ClickProbe>();
  Tap(1, {600, 350});  // on the row, below the view
  EXPECT_EQ(row.clicks, 0);
  Tap(1, {600, 550});
  EXPECT_EQ(row.clicks, 1);
}

TEST_F(UiEventsTest, CancelAllReleasesWithoutClicks) {
  Probe& stick =
      MakeImage(canvas->gameObject(), "Stick", 0, 400, 600, 600).gameObject().AddComponent<Probe>();
  EventSystem::PointerDown(1, {200, 200});  // A
  EventSystem::PointerDown(2, {100, 500});
  EventSystem::PointerMove(2, {300, 500});
  EventSystem::CancelAll();
  EXPECT_EQ(a->ups, 1);
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(stick.log, (Log{"down2", "begin2", "drag2", "up2", "end2"}));
  EXPECT_EQ(EventSystem::pressedPointerCount(), 0);
  EventSystem::PointerUp(1, {200, 200});  // the late lift finds nothing to finish
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(a->ups, 1);
}

TEST_F(UiEventsTest, ADownOnAHeldPointerIdReleasesTheOldPressFirst) {
  EventSystem::PointerDown(1, {200, 200});
  EventSystem::PointerDown(1, {1100, 200});  // the up of the first touch was lost
  EventSystem::PointerUp(1, {1100, 200});
  EXPECT_EQ(a->ups, 1);
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(b->clicks, 1);
}

TEST_F(UiEventsTest, ATargetDestroyedDuringThePressIsLetGo) {
  EventSystem::PointerDown(1, {200, 200});
  DestroyImmediate(a->gameObject());
  EventSystem::PointerMove(1, {250, 250});
  EventSystem::PointerUp(1, {250, 250});
  EXPECT_EQ(EventSystem::pressedPointerCount(), 0);
  Tap(1, {1100, 200});
  EXPECT_EQ(b->clicks, 1);
}

// A thumb held on a layer that goes (a banner, a fader that clears, a closed window) passes at its
// next move to what is then under it: that drags, but never clicks.
TEST_F(UiEventsTest, APressHeldThroughALayerThatGoesPassesToWhatIsBelow) {
  Probe& stick =
      MakeImage(canvas->gameObject(), "Stick", 0, 400, 900, 600).gameObject().AddComponent<Probe>();
  Image& layer = MakeImage(canvas->gameObject(), "Layer", 0, 0, 1920, 1080);
  struct Case {
    const char* how;
    void (*remove)(Image&);
  };
  for (Case c : {Case{"disabled", [](Image& i) { i.SetEnabled(false); }},
                 Case{"no raycast target", [](Image& i) { i.raycastTarget = false; }},
                 Case{"deactivated", [](Image& i) { i.gameObject().SetActive(false); }}}) {
    layer.SetEnabled(true);
    layer.raycastTarget = true;
    layer.gameObject().SetActive(true);
    stick.log.clear();
    EventSystem::PointerDown(1, {300, 500});
    EventSystem::PointerMove(1, {320, 500});
    EXPECT_TRUE(stick.log.empty()) << c.how;  // the layer is on top
    c.remove(layer);
    EventSystem::PointerMove(1, {340, 500});
    EventSystem::PointerMove(1, {360, 520});
    EventSystem::PointerUp(1, {360, 520});
    EXPECT_EQ(stick.log, (Log{"down1", "begin1", "drag1", "up1", "end1"})) << c.how;
    ASSERT_FALSE(stick.downs.empty());
    EXPECT_EQ(stick.downs.back().position, (Vector2{340, 500})) << c.how;
  }
  // Pressed on a button that goes: the button under it takes the thumb but is not clicked.
  Image& cover = MakeImage(canvas->gameObject(), "Cover", 100, 100, 200, 200);
  EventSystem::PointerDown(2, {200, 200});
  DestroyImmediate(cover.gameObject());
  EventSystem::PointerMove(2, {210, 200});
  EventSystem::PointerUp(2, {210, 200});
  EXPECT_EQ(a->downs, 1);
  EXPECT_EQ(a->clicks, 0);
}

// A modal layer appearing over a held thumb takes it: the control below lets go and hears nothing
// more until the layer goes, when the thumb passes to it again.
TEST_F(UiEventsTest, AModalLayerTakesHeldPointersUntilItGoes) {
  Probe& stick =
      MakeImage(canvas->gameObject(), "Stick", 0, 400, 900, 600).gameObject().AddComponent<Probe>();
  EventSystem::PointerDown(1, {300, 500});
  EventSystem::PointerMove(1, {320, 500});
  GameObject& window = MakeImage(canvas->gameObject(), "Window", 0, 0, 1920, 1080).gameObject();
  window.AddComponent<ModalLayer>();
  EXPECT_EQ(stick.log, (Log{"down1", "begin1", "drag1", "up1", "end1"}));
  EventSystem::PointerMove(1, {400, 500});
  EventSystem::PointerMove(1, {450, 500});
  EXPECT_EQ(stick.log.size(), 5u);
  DestroyImmediate(window);
  EventSystem::PointerMove(1, {500, 500});
  EventSystem::PointerMove(1, {520, 500});
  EventSystem::PointerUp(1, {520, 500});
  EXPECT_EQ(stick.log,
            (Log{"down1", "begin1", "drag1", "up1", "end1", "down1", "begin1", "drag1", "up1", "end1"}));
}

// Of two windows on one canvas only the topmost shows; the lower one comes back when it closes.
TEST_F(UiEventsTest, AWindowOpenedOverAnotherHidesItUntilItCloses) {
  auto window = [this](const char* name) -> GameObject& {
    GameObject& root = MakeRect(canvas->gameObject(), name, 0, 0, 1920, 1080).gameObject();
    MakeImage(root, "Mask", 0, 0, 1920, 1080).gameObject().AddComponent<ModalLayer>();
    MakeImage(root, "Panel", 600, 300, 700, 500);
    return root;
  };
  GameObject& lower = window("Pause");
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(lower.transform.Find("Panel")->gameObject()), 1.f);
  GameObject& upper = window("Question");
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(lower.transform.Find("Panel")->gameObject()), 0.f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(upper.transform.Find("Panel")->gameObject()), 1.f);
  DestroyImmediate(upper);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(lower.transform.Find("Panel")->gameObject()), 1.f);
}

TEST_F(UiEventsTest, PointerOverUiTracksEachPointer) {
  EXPECT_FALSE(EventSystem::IsPointerOverUI(1));  // never seen
  EventSystem::PointerDown(1, {200, 200});
  EventSystem::PointerDown(2, {700, 700});
  EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
  EventSystem::PointerUp(1, {200, 200});
  EXPECT_FALSE(EventSystem::IsPointerOverUI(1));  // a lifted finger is gone
  EventSystem::PointerMove(-1, {1100, 200});      // the mouse hovers
  EXPECT_TRUE(EventSystem::IsPointerOverUI(-1));
  EventSystem::PointerDown(-1, {1100, 200});
  EventSystem::PointerUp(-1, {1100, 200});
  EXPECT_TRUE(EventSystem::IsPointerOverUI(-1));
}

TEST_F(UiEventsTest, AListenerAddedDuringAClickRunsFromTheNextClick) {
  Button& btn = MakeButton(canvas->gameObject(), "Btn", 500, 500, 200, 200);
  Log log;
  btn.onClick.AddListener([&] {
    log.push_back("first");
    btn.onClick.AddListener([&] { log.push_back("added"); });
  });
  btn.onClick.AddListener([&] { log.push_back("second"); });
  Tap(1, {600, 600});
  EXPECT_EQ(log, (Log{"first", "second"}));
  EXPECT_EQ(btn.onClick.listenerCount(), 3);
  log.clear();
  Tap(1, {600, 600});
  EXPECT_EQ(log, (Log{"first", "second", "added"}));
}

TEST(UIEventTest, ChangesDuringAnInvokeApplyInOrderAfterIt) {
  UIEvent<int> ev;
  std::vector<int> seen;
  UIEvent<int>::Id second = 0;
  // The common "rebind" pattern: clear everything and add the new handler, from inside a listener.
  ev.AddListener([&](int v) {
    seen.push_back(v);
    ev.RemoveAllListeners();
    ev.AddListener([&](int w) { seen.push_back(100 + w); });
    ev.RemoveListener(second);
  });
  second = ev.AddListener([&](int v) { seen.push_back(10 + v); });
  ev.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 11}));  // the second still ran in this dispatch
  EXPECT_EQ(ev.listenerCount(), 1);
  ev.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 11, 102}));
}

TEST(UIEventTest, NestedInvokesFlushOnlyAtTheOutermostEnd) {
  UIEvent<> ev;
  int depth = 0, calls = 0;
  ev.AddListener([&] {
    ++calls;
    if (depth++ == 0) {
      ev.AddListener([&] { ++calls; });
      ev.Invoke();  // the queued listener is not in yet
    }
  });
  ev.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ev.listenerCount(), 2);
}

TEST(UIEventTest, AThrowingListenerIsLoggedAndTheRestRun) {
  Debug::SetQuiet(true);
  Debug::Capture cap;
  UIEvent<> ev;
  int after = 0;
  ev.AddListener([] { throw std::runtime_error("boom"); });
  ev.AddListener([&] { ++after; });
  ev.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(cap.Contains("boom"));
}
