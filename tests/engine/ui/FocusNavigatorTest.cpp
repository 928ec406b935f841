// SPDX-License-Identifier: MIT
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using D = FocusNavigator::Direction;

class FocusNavigatorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas();
  }
  // A row of buttons 300 wide with 100 between them, at height y.
  std::vector<Button*> Row(GameObject& parent, const std::string& prefix, float y, int count) {
    std::vector<Button*> out;
    for (int i = 0; i < count; ++i)
      out.push_back(&MakeButton(parent, prefix + std::to_string(i), 300 + 400.f * i, y, 300, 150));
    return out;
  }
  static std::string FocusedName() {
    GameObject* f = FocusNavigator::focused();
    return f ? f->name : "none";
  }
  Canvas* canvas = nullptr;
};

// Two rows: T0 T1 T2 above, B0 B1 below them under T0 and T1.
TEST_F(FocusNavigatorTest, MovesToTheNearestButtonThatWayAndWrapsAtTheEdges) {
  Row(canvas->gameObject(), "T", 700, 3);
  MakeButton(canvas->gameObject(), "B0", 300, 200, 300, 150);
  MakeButton(canvas->gameObject(), "B1", 700, 200, 300, 150);
  struct Case {
    const char* from;
    D way;
    const char* to;
  } cases[] = {
      {"T0", D::Right, "T1"},
      {"T1", D::Right, "T2"},
      {"T2", D::Right, "T0"},  // wraps along its row
      {"T0", D::Left, "T2"},
      {"T1", D::Down, "B1"},
      {"T0", D::Down, "B0"},
      {"T2", D::Down, "B1"},
      {"B1", D::Up, "T1"},
      {"B0", D::Right, "B1"},
      {"B1", D::Right, "T2"},  // nothing more in its row: the
                               // nearest button to the right,
                               // a row up
      {"B0", D::Left, "B1"},   // nothing to the left at all: wraps along its row
      {"B0", D::Down, "T0"},   // wraps to the top row, same column
  };
  FocusNavigator::Move(D::Up);  // the first key shows the focus
  ASSERT_TRUE(FocusNavigator::visible());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    FocusNavigator::Select(*GameObject::Find(std::string("Canvas/") + c.from));
    FocusNavigator::Move(c.way);
    EXPECT_EQ(FocusedName(), c.to);
  }
}

TEST_F(FocusNavigatorTest, FirstKeyShowsTheMiddleButtonSubmitClicksAndAPointerHidesTheRing) {
  auto row = Row(canvas->gameObject(), "B", 450, 3);  // B1 stands in the middle of the screen
  int clicks[3] = {};
  for (int i = 0; i < 3; ++i) row[i]->onClick.AddListener([&clicks, i] { ++clicks[i]; });
  EXPECT_EQ(FocusNavigator::focused(), nullptr);
  FocusNavigator::Submit();  // shows, does not click
  EXPECT_EQ(FocusedName(), "B1");
  FocusNavigator::Submit();
  FocusNavigator::Move(D::Left);
  FocusNavigator::Submit();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1);
  EXPECT_EQ(clicks[2], 0);

  Tap(1, {50, 50});  // a pointer used anywhere hides the ring
  EXPECT_FALSE(FocusNavigator::visible());
  EXPECT_EQ(FocusNavigator::focused(), nullptr);
  FocusNavigator::Move(D::Right);  // and the next key shows it where it was
  EXPECT_EQ(FocusedName(), "B0");
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(FocusNavigatorTest, SkipsButtonsThatCannotBeUsed) {
  auto row = Row(canvas->gameObject(), "B", 450, 4);
  row[1]->interactable = false;
  row[2]->navigable = false;
  Toggle& t =
      MakeImage(canvas->gameObject(), "Toggle", 300, 800, 100, 100).gameObject().AddComponent<Toggle>();
  MakeImage(canvas->gameObject(), "Picture", 300, 100, 300, 150);  // no control at all
  auto& group = row[3]->gameObject().AddComponent<CanvasGroup>();
  std::vector<std::string> names;
  for (GameObject* go : FocusNavigator::Candidates()) names.push_back(go->name);
  EXPECT_EQ(names, (std::vector<std::string>{"B0", "B3", "Toggle"}));
  group.interactable = false;
  t.gameObject().SetActive(false);
  names.clear();
  for (GameObject* go : FocusNavigator::Candidates()) names.push_back(go->name);
  EXPECT_EQ(names, (std::vector<std::string>{"B0"}));
}

