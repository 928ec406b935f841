// SPDX-License-Identifier: MIT
// What a landed hit does to the battle's clock, the camera and the HUD.
#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "game/foundation/TimeScale.h"
#include "game/player/HitFeedback.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace {

class HitFeedbackTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    game::TimeScale::Reset();
  }
  void TearDown() override {
    game::TimeScale::Reset();
    DataTest::TearDown();
  }
  // Frames until the hit-stop is over, at most `max`.
  int FramesOfStop(int max = 60) {
    int n = 0;
    while (engine::Time::timeScale == game::HitFeedback::kStopScale && n < max) {
      Frame();
      ++n;
    }
    return n;
  }
};

// A hit holds the battle nearly still for a few real frames, then gives back the speed in force:
// normal speed, or the slow motion an injury asked for meanwhile or before.
TEST_F(HitFeedbackTest, HitStopLastsAFewFramesAndGivesBackTheSpeedInForce) {
  struct Case {
    float before;     // the speed in force when the hit lands
    float requested;  // a routine's request during the stop (0: none)
    float after;
  };
  for (Case c : {Case{1, 0, 1}, Case{0.2f, 0, 0.2f}, Case{1, 0.2f, 0.2f}}) {
    game::TimeScale::Reset();
    game::TimeScale::Request(c.before);
    game::HitStop::Begin(game::HitFeedback::kStopSeconds);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::HitFeedback::kStopScale);
    if (c.requested > 0) {
      Frame();
      game::TimeScale::Request(c.requested);
    }
    int frames = FramesOfStop();
    Frames(4);  // the stop's own end, if it had not come yet
    EXPECT_LE(frames, 6) << c.before;
    EXPECT_FLOAT_EQ(engine::Time::timeScale, c.after) << c.before << " " << c.requested;
  }
}

// The pause (or a death, or an advert) stops time: a hit under it does nothing, and a stop that
// the pause interrupts leaves the pause's stop alone.
TEST_F(HitFeedbackTest, HitStopNeverActsWhileTimeIsStopped) {
  game::TimeScale::Stop();
  game::HitStop::Begin(game::HitFeedback::kStopSeconds);
  EXPECT_EQ(engine::Time::timeScale, 0);
  game::TimeScale::GiveBack();

  game::HitStop::Begin(game::HitFeedback::kKillStopSeconds);
  Frame();
  game::TimeScale::Stop();
  Frames(20);
  EXPECT_EQ(engine::Time::timeScale, 0) << "the stop's end must not start a paused battle";
  game::TimeScale::GiveBack();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// The shake moves the view's position a little and dies away; the lens is left alone.
TEST_F(HitFeedbackTest, ShakeMovesThePositionOnlyAndDiesAway) {
  auto& cam = engine::GameObject::Create("VCam").AddComponent<engine::VirtualCamera>();
  Frame();
  engine::Vector2 rest = cam.transform().position();
  cam.Shake(0.2f, 0.2f);
  float most = 0;
  for (int i = 0; i < 6; ++i) {
    Frame();
    most = std::max(most, engine::Vector2::Distance(cam.transform().position(), rest));
    EXPECT_FLOAT_EQ(cam.lensOrthoSize, 5);
  }
  EXPECT_GT(most, 0.01f);
  EXPECT_LE(most, 0.2f * 1.42f);
  Frames(20);
  EXPECT_EQ(cam.transform().position(), rest);
}

TEST(HitFeedback, DamageTextAndBurst) {
  EXPECT_EQ(game::HitFeedback::DamageText(1), "1");
  EXPECT_EQ(game::HitFeedback::DamageText(1.3f), "1.3");
  EXPECT_EQ(game::HitFeedback::DamageText(2.0001f), "2");
  EXPECT_FLOAT_EQ(game::HitFeedback::BurstScale(1, false), 1);
  EXPECT_GT(game::HitFeedback::BurstScale(2, false), game::HitFeedback::BurstScale(1, false));
  EXPECT_GT(game::HitFeedback::BurstScale(1, true), game::HitFeedback::BurstScale(1, false));
}

}  // namespace
