// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/app/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/SingletonResets.h"
#include "game/progress/DateTime.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/TrustedClock.h"
#include "tests/engine/io/IoTestSupport.h"

namespace datatest {

// A fresh world, data folder and assets root per test, and every singleton as never made (the
// shipped tables aside); the test clock is cleared afterwards. The game's other fixtures stand on
// this one.
class DataTest : public iotest::TempFolderTest {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    game::SingletonResets::ResetAll();
    engine::SceneManager::Reset();
    engine::Time::Reset();
    // No test asks the shipped time server; those with a local one allow asking (Reset()).
    game::TrustedClock::Reset(true);
    // The tests serve dates from 2024 on; the build-day floor has a test of its own.
    game::TrustedClock::earliestAnswerUtc = kTestEarliestAnswer;
    iotest::TempFolderTest::SetUp();  // the temporary data folder and assets root, quiet log
  }
  void TearDown() override {
    engine::World::Get().Reset();
    game::SingletonResets::ResetAll();
    engine::Time::Reset();
    game::DateTime::SetClock(nullptr);
    game::TrustedClock::Reset();
    game::TrustedClock::SetMonotonic(nullptr);
    game::TrustedClock::earliestAnswerUtc = game::TrustedClock::kBuildDayUtc;
    iotest::TempFolderTest::TearDown();
  }

  // One frame as the application runs it, less the drawing.
  void Frame(double dt = 1.0 / 60) { loop.Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The levels of one difficulty chosen, as the level select leaves them before the battle loads.
  static void ChooseDifficulty(int difficulty) {
    game::GameBaseModel& model = game::GameBaseModel::Instance();
    model.currentDiff = difficulty;
    model.currentDiffDic.clear();
    for (const auto& e : game::GameLvDataManager::Instance().GameLvDataDic)
      if (e.second.Difficult == difficulty) model.currentDiffDic.Set(e.first, e.second);
  }
  // A key held for one frame and let go in the next, as a press of it.
  void PressKey(engine::KeyCode key) {
    engine::Input::BeginFrame();
    engine::Input::SetKey(key, true);
    Frame();
    engine::Input::BeginFrame();
    engine::Input::SetKey(key, false);
    Frame();
  }

  void FixClock(const game::DateTime& t) {
    now = t;
    game::DateTime::SetClock([this] { return now; });
  }

  static constexpr int64_t kTestEarliestAnswer = 1577836800;  // 2020-01-01 00:00:00 UTC

  game::DateTime now;
  engine::FrameLoop loop;
};

}  // namespace datatest
