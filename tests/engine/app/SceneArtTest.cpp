// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/SceneArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureMemory.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMenu = 41, kArena = 42;
constexpr std::chrono::duration<double, std::milli> kAmple{60000.0};

// Two stand-in scenes: the arena takes "a" and "b" when it is built; the menu takes nothing.
class SceneArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "flail-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    Debug::SetQuiet(true);
    Resources::SetRoot(root);
    ResourceLoader<Sprite>::ClearCache();
    for (const char* name : {"a", "b", "c"}) WritePng(root / "Art" / (std::string(name) + ".png"));
    SceneManager::Reset();
    SceneArt::Reset();
    SceneManager::Register(kMenu, "menu", [] {});
    SceneManager::Register(kArena, "arena", [this] {
      for (const char* name : {"a", "b"})
        arenaArt.push_back(Resources::Load<Sprite>(std::string("Art/") + name));
    });
    SceneArt::Declare(kArena, [] { return std::vector<std::string>{"Art/a", "Art/b", "Art/c"}; });
    SceneManager::LoadNow(kMenu);
  }
  void TearDown() override {
    arenaArt.clear();
    SceneArt::Reset();
    SceneManager::Reset();
    World::Get().Reset();
    ResourceLoader<Sprite>::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  static void WritePng(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xff00ff00);
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
  }
  static bool Cached(const std::string& path) {
    auto all = ResourceLoader<Sprite>::CachedPaths();
    return std::find(all.begin(), all.end(), path) != all.end();
  }
  // A frame's end as the frame loop makes it: the pending load, then the art's step.
  static void EndFrame(std::chrono::duration<double, std::milli> budget = kAmple) {
    const uint64_t loads = SceneManager::loadCount();
    SceneManager::ProcessPendingLoad();
    if (SceneManager::loadCount() != loads) {
      SceneArt::SceneLoaded();
      TextureMemory::ReleaseUnusedSprites();  // the last scene's art, as the frame loop frees it
    }
    SceneArt::Step(Clock::now(), budget);
  }

  std::filesystem::path root;
  std::vector<std::shared_ptr<Sprite>> arenaArt;  // what the built arena holds
};

TEST_F(SceneArtTest, APreparedScenesPicturesAreDecodedAheadAndHeldWhileItIsActive) {
  SceneArt::Prepare(kArena);
  EXPECT_EQ(SceneArt::preparedScene(), kArena);
  EXPECT_EQ(SceneArt::queuedCount(), 3u);
  EXPECT_FALSE(Cached("Art/a"));
  EndFrame();
  EXPECT_EQ(SceneArt::queuedCount(), 0u);
  EXPECT_EQ(SceneArt::heldCount(), 3u);
  // Held, they outlive the sprite cache's clean-up at a scene load.
  EXPECT_EQ(TextureMemory::ReleaseUnusedSprites(), 0);
  const auto all = ResourceLoader<Sprite>::CachedPaths();
  EXPECT_EQ(all, (std::vector<std::string>{"Art/a", "Art/b", "Art/c"}));

  SceneManager::LoadScene(kArena);
  EndFrame();  // the build finds every picture in the cache: the same sprites, nothing decoded again
  ASSERT_EQ(arenaArt.size(), 2u);
  EXPECT_EQ(ResourceLoader<Sprite>::CachedPaths(), all);
  EndFrame();
  EXPECT_EQ(SceneArt::heldCount(), 3u) << "the scene may still show what it did not take at once";
  EXPECT_EQ(SceneArt::preparedScene(), kArena);

  // Leaving it lets them go: what the next scene does not take is freed.
  arenaArt.clear();
  SceneManager::LoadScene(kMenu);
  EndFrame();
  EXPECT_EQ(SceneArt::heldCount(), 0u);
  EXPECT_EQ(SceneArt::preparedScene(), -1);
  EXPECT_TRUE(ResourceLoader<Sprite>::CachedPaths().empty());
}

TEST_F(SceneArtTest, WhatIsStillQueuedAtTheLoadIsDecodedOverTheScenesFirstFrames) {
  SceneArt::Prepare(kArena);
  SceneManager::LoadScene(kArena);
  EndFrame();  // the build decodes "a" and "b" itself; "c" is left to the frames after
  EXPECT_EQ(SceneArt::preparedScene(), kArena);
  EXPECT_EQ(SceneArt::queuedCount(), 0u);
  EXPECT_TRUE(Cached("Art/c"));
  EXPECT_EQ(SceneArt::heldCount(), 3u);
}

TEST_F(SceneArtTest, AFrameAlreadyPastItsBudgetStartsNoPicture) {
  SceneArt::Prepare(kArena);
  SceneArt::Step(Clock::now() - std::chrono::seconds(1), SceneArt::kFrameBudget);
  EXPECT_EQ(SceneArt::queuedCount(), 3u);
  EXPECT_TRUE(ResourceLoader<Sprite>::CachedPaths().empty());
  // A picture is never split: a frame within its budget decodes at least the next one.
  SceneArt::Step(Clock::now(), SceneArt::kFrameBudget);
  EXPECT_LT(SceneArt::queuedCount(), 3u);
}

TEST_F(SceneArtTest, ASceneLoadingInTheBackgroundIsPreparedByItself) {
  auto op = SceneManager::LoadSceneAsync(kArena);
  op->allowSceneActivation = false;
  EndFrame();
  EXPECT_EQ(SceneArt::preparedScene(), kArena);
  EXPECT_EQ(SceneArt::heldCount(), 3u);
  SceneManager::Tick();
  SceneManager::Tick();
  op->allowSceneActivation = true;
  EndFrame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneArt::heldCount(), 3u);
  SceneArt::Prepare(kArena);  // the active scene prepared again (a reload of it): queued again, all cached
  EXPECT_EQ(SceneArt::queuedCount(), 3u);
  EndFrame();
  EXPECT_EQ(SceneArt::heldCount(), 3u);
}

TEST_F(SceneArtTest, LoadingAnotherSceneOrAnUndeclaredOneLetsGo) {
  SceneArt::Prepare(kArena);
  EndFrame();
  ASSERT_EQ(SceneArt::heldCount(), 3u);
  SceneManager::LoadScene(kMenu);
  EndFrame();
  EXPECT_EQ(SceneArt::heldCount(), 0u);
  EXPECT_EQ(SceneArt::preparedScene(), -1);
  EXPECT_TRUE(ResourceLoader<Sprite>::CachedPaths().empty());
  // A scene with no declared pictures has nothing to prepare.
  SceneArt::Prepare(kMenu);
  EXPECT_EQ(SceneArt::preparedScene(), -1);
  EXPECT_EQ(SceneArt::queuedCount(), 0u);
}

}  // namespace