// Only the topmost window's buttons take the focus; when it closes, the focus goes back to the
// screen's button that had it.
TEST_F(FocusNavigatorTest, OnlyTheTopmostWindowIsWalkedAndClosingItGivesTheFocusBack) {
  auto screen = Row(canvas->gameObject(), "S", 100, 3);
  FocusNavigator::Move(D::Right);
  FocusNavigator::Select(screen[2]->gameObject());
  auto window = [this](const char* name, float y) -> GameObject& {
    GameObject& root = MakeRect(canvas->gameObject(), name, 0, 0, 1920, 1080).gameObject();
    MakeImage(root, "Mask", 0, 0, 1920, 1080).gameObject().AddComponent<ModalLayer>();
    Row(root, "W", y, 2);
    return root;
  };
  GameObject& pause = window("Pause", 500);
  FocusNavigator::Refresh();
  EXPECT_EQ(FocusNavigator::focused()->transform.parent()->gameObject().name, "Pause");
  FocusNavigator::Move(D::Right);
  FocusNavigator::Move(D::Right);
  for (GameObject* go : FocusNavigator::Candidates())
    EXPECT_EQ(go->transform.parent()->gameObject().name, "Pause");
  GameObject* inPause = FocusNavigator::focused();

  GameObject& question = window("Question", 800);
  FocusNavigator::Refresh();
  EXPECT_EQ(FocusNavigator::focused()->transform.parent()->gameObject().name, "Question");
  DestroyImmediate(question);
  FocusNavigator::Refresh();
  EXPECT_EQ(FocusNavigator::focused(), inPause);
  DestroyImmediate(pause);
  FocusNavigator::Refresh();
  EXPECT_EQ(FocusNavigator::focused(), &screen[2]->gameObject());
}

// A list longer than its view: the d-pad walks on into the hidden slots and scrolls them in.
TEST_F(FocusNavigatorTest, WalksIntoAScrollListsHiddenSlotsAndScrollsThemIntoView) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 100, 400, 600);
  view.gameObject().AddComponent<Image>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content =
      MakeRect(view.gameObject(), "Content", 0, -600, 400, 1200);  // top at the view's top
  scroll.content = content;
  std::vector<Button*> slots;
  for (int i = 0; i < 6; ++i)  // slot 0 at the top; slots 3 to 5 below the view
    slots.push_back(
        &MakeButton(content.gameObject(), "Slot" + std::to_string(i), 0, 1000 - 200.f * i, 400, 200));
  World::Get().RunStarts();
  auto inView = [&](int i) {
    Rect v = view.WorldRect(), r = slots[i]->GetComponent<RectTransform>()->WorldRect();
    return r.y >= v.y - 0.01f && r.y + r.height <= v.y + v.height + 0.01f;
  };
  FocusNavigator::Move(D::Down);
  FocusNavigator::Select(slots[2]->gameObject());
  EXPECT_FALSE(inView(3));
  FocusNavigator::Move(D::Down);
  EXPECT_EQ(FocusedName(), "Slot3");
  EXPECT_TRUE(inView(3));
  FocusNavigator::Move(D::Down);
  FocusNavigator::Move(D::Down);
  EXPECT_EQ(FocusedName(), "Slot5");
  EXPECT_TRUE(inView(5));
  EXPECT_FALSE(inView(0));
  FocusNavigator::Move(D::Down);  // wraps to the top, which scrolls back
  EXPECT_EQ(FocusedName(), "Slot0");
  EXPECT_TRUE(inView(0));
}

// A question's safe answer takes the focus first, wherever it stands; without one the focus starts
// nearest the middle.
TEST_F(FocusNavigatorTest, AWindowsFocusFirstControlTakesTheFocusWhenItOpens) {
  auto row = Row(canvas->gameObject(), "B", 450, 3);  // B1 is nearest the middle
  struct Case {
    int first;  // -1: none marked
    const char* focused;
  } cases[] = {{-1, "B1"}, {0, "B0"}, {2, "B2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    FocusNavigator::Reset();
    for (int i = 0; i < 3; ++i) row[i]->focusFirst = i == c.first;
    FocusNavigator::Move(D::Down);
    EXPECT_EQ(FocusedName(), c.focused);
  }
}
