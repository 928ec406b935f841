// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/foundation/TimeScale.h"

namespace {

using game::TimeScale;

struct Step {
  std::function<void()> act;
  float scale;  // the engine's time scale right after it
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

void Stop() {
  TimeScale::Stop();
}
void GiveBack() {
  TimeScale::GiveBack();
}
std::function<void()> Request(float s) {
  return [s] { TimeScale::Request(s); };
}
void Cover() {
  TimeScale::Cover();
}
void Uncover() {
  TimeScale::Uncover();
}

class TimeScaleCases : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { TimeScale::Reset(); }
  void TearDown() override { TimeScale::Reset(); }
};

TEST_P(TimeScaleCases, EngineScaleFollowsTheOwner) {
  int i = 0;
  for (const Step& step : GetParam().steps) {
    step.act();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, step.scale) << "after step " << i;
    ++i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TimeScaleCases,
    testing::Values(
        Case{"SlowMotionRunsWhenNothingStops", {{Request(0.2f), 0.2f}, {Request(1), 1}}},
        // The injury's zoom ends under the pause window: its 0.2 waits for the countdown's end.
        Case{"ARequestUnderThePauseIsHeld",
             {{Stop, 0}, {Request(0.2f), 0}, {GiveBack, 0.2f}, {Request(1), 1}}},
        Case{"TheLastHeldRequestWins", {{Stop, 0}, {Request(0.2f), 0}, {Request(1), 0}, {GiveBack, 1}}},
        // Paused during slow motion with no request meanwhile: giving back runs at 1, as it always did.
        Case{"GivingBackWithoutARequestRunsAtOne", {{Request(0.2f), 0.2f}, {Stop, 0}, {GiveBack, 1}}},
        // A request from before a stop is not carried over a later stop.
        Case{"AStopForgetsEarlierHolds",
             {{Stop, 0}, {Request(0.2f), 0}, {GiveBack, 0.2f}, {Stop, 0}, {GiveBack, 1}}},
        Case{"ACoverPutsBackTheSlowMotion", {{Request(0.2f), 0.2f}, {Cover, 0}, {Uncover, 0.2f}}},
        Case{"ACoverOverThePauseLeavesItPaused",
             {{Stop, 0}, {Cover, 0}, {Request(1), 0}, {Uncover, 0}, {GiveBack, 1}}},
        Case{"ARequestUnderACoverAppliesAfterIt", {{Cover, 0}, {Request(0.2f), 0}, {Uncover, 0.2f}}},
        Case{"CoversNest", {{Cover, 0}, {Cover, 0}, {Uncover, 0}, {Uncover, 1}, {Uncover, 1}}},
        Case{"GivingBackUnderACoverWaitsForIt", {{Stop, 0}, {Cover, 0}, {GiveBack, 0}, {Uncover, 1}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
