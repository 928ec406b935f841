// SPDX-License-Identifier: MIT
#include "engine/ui/LayoutRow.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

// Checks UI geometry in numbers, from output pixels to canvas units, then rects placed by anchors,
// and last the children that a LayoutRow arranges. Most tests set a screen size, build objects
// under a canvas and compare WorldRect with hand-computed corners, with y growing upwards. Plain
// rects can be read straight after a setter or a screen change, while the row tests must call
// UISystem::Layout before they read. Tables of cases run in a loop under SCOPED_TRACE, which names
// the failing case.
struct ScreenCase {
  int pw, ph;
  float width, scale;
};

// The canvas stays 1080 units high, so the scale is ph / 1080 and the width is pw divided by that
// scale. For 1024x768 the scale is 768 / 1080, about 0.711, and the width 1024 / 0.711 = 1440.
TEST_F(UiTest, CanvasKeepsItsHeightAndWidensWithTheAspect) {
  const ScreenCase cases[] = {
      {1920, 1080, 1920, 1},            // 16:9
      {2340, 1080, 2340, 1},            // 19.5:9
      {1440, 1080, 1440, 1},            // 4:3
      {3840, 2160, 1920, 2},            // 16:9 at twice the pixels
      {1024, 768, 1440, 768 / 1080.f},  // 4:3 below the reference
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pw) + "x" + std::to_string(c.ph));
    Screen::SetOutputSize(c.pw, c.ph);
    EXPECT_FLOAT_EQ(Screen::height(), 1080);
    EXPECT_NEAR(Screen::width(), c.width, 1e-3f);
    EXPECT_NEAR(Screen::canvasScale(), c.scale, 1e-6f);
    // The canvas's far corner must land on the output's far corner, which ties width and scale
    // together: 1440 units at 768 / 1080 give 1024 pixels again.
    Vector2 px = Screen::CanvasToPixel(Vector2{Screen::width(), 1080});
    EXPECT_NEAR(px.x, c.pw, 1e-2f);
    EXPECT_NEAR(px.y, c.ph, 1e-2f);
    // The way back uses a different fraction on each axis, so swapped axes would show. At
    // 1024x768, pixel (256, 384) becomes (360, 540).
    Vector2 back = Screen::PixelToCanvas({c.pw / 4.f, c.ph / 2.f});
    EXPECT_NEAR(back.x, Screen::width() / 4, 1e-2f);
    EXPECT_NEAR(back.y, 540, 1e-2f);
  }
}

// Window and touch input measure y downwards from the top, the canvas upwards from the bottom. At
// 3840x2160 the scale is 2, so window pixel (0, 0) is canvas (0, 1080), and the normalized point
// (1, 1) is canvas (1920, 0).
TEST_F(UiTest, WindowAndTouchCoordinatesFlipToALowerLeftOrigin) {
  Screen::SetOutputSize(3840, 2160);
  Vector2 p = Screen::TopLeftPixelToCanvas({0, 0});  // the window's top-left corner
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, 1080, 1e-3f);
  p = Screen::NormalizedTopLeftToCanvas({1, 1});  // a finger at the bottom-right corner
  EXPECT_NEAR(p.x, 1920, 1e-3f);
  EXPECT_NEAR(p.y, 0, 1e-3f);
  Screen::SetOutputSize(0, 100);  // a minimised window reports nothing usable
  // The width still reads 3840 from the call at the top of the test: a size with a zero side
  // leaves the last usable one in force.
  EXPECT_EQ(Screen::pixelWidth(), 3840);
}

// MakeCanvas gives its rect no size, so the 2340 expected here can come only from the screen.
TEST_F(UiTest, RootCanvasFillsTheScreen) {
  Screen::SetOutputSize(2340, 1080);
  Canvas& c = MakeCanvas();
  ExpectRect(c.rectTransform().WorldRect(), 0, 0, 2340, 1080);
}

