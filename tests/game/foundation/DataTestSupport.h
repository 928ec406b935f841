#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "game/progress/DateTime.h"

namespace datatest {

// A fresh world, data folder and assets root per test; the test clock is cleared afterwards. The
// game's other fixtures stand on this one.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "flail-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    engine::Debug::SetQuiet(true);
    engine::World::Get().Reset();
    engine::SceneManager::Reset();
    engine::Time::Reset();
    engine::DataFolder::SetPath(dir / "data");
    engine::Resources::SetRoot(dir / "assets");
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "assets");
    engine::PlayerPrefs::Load();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Time::Reset();
    game::DateTime::SetClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // One frame as the application runs it, less the drawing.
  void Frame(double dt = 1.0 / 60) { loop.Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  void FixClock(const game::DateTime& t) {
    now = t;
    game::DateTime::SetClock([this] { return now; });
  }

  static void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir;
  game::DateTime now;
  engine::FrameLoop loop;
};

}  // namespace datatest
