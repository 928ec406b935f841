// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "game/progress/CardContainer.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using namespace game;

namespace {

// Runs the fader made by BuildFader through its fade-in, its fade-out and its request for a scene,
// one frame of 1/60 s at a time. A test picks its starting point by setting the image's colour by
// hand, calls FadeTo and then reads the alpha, the time scale or the pending load. Step leaves a
// requested load pending, while Frame carries it out.
class SceneFader : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::GameObject& go = content::ui::BuildFader();
    fader = go.GetComponent<SceneFadeInOut>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use fader without
    // checking it.
    ASSERT_NE(fader, nullptr);
  }
  // One frame that stops short of its end, where a requested scene load would be carried out,
  // so the request can be seen.
  void Step() { loop.Simulate(1.0 / 60); }
  float Alpha() const { return fader->rawImage->color.a; }

  SceneFadeInOut* fader = nullptr;
};

TEST_F(SceneFader, FadesInFromBlackInFiftyFiveFramesThenLetsTapsThrough) {
  ASSERT_FLOAT_EQ(Alpha(), 1.0f);
  int frames = 0;
  // The cap of 200 turns a fade that never ends into a wrong count instead of a hang.
  while (fader->rawImage->enabled() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 55);
  EXPECT_EQ(fader->rawImage->color, engine::Color::Clear());
  EXPECT_TRUE(fader->sceneStarting);
  EXPECT_TRUE(engine::EventSystem::RaycastAll({960, 540}).empty());
}

TEST_F(SceneFader, FadesOutInFortyFourFramesThenAsksForTheTarget) {
  // The state a finished fade-in leaves: clear and switched off.
  fader->rawImage->color = engine::Color::Clear();
  fader->rawImage->SetEnabled(false);
  fader->FadeTo(2);
  int frames = 0;
  while (!engine::SceneManager::HasPendingLoad() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 44);
  EXPECT_TRUE(fader->rawImage->enabled());
  EXPECT_GT(Alpha(), 0.95f);
}

TEST_F(SceneFader, RunsOnRealTimeAndUnpausesOnTheFirstFrameOut) {
  engine::Time::timeScale = 0;
  Step();
  EXPECT_LT(Alpha(), 1.0f);  // the fade-in goes on while the game is paused
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  fader->FadeTo(1);
  Step();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(SceneFader, LeavingClearsTheRunsCardsAndLoadsTheScene) {
  CardSave card;
  card.Id = "1001";
  CardContainer::Instance().DataSavesDic.Set("1001", card);
  // Already black, so a single frame is enough to finish the fade-out and reach the load.
  fader->rawImage->color = engine::Color::Black();
  engine::Debug::Capture log;
  fader->FadeTo(1);
  Frame();  // the full loop: the load happens at the end of this frame
  EXPECT_TRUE(CardContainer::Instance().DataSavesDic.empty());
  EXPECT_EQ(ReadFile(dir / "data" / "JsonData" / "CardSave.json"), "{}\n");
  EXPECT_TRUE(log.Contains("aaa"));
  EXPECT_EQ(ActiveBuildIndex(), 1);
}

TEST_F(SceneFader, AnUnknownTargetLoadsNothing) {
  fader->rawImage->color = engine::Color::Black();
  // From black, a valid target would be requested within the one step below.
  fader->FadeTo(7);
  Step();
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
}

}  // namespace