// One placement and the rect it must give. The first five vectors go to the RectTransform's
// setters; anchors and pivot are fractions, while anchored and sizeDelta are canvas units.
struct AnchorCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Rect expected;  // in the canvas, inside a 1000x500 parent whose corner is at (100, 200)
};

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot stands at the
// point between the anchors that the pivot fraction picks, plus the anchored offset, and the
// corner lies pivot times size before it. For "top-right, pivot top-right" the pivot's x is 100 +
// 1000 - 5 = 1095, and the corner's x is 1095 - 40 = 1055. For the 20 inset, the width is 1000 -
// 40 = 960 and the left edge 600 - 480 = 120.
TEST_F(UiTest, AnchorsPivotAndSizePlaceTheRect) {
  const AnchorCase cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {500, 400, 200, 100}},
      {"centre, moved",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {30, -20},
       {200, 100},
       {530, 380, 200, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}},
      {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {1055, 665, 40, 30}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 1000, 500}},
      {"stretch with a 20 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 220, 960, 460}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {100, 210, 1000, 80}},
      {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {600, 200, 500, 500}},
  };
  Canvas& c = MakeCanvas();
  RectTransform& parent = MakeRect(c.gameObject(), "Parent", 100, 200, 1000, 500);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    auto& go = GameObject::Create(k.what, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(k.anchorMin, k.anchorMax);
    rt.SetPivot(k.pivot);
    rt.SetSizeDelta(k.sizeDelta);
    rt.SetAnchoredPosition(k.anchored);
    ExpectRect(rt.WorldRect(), k.expected.x, k.expected.y, k.expected.width, k.expected.height);
    // The anchored position must read back as it was set, also where the anchors are stretched and
    // the rect's size comes from the parent.
    EXPECT_NEAR(rt.anchoredPosition().x, k.anchored.x, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, k.anchored.y, 1e-3f);
    // The object's world position is its pivot, in canvas units.
    Vector2 pos = rt.transform().position();
    EXPECT_NEAR(pos.x, k.expected.x + k.pivot.x * k.expected.width, 1e-3f);
    EXPECT_NEAR(pos.y, k.expected.y + k.pivot.y * k.expected.height, 1e-3f);
  }
}

// Each level is placed inside the one above, so an error high in the chain shows in all the rects
// below it. The panel sets neither anchors nor pivot and relies on both defaulting to the centre:
// 960 + 100 - 400 = 660 and 540 + 50 - 300 = 290.
TEST_F(UiTest, NestedRectsFollowTheChainAndItsScale) {
  Canvas& c = MakeCanvas();
  auto& panelGo = GameObject::Create("Panel", &c.transform());
  auto& panel = panelGo.AddComponent<RectTransform>();
  panel.SetSizeDelta({800, 600});
  panel.SetAnchoredPosition({100, 50});
  ExpectRect(panel.WorldRect(), 660, 290, 800, 600);

  auto& innerGo = GameObject::Create("Inner", &panelGo.transform);
  auto& inner = innerGo.AddComponent<RectTransform>();
  inner.SetStretch();
  inner.SetOffsets({10, 10}, {-10, -10});
  ExpectRect(inner.WorldRect(), 670, 300, 780, 580);

  auto& badgeGo = GameObject::Create("Badge", &innerGo.transform);
  auto& badge = badgeGo.AddComponent<RectTransform>();
  // Place takes one point as both anchor and pivot, so the badge's own top-right corner sits 5
  // units inside the inner rect's, at (1445, 875). Less its 100x40 size, that gives (1345, 835).
  badge.Place({1, 1}, {-5, -5}, {100, 40});
  ExpectRect(badge.WorldRect(), 1345, 835, 100, 40);

  // Halving the panel halves everything inside it about the panel's pivot (the screen centre + 100,50).
  panelGo.transform.localScale = {0.5f, 0.5f};
  // The pivot (1060, 590) stays put and distances from it halve. The badge's right edge was 385 to
  // the right of it and is now 192.5, at 1252.5; less the halved width of 50 this gives 1202.5.
  ExpectRect(panel.WorldRect(), 860, 440, 400, 300);
  ExpectRect(inner.WorldRect(), 865, 445, 390, 290);
  ExpectRect(badge.WorldRect(), 1202.5f, 712.5f, 50, 20);
}

TEST_F(UiTest, ChildrenMoveWithTheirAnchorsWhenTheParentOrTheScreenChanges) {
  Canvas& c = MakeCanvas();
  // A pause button kept 24 units from the top-right corner, and a full-width bar at the bottom.
  auto& pauseGo = GameObject::Create("Pause", &c.transform());
  auto& pause = pauseGo.AddComponent<RectTransform>();
  pause.Place({1, 1}, {-24, -24}, {120, 120});
  auto& barGo = GameObject::Create("Bar", &c.transform());
  auto& bar = barGo.AddComponent<RectTransform>();
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 100});
  // The 144 is the 24 unit gap plus the button's own 120, since its pivot is the top-right corner.
  ExpectRect(pause.WorldRect(), 1920 - 144, 1080 - 144, 120, 120);

  // Nothing is laid out again between the resize and the checks: the rects must follow the new
  // screen width at once. The bar has a width delta of 0 across full-width anchors, so it is as
  // wide as the canvas.
  Screen::SetOutputSize(2340, 1080);
  ExpectRect(pause.WorldRect(), 2340 - 144, 1080 - 144, 120, 120);
  ExpectRect(bar.WorldRect(), 0, 0, 2340, 100);
  Screen::SetOutputSize(1440, 1080);
  ExpectRect(pause.WorldRect(), 1440 - 144, 1080 - 144, 120, 120);
  EXPECT_NEAR(pauseGo.transform.position().x, 1440 - 24, 1e-3f);  // the pivot, its top-right corner

  // A parent that grows carries a child anchored at its top.
  RectTransform& box = MakeRect(c.gameObject(), "Box", 0, 0, 300, 300);
  auto& titleGo = GameObject::Create("Title", &box.transform());
  auto& title = titleGo.AddComponent<RectTransform>();
  title.Place({0.5f, 1}, {0, -10}, {200, 50});
  ExpectRect(title.WorldRect(), 50, 240, 200, 50);
  // The box's pivot is its lower-left corner, so it grows right and up. The title's anchor moves
  // from (150, 300) to (250, 400), and its left edge from 50 to 250 - 100 = 150.
  box.SetSizeDelta({500, 400});
  ExpectRect(title.WorldRect(), 150, 340, 200, 50);
}

