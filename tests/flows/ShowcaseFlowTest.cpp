// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

// The count is checked twice over: by the script inside the running game, and by the test in two
// dumps, one asked for by the script and one written at the end. Nothing taps after the first
// dump, so both must show 2.
TEST(ShowcaseFlow, ScriptedTapChangesTheLabelAndTheDumpShowsIt) {
  TempDir t;
  WriteFile(t.path / "s.txt",
            "frames 5\n"
            "expect-text Canvas/Panel/Counter 按下次数 Presses: 0\n"
            "tap Canvas/Panel/PressButton\n"
            "frames 2\n"
            "tap Canvas/Panel/PressButton\n"
            "frames 2\n"
            "expect-text Canvas/Panel/Counter 按下次数 Presses: 2\n"
            "dump " +
                (t.path / "mid.json").string() + "\n");
  auto r = RunGame(t.path, "--headless --scene 100 --data-dir '" + (t.path / "data").string() +
                               "' --script '" + (t.path / "s.txt").string() + "' --dump-state '" +
                               (t.path / "end.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  // The indexing and the dereference below need a parsed dump and a found object, so those checks
  // are ASSERTs that leave the test, not EXPECTs.
  for (const char* f : {"mid.json", "end.json"}) {
    auto dump = ReadJson(t.path / f);
    ASSERT_FALSE(dump.is_discarded()) << f;
    EXPECT_EQ(dump["scene"]["name"], "Showcase");
    EXPECT_EQ(dump["scene"]["buildIndex"], 100);
    const auto* counter = FindObject(dump, "Canvas/Panel/Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ((*counter)["text"], "按下次数 Presses: 2");
    ASSERT_NE(FindObject(dump, "Ball"), nullptr);
    EXPECT_TRUE(dump.contains("prefs"));
    EXPECT_TRUE(dump.contains("saves"));
  }
}

TEST(ShowcaseFlow, AFailedExpectEndsTheRunWithStatusThreeAndSaysWhy) {
  TempDir t;
  WriteFile(t.path / "s.txt", "frames 2\nexpect Canvas/Nowhere\nquit\n");
  auto r = RunGame(t.path, "--headless --scene 100 --data-dir '" + (t.path / "data").string() +
                               "' --script '" + (t.path / "s.txt").string() + "'");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.output.find("script line 2: expect Canvas/Nowhere: no active object at that path"),
            std::string::npos)
      << r.output;
}

// wait-for goes on as soon as the object is there, and fails the run when it does not come in time.
TEST(ShowcaseFlow, WaitForGoesOnWhenTheObjectIsThereAndFailsWhenItNeverComes) {
  TempDir t;
  // The bar separates alternatives. Canvas/Nowhere does not exist, as the second line proves by
  // timing out, so the first line can pass only through the counter.
  WriteFile(t.path / "s.txt",
            "wait-for Canvas/Nowhere|Canvas/Panel/Counter 5\nwait-for Canvas/Nowhere 0.5\nquit\n");
  auto r = RunGame(t.path, "--headless --scene 100 --data-dir '" + (t.path / "data").string() +
                               "' --script '" + (t.path / "s.txt").string() + "'");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.output.find("script line 1"), std::string::npos) << r.output;
  EXPECT_NE(
      r.output.find("script line 2: wait-for Canvas/Nowhere 0.5: no active object at that path in time"),
      std::string::npos)
      << r.output;
}

// The window test needs a display (Xvfb in CI). It checks the frame is really drawn: many
// distinct colours, not one flat fill. The X and GL driver libraries loaded for a window keep
// allocations until exit that LeakSanitizer cannot attribute, so leak checking is off for this run
// only; the headless runs above keep it.
TEST(ShowcaseFlow, RealWindowScreenshotIsNotBlank) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  TempDir t;
  auto shot = t.path / "window.png";
  // The shot is due at frame 30 of 40, so the run does not end before it is taken.
  auto r = RunGame(t.path,
                   "--scene 100 --mute --window 1280x720 --frames 40 --screenshot-frames 30 --screenshot '" +
                       shot.string() + "' --data-dir '" + (t.path / "data").string() + "'",
                   "ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(r.status, 0) << r.output;
  SDL_Surface* s = IMG_Load(shot.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  // In this format a pixel is four bytes, which lets the loop below read each one as a single
  // uint32_t.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the next check, so a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(s);
  ASSERT_NE(rgba, nullptr);
  std::set<uint32_t> colours;
  auto* px = static_cast<const uint32_t*>(rgba->pixels);
  // Every seventh pixel both ways is enough: a 1280x720 picture gives 183 * 103 = 18849 samples.
  // Rows may be padded, so the step between them is the pitch in pixels, not the width. The mask
  // keeps the upper four bits of each channel, so near shades such as 0x12 and 0x1F count as one
  // colour and slight noise on a flat fill adds few.
  for (int y = 0; y < rgba->h; y += 7)
    for (int x = 0; x < rgba->w; x += 7) colours.insert(px[y * (rgba->pitch / 4) + x] & 0xF0F0F0F0u);
  EXPECT_GT(rgba->w, 0);
  SDL_FreeSurface(rgba);
  EXPECT_GT(colours.size(), 50u);
}

// No frame is asked for between the screenshot and the quit, so the run has to finish a pending
// capture before it ends.
TEST(ShowcaseFlow, AScreenshotRightBeforeQuitIsStillTaken) {
  TempDir t;
  auto shot = t.path / "last.png";
  WriteFile(t.path / "s.txt", "frames 3\nscreenshot " + shot.string() + "\nquit\n");
  auto r = RunGame(t.path, "--headless --scene 100 --data-dir '" + (t.path / "data").string() +
                               "' --script '" + (t.path / "s.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // The size tells a real picture from an empty or barely begun file.
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}
