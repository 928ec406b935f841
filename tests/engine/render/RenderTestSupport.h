// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace rendertest {

using Px = engine::PixelBuffer::Px;

inline constexpr Px kRed{255, 0, 0, 255};
inline constexpr Px kGreen{0, 255, 0, 255};
inline constexpr Px kBlue{0, 0, 255, 255};
inline constexpr Px kWhite{255, 255, 255, 255};
inline constexpr Px kBlack{0, 0, 0, 255};

// Colour of image pixel (x, y), y counted from the TOP row as image files store them.
using PixelFn = std::function<Px(int x, int y)>;

// Writes a PNG made by `fn` to `file` (folders created).
inline void WritePng(const std::filesystem::path& file, int w, int h, const PixelFn& fn) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A failing ASSERT returns from this helper only. The test that called it runs on and will then
  // fail at loading the image.
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Px p = fn(x, y);
      // Rows lie `pitch` bytes apart, which may be more than w * 4 because of padding, so the row
      // offset must come from the pitch. RGBA32 names the byte order in memory, so the four bytes
      // can be written one by one on any endianness.
      auto* q = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      q[0] = p.r, q[1] = p.g, q[2] = p.b, q[3] = p.a;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

inline PixelFn Solid(Px c) {
  return [c](int, int) { return c; };
}
// Quadrants as the image shows them: top-left red, top-right green, bottom-left blue, bottom-right white.
inline PixelFn Quadrants(int w, int h) {
  return [w, h](int x, int y) {
    // Integer halves: with w = 5 the columns 0 and 1 are left and 2 to 4 are right.
    bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kWhite : kBlue;
  };
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line can load it.
  std::ofstream(file) << text;
}

// Compares the colour only and ignores alpha. The channels widen to int first, so a difference
// never wraps round.
inline bool Near(Px a, Px b, int tol = 8) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

inline std::string Show(Px p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
         std::to_string(p.a) + ")";
}

}  // namespace rendertest

// A temporary assets folder as the resource root, an offscreen target of 64x64 pixels, a quiet log.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetQuiet(true);
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which would turn into nested folders. The
    // process id below keeps test processes running side by side apart.
    for (char& c : tag)
      if (c == '/') c = '_';
    root =
        std::filesystem::temp_directory_path() / ("flail_render_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    // Sprites are cached by path and tests reuse paths such as Art/W, so without this a test could
    // get an image from another test's folder.
    engine::ResourceLoader<engine::Sprite>::ClearCache();
    ASSERT_TRUE(engine::Graphics::InitOffscreen(64, 64));
  }
  void TearDown() override {
    engine::Graphics::Shutdown();
    engine::ResourceLoader<engine::Sprite>::ClearCache();
    engine::Resources::SetRoot(savedRoot);
    std::error_code ec;
    // The overload with an error code keeps a failed deletion from throwing out of TearDown.
    std::filesystem::remove_all(root, ec);
  }

  // Writes Art/<name>.png under the temporary root.
  void Png(const std::string& name, int w, int h, const rendertest::PixelFn& fn) {
    rendertest::WritePng(root / (name + ".png"), w, h, fn);
  }
  std::shared_ptr<engine::Sprite> Load(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
  }
  // Here y counts from the bottom row, the reverse of PixelFn. Each call reads the target back, so
  // tests that scan many pixels keep one ReadPixels result instead.
  rendertest::Px At(int x, int y) { return engine::Graphics::ReadPixels().At(x, y); }

  std::filesystem::path root, savedRoot;
};

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

// RenderTest with a fresh world, and frames driven in the application's order (without physics).
class RenderWorldTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    engine::World::Get().Reset();
    engine::SceneManager::Reset();
    engine::Time::Reset();
  }
  // Undoes SetUp in reverse: the world is reset while Graphics is still up, then the base shuts it
  // down.
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Time::Reset();
    RenderTest::TearDown();
  }
  // Advances the world but draws nothing; a test calls RenderSystem::RenderWorld itself. Late
  // updates follow updates, so what reacts to movement sees this frame's positions.
  void Frame(double dt = 1.0 / 60) {
    using namespace engine;
    Time::BeginFrame(dt);
    World& w = World::Get();
    w.RunStarts();
    w.RunUpdate();
    w.RunLateUpdate();
    w.RunDelayedDestroys();
    w.FlushDestroyed();
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
};