TEST_F(UiTest, MovingTheTransformMovesTheRect) {
  // Game code places UI by world position (a joystick under the finger): the rect follows, and
  // anchoredPosition reads the new place.
  Canvas& c = MakeCanvas();
  auto& go = GameObject::Create("BG", &c.transform());
  auto& rt = go.AddComponent<RectTransform>();
  rt.Place({0, 0}, {0, 0}, {200, 200});
  // With the pivot in the middle, SetPosition puts the rect's centre at (300, 250) and its corner
  // 100 units lower on both axes. The anchor stays at the canvas's lower-left corner, so
  // anchoredPosition equals the world position.
  rt.SetPivot({0.5f, 0.5f});
  go.transform.SetPosition({300, 250});
  ExpectRect(rt.WorldRect(), 200, 150, 200, 200);
  EXPECT_NEAR(rt.anchoredPosition().x, 300, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, 250, 1e-3f);
  auto center = UISystem::CanvasCenterOf(go);
  ASSERT_TRUE(center.has_value());
  EXPECT_NEAR(center->x, 300, 1e-3f);
  // An object without a RectTransform yields an empty optional, so callers must test the result
  // before they use it.
  auto& plain = GameObject::Create("NoRect");
  EXPECT_FALSE(UISystem::CanvasCenterOf(plain).has_value());
}

TEST_F(UiTest, SetAnchorKeepsTheSizeAndMeasuresFromTheNewPoint) {
  Canvas& c = MakeCanvas();
  auto& go = GameObject::Create("Panel", &c.transform());
  auto& rt = go.AddComponent<RectTransform>();
  rt.SetStretch();
  rt.SetOffsets({100, 100}, {-100, -100});  // 1720 x 880
  // The stretched size of 1720x880 has to survive when the anchors close to one point. The pivot
  // stays at the centre, so anchoring that centre to the canvas's corner puts the rect's own
  // corner at (-860, -440).
  rt.SetAnchor({0, 0});
  rt.SetAnchoredPosition({0, 0});
  ExpectRect(rt.WorldRect(), -860, -440, 1720, 880);
}

// One LayoutRow setup. The expected rects hold A first and B second; the hidden child between them
// has no entry.
struct RowCase {
  const char* what;
  LayoutRow::Direction dir;
  TextAnchor align;
  bool expand;
  std::vector<Rect> expected;  // children's world rects
};

