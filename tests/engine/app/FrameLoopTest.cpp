// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Checks the order of phases in a frame, how frame time turns into fixed steps, and what waits for
// the frame's end. PhaseLog writes each phase it gets into this shared list, which the tests
// compare or count; SetUp empties it. Step is used where the whole frame matters, while Simulate
// and EndFrame are called apart where a test has to look at the world between them.
std::vector<std::string> calls;

// Logs its phases, the clock each one sees, and where its routine wakes up.
struct PhaseLog : Component {
  // No frame gives a delta of -1, so a phase that never ran shows up as a wrong value.
  float fixedDelta = -1;
  bool fixedFlag = false;
  float updateDelta = -1;
  void Start() override {
    calls.push_back("Start");
    // Started from Start, the routine is already waiting when the first frame ends, so that frame
    // logs its "EndOfFrame" too.
    StartCoroutine(EndOfFrames());
  }
  void FixedUpdate() override {
    calls.push_back("FixedUpdate");
    fixedDelta = Time::deltaTime;
    fixedFlag = Time::inFixedStep;
  }
  void Update() override {
    calls.push_back("Update");
    updateDelta = Time::deltaTime;
  }
  void LateUpdate() override { calls.push_back("LateUpdate"); }
  Routine EndOfFrames() {
    // It has no end of its own and logs once for each wake-up.
    while (true) {
      co_await WaitForEndOfFrame();
      calls.push_back("EndOfFrame");
    }
  }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  // The world, scenes, physics and time are global, so a time scale or an object left by an
  // earlier test would change the counts here.
  void SetUp() override {
    Debug::SetQuiet(true);
    World::Get().Reset();
    SceneManager::Reset();
    Physics2D::Reset();
    Time::Reset();
    calls.clear();
  }
  void TearDown() override {
    World::Get().Reset();
    SceneManager::Reset();
    Physics2D::Reset();
    Time::Reset();
  }
  int Count(const std::string& call) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& c : calls) n += c == call;
    return n;
  }
  FrameLoop loop;
};

TEST_F(FrameLoopTest, RunsThePhasesInFrameOrder) {
  auto& log = GameObject::Create("Log").AddComponent<PhaseLog>();
  loop.Step(0.05);  // two and a half fixed steps of 0.02
  EXPECT_EQ(calls, (std::vector<std::string>{"Start", "FixedUpdate", "FixedUpdate", "Update", "LateUpdate",
                                             "EndOfFrame"}));
  EXPECT_FLOAT_EQ(log.fixedDelta, Time::fixedDeltaTime);
  EXPECT_TRUE(log.fixedFlag);
  // The flag was true inside FixedUpdate and has to be down again once the frame is over.
  EXPECT_FALSE(Time::inFixedStep);
  EXPECT_FLOAT_EQ(log.updateDelta, 0.05f);
  EXPECT_NEAR(Time::fixedTime, 0.04, 1e-6);
  // 0.05 less two steps of 0.02 leaves 0.01 for the next frame.
  EXPECT_NEAR(loop.fixedAccumulator(), 0.01, 1e-6);
}

TEST_F(FrameLoopTest, CarriesTheRemainderIntoTheNextFrame) {
  GameObject::Create("Log").AddComponent<PhaseLog>();
  struct Case {
    double delta;
    int frames;
    int fixedSteps;
  };
  // Each total is a whole number of 0.02 steps, so a lost remainder would cost a step. With 0.03,
  // the first frame runs one step and keeps 0.01; the second then has 0.04 and runs two, three in
  // all.
  for (Case c : {Case{1.0 / 60, 6, 5}, Case{0.01, 10, 5}, Case{0.02, 3, 3}, Case{0.03, 2, 3}}) {
    SCOPED_TRACE(c.delta);
    calls.clear();
    // Otherwise a remainder from the case before could add a step to this one.
    loop.Reset();
    for (int i = 0; i < c.frames; ++i) loop.Step(c.delta);
    EXPECT_EQ(Count("FixedUpdate"), c.fixedSteps);
    EXPECT_EQ(Count("Update"), c.frames);
  }
}

