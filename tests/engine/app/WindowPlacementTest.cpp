// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/WindowPlacement.h"

using engine::WindowPlacement;

// Checks how a window's saved position and size are read, written and judged against the displays
// present. Text that does not parse into a plausible placement gives an empty result, and so does
// a missing or broken file, so callers must test the result before using it. Reachable then tells
// whether a placement can still be used on the current displays, and FitDefault works out one from
// a display's usable area.
TEST(WindowPlacementTest, ParseTakesAPlacementAndRefusesAnythingElse) {
  auto p = WindowPlacement::Parse(R"({"x": -20, "y": 40, "width": 1280, "height": 720})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, -20);
  EXPECT_EQ(p->y, 40);
  EXPECT_EQ(p->width, 1280);
  EXPECT_EQ(p->height, 720);
  auto again = WindowPlacement::Parse(p->ToJson());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToJson(), p->ToJson());

  // Refused in turn: broken or non-object JSON, a missing height, a width that is text or a
  // fraction, sizes too small or too large, and a position beyond the range of an int.
  for (const char* bad :
       {"", "{", "[]", "null", R"({"x":0,"y":0,"width":1280})",
        R"({"x":0,"y":0,"width":"1280","height":720})", R"({"x":0,"y":0,"width":12.5,"height":720})",
        R"({"x":0,"y":0,"width":10,"height":720})", R"({"x":0,"y":0,"width":1280,"height":99999})",
        R"({"x":1e12,"y":0,"width":1280,"height":720})"}) {
    EXPECT_FALSE(WindowPlacement::Parse(bad)) << bad;
  }
}

TEST(WindowPlacementTest, SavedPlacementLoadsBackAndABrokenFileIsIgnored) {
  auto dir = std::filesystem::temp_directory_path() /
             ("wp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const auto file = dir / WindowPlacement::kFileName;
  EXPECT_FALSE(WindowPlacement::Load(file));  // a first run
  WindowPlacement p{100, 80, 1024, 600};
  ASSERT_TRUE(p.Save(file));
  auto back = WindowPlacement::Load(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 100);
  EXPECT_EQ(back->height, 600);
  // The temporary stream closes at the end of this statement, so the cut-off text is on disk
  // before Load reads it.
  std::ofstream(file) << "{\"x\": 1, \"y\"";
  EXPECT_FALSE(WindowPlacement::Load(file));
  std::filesystem::remove_all(dir);
}

TEST(WindowPlacementTest, OnlyAWindowWhoseTitleBarCanBeGrabbedIsRestoredWhereItWas) {
  // Side by side, the displays cover x from 0 to 3200. A window at -1250 that is 1280 wide shows
  // 30 pixels, one at -1200 shows 80, and one at 3300 starts past the right edge.
  const std::vector<WindowPlacement::Rect> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    WindowPlacement p;
    bool reachable;
  };
  const Case cases[] = {
      {{100, 100, 1280, 720}, true},   {{2000, 50, 800, 600}, true},  // on the second display
      {{-1250, 10, 1280, 720}, false},                                // only 30 pixels on screen
      {{-1200, 10, 1280, 720}, true},                                 // 80 pixels: enough to grab
      {{100, -40, 800, 600}, false},                                  // title bar above every display
      {{100, 1070, 800, 600}, false},                                 // title bar below the bottom
      {{3300, 100, 800, 600}, false},                                 // a display that is gone
  };
  for (const Case& c : cases) EXPECT_EQ(c.p.Reachable(two), c.reachable) << c.p.ToJson();
  // With no displays at all, no placement is reachable.
  EXPECT_FALSE((WindowPlacement{100, 100, 800, 600}.Reachable({})));
}

// Sizes are whole multiples of 16 x 9. For 1366 x 728, ninety percent is about 1229 x 655, which
// allows 76 steps across but only 72 down, so the result is 72 x 16 = 1152 by 72 x 9 = 648.
TEST(WindowPlacementTest, AFirstWindowIsTheLargest16By9WithinNinetyPercentOfTheDisplay) {
  struct Case {
    WindowPlacement::Rect usable;
    int w, h;
  } cases[] = {
      {{0, 0, 1366, 728}, 1152, 648},     // a small laptop with its task bar: 1920x1080 would not fit
      {{0, 0, 1920, 1040}, 1664, 936},    // height bound
      {{0, 0, 2560, 1400}, 2240, 1260},   // 16 x 140, 9 x 140
      {{1920, 0, 1080, 1880}, 960, 540},  // a portrait display: width bound
      {{0, 0, 500, 300}, 640, 360},       // never below the minimum
  };
  for (const Case& c : cases) {
    WindowPlacement p = WindowPlacement::FitDefault(c.usable);
    EXPECT_EQ(p.width, c.w) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(p.height, c.h) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(p.width * 9, p.height * 16);
    // The minimum size can be wider than the display, as 640 is on 500, and then centring is not
    // checked. Otherwise the display's own offset counts: 1920 + (1080 - 960) / 2 = 1980 for the
    // portrait one.
    if (p.width <= c.usable.w) {
      EXPECT_EQ(p.x, c.usable.x + (c.usable.w - p.width) / 2);
      EXPECT_GE(p.y, c.usable.y);
    }
  }
}