// The padding leaves 560x260 inside the row, from x = 120 and with its top at 480. Centred, the
// children take 100 + 10 + 100 = 210, so A starts at 120 + (560 - 210) / 2 = 295. Shared out, each
// gets (560 - 10) / 2 = 275 in width but keeps its height. In the column, A's bottom is at 430 and
// B's at 430 - 10 - 80 = 340.
TEST_F(UiTest, LayoutRowPlacesActiveChildrenInOrder) {
  const RowCase cases[] = {
      {"row from the left",
       LayoutRow::Direction::Horizontal,
       TextAnchor::UpperLeft,
       false,
       {{120, 500 - 20 - 50, 100, 50}, {230, 500 - 20 - 80, 100, 80}}},
      {"row centred",
       LayoutRow::Direction::Horizontal,
       TextAnchor::MiddleCenter,
       false,
       {{100 + 20 + (560 - 210) / 2.f, 200 + (300 - 50) / 2.f, 100, 50},
        {100 + 20 + (560 - 210) / 2.f + 110, 200 + (300 - 80) / 2.f, 100, 80}}},
      {"row shared out",
       LayoutRow::Direction::Horizontal,
       TextAnchor::UpperLeft,
       true,
       {{120, 430, 275, 50}, {405, 400, 275, 80}}},
      {"column from the top",
       LayoutRow::Direction::Vertical,
       TextAnchor::UpperLeft,
       false,
       {{120, 430, 100, 50}, {120, 340, 100, 80}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // SetUp runs once per test, not per case, so the loop clears the world itself. References from
    // the case before must not be used past this point.
    World::Get().Reset();
    Canvas& c = MakeCanvas();
    // A 600x300 row at (100, 200), 20 units of padding, 10 apart.
    RectTransform& row = MakeRect(c.gameObject(), "Row", 100, 200, 600, 300);
    auto& lay = row.gameObject().AddComponent<LayoutRow>();
    lay.direction = k.dir;
    lay.childAlignment = k.align;
    lay.childForceExpand = k.expand;
    lay.spacing = 10;
    lay.padding = {20, 20, 20, 20};
    RectTransform& a = MakeRect(row.gameObject(), "A", 0, 0, 100, 50);
    // Created between A and B, and large enough that counting it would push B far out of place. An
    // inactive child must take neither room nor spacing.
    RectTransform& hidden = MakeRect(row.gameObject(), "Hidden", 0, 0, 999, 999);
    hidden.gameObject().SetActive(false);
    RectTransform& b = MakeRect(row.gameObject(), "B", 0, 0, 100, 80);
    // MakeRect left both children at the row's lower-left corner; this pass moves them to their
    // places.
    UISystem::Layout();
    const Rect& ea = k.expected[0];
    const Rect& eb = k.expected[1];
    ExpectRect(a.WorldRect(), ea.x, ea.y, ea.width, ea.height);
    ExpectRect(b.WorldRect(), eb.x, eb.y, eb.width, eb.height);
  }
}

TEST_F(UiTest, LayoutRowFitsItsContent) {
  Canvas& c = MakeCanvas();
  auto& go = GameObject::Create("Content", &c.transform());
  auto& content = go.AddComponent<RectTransform>();
  // The pivot on the top edge decides which way the fitted height grows. The height of 10 is a
  // placeholder that fitContent replaces.
  content.Place({0.5f, 1}, {0, 0}, {400, 10});
  auto& lay = go.AddComponent<LayoutRow>();
  lay.direction = LayoutRow::Direction::Vertical;
  lay.spacing = 5;
  lay.padding.top = 10;
  lay.padding.bottom = 10;
  lay.fitContent = true;
  for (int i = 0; i < 4; ++i) MakeRect(go, "Slot" + std::to_string(i), 0, 0, 400, 100);
  UISystem::Layout();
  // 4 x 100 + 3 x 5 + 20 of padding, growing down from the top edge.
  ExpectRect(content.WorldRect(), 760, 1080 - 435, 400, 435);
  // The last slot checks the stacking as well as the total: its bottom is at 655, which is the
  // content's bottom at 645 plus the bottom padding of 10.
  RectTransform* last = go.transform.GetChild(3)->gameObject().GetComponent<RectTransform>();
  ExpectRect(last->WorldRect(), 760, 1080 - 10 - 3 * 105 - 100, 400, 100);
}

// A squeezing row keeps its spacing while its children fit, and closes them up past that, so the
// last one ends at the row's end (a row of hearts that grows in a battle).
TEST_F(UiTest, ASqueezingRowClosesUpChildrenThatWouldRunPastItsEnd) {
  // Children are 80 wide and 10 apart, so the normal step is 90. Four need 4 x 80 + 3 x 10 = 350
  // of the 400 and keep it; six would need 530, so the step shrinks to 320 / 5 = 64, and the
  // children overlap. A lone child has no step, hence 0.
  struct Case {
    int children;
    float step;  // from one child's left edge to the next one's
  } cases[] = {{1, 0}, {3, 90}, {4, 90}, {6, (400 - 80) / 5.f}, {12, (400 - 80) / 11.f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.children);
    World::Get().Reset();
    Canvas& c = MakeCanvas();
    RectTransform& row = MakeRect(c.gameObject(), "Row", 100, 200, 400, 80);
    auto& lay = row.gameObject().AddComponent<LayoutRow>();
    lay.spacing = 10;
    lay.squeeze = true;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < k.children; ++i) kids.push_back(&MakeRect(row.gameObject(), "Heart", 0, 0, 80, 80));
    UISystem::Layout();
    for (int i = 0; i < k.children; ++i)
      ExpectRect(kids[size_t(i)]->WorldRect(), 100 + k.step * float(i), 200, 80, 80);
    // The row ends at 100 + 400 = 500. The small margin absorbs float rounding in steps such as
    // 320 / 11.
    EXPECT_LE(kids.back()->WorldRect().x + 80, 500 + 1e-3f);
  }
}