TEST_F(FrameLoopTest, AFarBehindFrameRunsAtMostEightStepsAndDropsTheBacklog) {
  GameObject::Create("Log").AddComponent<PhaseLog>();
  Time::timeScale = 4;  // 0.1 s capped real delta, 0.4 s of game time: twenty steps due
  loop.Step(1.0);
  EXPECT_EQ(Count("FixedUpdate"), FrameLoop::kMaxFixedSteps);
  // The twelve steps not run are dropped, not owed, so the next frame does not start behind.
  EXPECT_EQ(loop.fixedAccumulator(), 0);
}

TEST_F(FrameLoopTest, StandsStillAtTimeScaleZero) {
  GameObject::Create("Log").AddComponent<PhaseLog>();
  Time::timeScale = 0;
  for (int i = 0; i < 5; ++i) loop.Step(1.0 / 60);
  EXPECT_EQ(Count("FixedUpdate"), 0);
  // Update still runs in every frame while game time stands still.
  EXPECT_EQ(Count("Update"), 5);
}

TEST_F(FrameLoopTest, DestructionWaitsForTheEndOfTheFrame) {
  GameObject& go = GameObject::Create("Doomed");
  Ref<GameObject> ref(go);
  Destroy(go);
  loop.Simulate(1.0 / 60);
  // The reference still holds after Destroy and a simulated frame; it turns false only when
  // EndFrame removes the object.
  EXPECT_TRUE(ref);
  FrameLoop::EndFrame();
  EXPECT_FALSE(ref);
}

TEST_F(FrameLoopTest, ARequestedSceneLoadHappensAtTheEndOfTheFrame) {
  SceneManager::Register(0, "First", [] { GameObject::Create("InFirst"); });
  SceneManager::Register(1, "Second", [] { GameObject::Create("InSecond"); });
  SceneManager::LoadNow(0);
  // LoadNow has already built the first scene; this call only leaves a request, which EndFrame
  // carries out.
  SceneManager::LoadScene(1);
  loop.Simulate(1.0 / 60);
  EXPECT_NE(GameObject::Find("InFirst"), nullptr);
  EXPECT_EQ(GameObject::Find("InSecond"), nullptr);
  FrameLoop::EndFrame();
  EXPECT_EQ(GameObject::Find("InFirst"), nullptr);
  EXPECT_NE(GameObject::Find("InSecond"), nullptr);
}

}  // namespace

// The figure the run's last log line gives: the most the images held at the end of any frame, kept
// after they are freed.
TEST_F(FrameLoopTest, TexturePeakKeepsTheMostTheImagesHeldAtAFramesEnd) {
  // Images that are already alive count too, so the test measures from what is there now.
  const size_t base = TextureMemory::memoryBytes() + TextureMemory::uploadedBytes();
  std::vector<uint8_t> pixels(256 * 256 * 4, 200);
  {
    auto held = Texture::FromPixels(256, 256, pixels.data(), "peak-test");
    ASSERT_NE(held, nullptr);
    // The peak is taken at a frame's end, so EndFrame has to run while `held` still owns the
    // image.
    FrameLoop::EndFrame();
    // At least, not exactly: the peak belongs to the whole run, and an earlier test may have
    // pushed it higher. The image adds 256 * 256 * 4 = 262144 bytes.
    EXPECT_GE(FrameLoop::texturePeakBytes(), base + pixels.size());
  }
  EXPECT_EQ(TextureMemory::memoryBytes() + TextureMemory::uploadedBytes(), base);
  // This frame ends with the image freed; the lower total must not pull the peak down.
  FrameLoop::EndFrame();
  EXPECT_GE(FrameLoop::texturePeakBytes(), base + pixels.size());
}
