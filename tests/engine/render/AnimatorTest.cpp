// SPDX-License-Identifier: MIT
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// Counts the calls of its named methods, as animation events make them.
struct EventCounter : Component {
  // Fresh per component, so each animator built by MakeAnimated starts its counts at zero.
  int steps = 0, ends = 0, starts = 0;
  // Makes the End method destroy its own object from inside the event call, while the animator is
  // still being updated.
  bool destroyOnEnd = false;
  void Awake() override {
    // Events find their receiver by this string, so it has to match the name given to AddEvent. A
    // name registered nowhere, such as Nobody below, only brings a warning.
    RegisterMethod("Step", [this] { ++steps; });
    RegisterMethod("Begin", [this] { ++starts; });
    RegisterMethod("End", [this] {
      ++ends;
      if (destroyOnEnd) Destroy(gameObject());
    });
  }
};

}  // namespace

class RenderAnimatorTest : public RenderWorldTest {
 protected:
  void SetUp() override {
    RenderWorldTest::SetUp();
    Px colours[] = {kRed, kGreen, kBlue, kWhite};
    // The images must exist before FromFrames runs, as it loads them by the number after the
    // underscore, counting from 0.
    for (int i = 0; i < 4; ++i) Png("Art/Hero/walk_" + std::to_string(i), 2, 2, Solid(colours[i]));
    for (int i = 0; i < 2; ++i) Png("Art/Hero/idle_" + std::to_string(i), 2, 2, Solid(kBlack));
    walk = AnimationClip::FromFrames("Art/Hero/walk", 4, 10, true);  // 0.1 s a frame
    idle = AnimationClip::FromFrames("Art/Hero/idle", 2, 4, true);
    // A fatal failure in SetUp keeps the test body from running, so the tests may index frames
    // without checking the count again.
    ASSERT_EQ(walk->frameCount(), 4);
    ASSERT_EQ(idle->frameCount(), 2);
  }

  // An object with a sprite renderer and an animator playing `ctrl`.
  Animator& MakeAnimated(std::shared_ptr<AnimatorController> ctrl) {
    // Each call makes a new object and points renderer and counter at it, so after a second call
    // they no longer refer to the first animator's object.
    auto& go = GameObject::Create("Hero");
    renderer = &go.AddComponent<SpriteRenderer>();
    // Added before the controller is set, because entering a state can fire a frame-0 event at
    // once and the receiver must be there by then.
    counter = &go.AddComponent<EventCounter>();
    auto& a = go.AddComponent<Animator>();
    a.SetController(std::move(ctrl));
    return a;
  }
  std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    // With one state and no transitions, whatever a test sees comes from the clip alone.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Play", std::move(clip));
    return c;
  }
  std::shared_ptr<AnimatorController> WalkIdle() {
    auto c = std::make_shared<AnimatorController>();
    // Idle is added first and so becomes the default state. "Walk" names both a state and a bool
    // parameter; the two do not clash.
    c->AddState("Idle", idle).AddState("Walk", walk).AddBool("Walk");
    c->AddTransition("Idle", "Walk", {{"Walk", true}});
    c->AddTransition("Walk", "Idle", {{"Walk", false}});
    return c;
  }
  int Shown() const {
    // Compares sprite pointers, not pixels. Copies of walk share its sprites and are recognised
    // too, while an idle frame or no sprite gives -1.
    for (int i = 0; i < walk->frameCount(); ++i)
      if (renderer->sprite == walk->frames[i]) return i;
    return -1;
  }

  std::shared_ptr<AnimationClip> walk, idle;
  SpriteRenderer* renderer = nullptr;
  EventCounter* counter = nullptr;
};

TEST_F(RenderAnimatorTest, FromFramesLoadsNumberedSprites) {
  EXPECT_EQ(walk->name, "walk");
  EXPECT_EQ(walk->frames[2], Load("Art/Hero/walk_2"));
  // 4 frames at 10 a second.
  EXPECT_FLOAT_EQ(walk->length(), 0.4f);
  Debug::Capture cap;
  // Six frames are asked for and four exist: the clip keeps those four, and the first missing one,
  // walk_4, is reported.
  auto partial = AnimationClip::FromFrames("Art/Hero/walk", 6, 10, false);
  EXPECT_EQ(partial->frameCount(), 4);
  EXPECT_TRUE(cap.Contains("Resources: missing Art/Hero/walk_4"));
}

struct AdvanceCase {
  float timeScale;
  Animator::UpdateMode mode;
  int frames;  // of 1/60 s real time
  int shown;   // frame index of the 10 fps, 4-frame walk
};

class RenderAnimatorAdvanceTest : public RenderAnimatorTest,
                                  public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(RenderAnimatorAdvanceTest, FramesFollowTheChosenClock) {
  const AdvanceCase& c = GetParam();
  Animator& a = MakeAnimated(OneState(walk));
  a.updateMode = c.mode;
  Time::timeScale = c.timeScale;
  EXPECT_EQ(Shown(), 0) << "the first frame shows at once";
  // Frame index is clock time times 10, modulo 4: 30 frames are 0.5 s, index 5, which wraps to 1.
  // Eighteen frames are 0.3 s, exactly where frame 3 begins, so a clock that falls slightly short
  // would show 2.
  Frames(c.frames);
  EXPECT_EQ(a.currentFrame(), c.shown);
  EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, RenderAnimatorAdvanceTest,
    ::testing::Values(AdvanceCase{1, Animator::UpdateMode::Normal, 18, 3},     // 0.3 s
                      AdvanceCase{1, Animator::UpdateMode::Normal, 30, 1},     // 0.5 s: wrapped
                      AdvanceCase{0.2f, Animator::UpdateMode::Normal, 18, 0},  // 0.06 s of game time
                      AdvanceCase{0.2f, Animator::UpdateMode::Normal, 90, 3},  // five times longer
                      AdvanceCase{0, Animator::UpdateMode::Normal, 60, 0},     // paused
                      AdvanceCase{0, Animator::UpdateMode::UnscaledTime, 18, 3},
                      AdvanceCase{0.2f, Animator::UpdateMode::UnscaledTime, 18, 3}));

TEST_F(RenderAnimatorTest, OneShotClipHoldsItsLastFrame) {
  // A copy, so that turning looping off leaves the fixture's walk as it is.
  auto once = std::make_shared<AnimationClip>(*walk);
  once->loop = false;
  Animator& a = MakeAnimated(OneState(once));
  Frames(20);  // 0.33 s
  EXPECT_EQ(a.currentFrame(), 3);
  // The last frame begins at 0.3 s but lasts until 0.4 s, so showing it does not yet mean the clip
  // has finished.
  EXPECT_FALSE(a.finished());
  Frames(60);
  EXPECT_EQ(a.currentFrame(), 3);
  EXPECT_TRUE(a.finished());
  // 80 frames are 1.33 s, over three clip lengths, yet the normalized time stops at 1.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1);
}

TEST_F(RenderAnimatorTest, BoolParametersSwitchStates) {
  Animator& a = MakeAnimated(WalkIdle());
  Frame();
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_EQ(renderer->sprite, idle->frames[0]);
  a.SetBool("Walk", true);
  EXPECT_TRUE(a.GetBool("Walk"));
  // Setting the bool only stores it; the transition is taken during the next frame, and the new
  // state starts at its first frame.
  Frame();
  EXPECT_TRUE(a.IsInState("Walk"));
  EXPECT_EQ(Shown(), 0);
  Frames(12);  // stays and plays on: the transition does not restart the state
  EXPECT_TRUE(a.IsInState("Walk"));
  EXPECT_EQ(Shown(), 2);
  // By id, as the game keeps static parameter ids.
  static const int kWalk = Animator::StringToHash("Walk");
  a.SetBool(kWalk, false);
  EXPECT_FALSE(a.GetBool("Walk"));
  Frame();
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_FALSE(a.GetBool("NeverSet"));
}

TEST_F(RenderAnimatorTest, AnyStateTransitionFiresOnceAndPlayJumps) {
  auto ctrl = WalkIdle();
  // Die plays the walk clip too, so its frame index can be worked out: 12 frames after entry are
  // 0.2 s, index 2. Dead stays true throughout, and entering again every frame would hold the
  // index at 0.
  ctrl->AddState("Die", walk).AddBool("Dead");
  ctrl->AddTransition("", "Die", {{"Dead", true}});
  Animator& a = MakeAnimated(ctrl);
  Frame();
  a.SetBool("Dead", true);
  Frame();
  EXPECT_TRUE(a.IsInState("Die"));
  Frames(12);
  EXPECT_EQ(a.currentFrame(), 2) << "not re-entered every frame";

  // Play switches at once, with no frame in between. The second argument is a fraction of the
  // clip: 0.5 of 4 frames is index 2. Dead is still true and Walk false, so a frame run after this
  // could leave Walk again.
  a.Play("Walk", 0.5f);
  EXPECT_TRUE(a.IsInState("Walk"));
  EXPECT_EQ(a.currentFrame(), 2);
  Debug::Capture cap;
  // An unknown state is reported and the current one stays.
  a.Play("Fly");
  EXPECT_TRUE(cap.Contains("no state Fly"));
  EXPECT_TRUE(a.IsInState("Walk"));
}

TEST_F(RenderAnimatorTest, AtEndTransitionWaitsForTheClip) {
  auto once = std::make_shared<AnimationClip>(*walk);
  once->loop = false;
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->AddState("Hit", once).AddState("Idle", idle);
  // There are no conditions, so only the wait for the clip's end holds this transition back: 20
  // frames are 0.33 s, 26 are 0.43 s.
  ctrl->AddTransition("Hit", "Idle", {}, true);
  Animator& a = MakeAnimated(ctrl);
  Frames(20);
  EXPECT_TRUE(a.IsInState("Hit"));
  Frames(6);  // past 0.4 s
  EXPECT_TRUE(a.IsInState("Idle"));
}

struct EventCase {
  const char* what;
  int frame;
  const char* method;
  int expected;  // calls in 1.25 s of a 10 fps, 4-frame loop
};

class RenderAnimatorEventTest : public RenderAnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(RenderAnimatorEventTest, EventsFireOncePerLoopWhateverTheStep) {
  const EventCase& c = GetParam();
  // The largest step passes 12 frames and three wraps in a single Advance, so events on frames
  // that are never shown must fire as well.
  for (float step : {1.f / 60, 0.05f, 0.1f, 1.25f}) {
    // A new copy for each step; adding to a shared clip would pile up one more event on every
    // pass.
    auto clip = std::make_shared<AnimationClip>(*walk);
    clip->AddEvent(c.frame, c.method);
    Animator& a = MakeAnimated(OneState(clip));
    // 1.25 / 0.1 comes to 12.5 and rounds up to 13 steps, or 1.3 s. The counts still hold, as the
    // next middle event is at frame 14 and the next wrap at 16.
    int n = int(std::lround(1.25f / step));
    for (int i = 0; i < n; ++i) a.Advance(step);
    // Each case binds one method, so the other two counts add nothing.
    int calls = counter->steps + counter->starts + counter->ends;
    EXPECT_EQ(calls, c.expected) << c.what << ", step " << step;
    DestroyImmediate(a.gameObject());
  }
}

// A frame equal to the frame count, here 4, stands for the end of the clip. It differs from frame
// 0, which also fires on entry and so is called once more.
INSTANTIATE_TEST_SUITE_P(Frames, RenderAnimatorEventTest,
                         ::testing::Values(EventCase{"middle frame", 2, "Step", 3},  // frames 2, 6, 10
                                           EventCase{"first frame", 0, "Begin", 4},  // entry and 3 wraps
                                           EventCase{"end of clip", 4, "End", 3}));  // each wrap

TEST_F(RenderAnimatorTest, EndEventOfAOneShotFiresOnceAndMayDestroy) {
  auto once = std::make_shared<AnimationClip>(*walk);
  once->loop = false;
  once->AddEvent(4, "End");
  Animator& a = MakeAnimated(OneState(once));
  counter->destroyOnEnd = true;
  // The object is gone by the end of the test, so it is watched through Refs, which turn false
  // then, and not through raw pointers.
  Ref<GameObject> go(&a.gameObject());
  Ref<EventCounter> cnt(counter);
  Frames(23);  // 0.383 s: not yet
  ASSERT_TRUE(cnt);
  EXPECT_EQ(cnt->ends, 0);
  // The 24th frame reaches 0.4 s. The count went with the object, so the object's disappearance is
  // what shows that End was called.
  Frame();  // 0.4 s
  EXPECT_FALSE(go) << "the event's Destroy took effect at the end of the frame";
}

TEST_F(RenderAnimatorTest, EventsWithoutReceiverWarnAndOutOfRangeEventsAreRefused) {
  auto clip = std::make_shared<AnimationClip>(*walk);
  Debug::Capture cap;
  // Frames 0 to 4 are accepted for this 4-frame clip; 9 is reported and not stored.
  clip->AddEvent(9, "Step");
  EXPECT_TRUE(cap.Contains("outside 0..4"));
  EXPECT_TRUE(clip->events.empty());
  clip->AddEvent(1, "Nobody");
  Animator& a = MakeAnimated(OneState(clip));
  // Frame 1 begins at 0.1 s, so this step passes its event.
  a.Advance(0.15f);
  EXPECT_TRUE(cap.Contains("Animation event Nobody on Hero has no receiver"));
}

TEST_F(RenderAnimatorTest, DisabledAnimatorLeavesTheSpriteAndRestartsWhenEnabled) {
  Animator& a = MakeAnimated(WalkIdle());
  a.SetBool("Walk", true);
  // One frame to switch to Walk and 12 to play on.
  Frames(13);
  ASSERT_TRUE(a.IsInState("Walk"));
  a.SetEnabled(false);
  // Not the frame Idle starts on, so a write by the disabled animator, and the later restart, both
  // show.
  auto pose = Load("Art/Hero/idle_1");
  renderer->sprite = pose;
  Frames(20);
  EXPECT_EQ(renderer->sprite, pose);
  a.SetEnabled(true);
  // Enabling resets state, parameters and sprite by itself, before any frame runs.
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_FALSE(a.GetBool("Walk"));
  EXPECT_EQ(renderer->sprite, idle->frames[0]);

  a.keepStateOnDisable = true;
  // The restart above cleared the bool, so it has to be set again to reach Walk.
  a.SetBool("Walk", true);
  Frames(13);
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_TRUE(a.IsInState("Walk"));
  EXPECT_TRUE(a.GetBool("Walk"));
}

TEST_F(RenderAnimatorTest, ControllerSetBeforeTheObjectWakesBindsOnEnable) {
  // Between BeginBuild and EndBuild the object does not wake, so the controller is set before
  // EventCounter has registered Begin. Entering the state that early would lose the event, and
  // entering it again on waking must not count it twice.
  World::Get().BeginBuild();
  auto& go = GameObject::Create("Effect");
  go.AddComponent<SpriteRenderer>();
  auto& cnt = go.AddComponent<EventCounter>();
  auto& a = go.AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>(*walk);
  clip->AddEvent(0, "Begin");
  a.SetController(OneState(clip));
  World::Get().EndBuild();
  EXPECT_EQ(cnt.starts, 1) << "the frame-0 event fires once, when the object wakes";
  EXPECT_TRUE(a.IsInState("Play"));
}

TEST_F(RenderAnimatorTest, ControllersAreRegisteredByPath) {
  // Counts runs of the factory: two loads must share one controller, built once.
  int builds = 0;
  AnimatorControllers::Register("Anim/PlayerSkin21", [&] {
    ++builds;
    return WalkIdle();
  });
  auto first = Resources::Load<AnimatorController>("Anim/PlayerSkin21");
  auto second = Resources::Load<AnimatorController>("Anim/PlayerSkin21");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(first->name, "Anim/PlayerSkin21");
  EXPECT_EQ(first->defaultState, "Idle");

  Debug::Capture cap;
  // A mere prefix of a registered path does not match.
  EXPECT_EQ(Resources::Load<AnimatorController>("Anim/PlayerSkin"), nullptr);
  EXPECT_TRUE(cap.Contains("Resources: missing Anim/PlayerSkin"));
  EXPECT_EQ(Resources::Load<AnimatorController>("Anim/../x"), nullptr);
  EXPECT_TRUE(cap.Contains("refused unsafe path"));

  // A ready controller, and an animator left without one.
  AnimatorControllers::Register("Anim/Ready", WalkIdle());
  EXPECT_NE(Resources::Load<AnimatorController>("Anim/Ready"), nullptr);
  // Without a controller there is no current frame, and the renderer's sprite is left null.
  Animator& a = MakeAnimated(nullptr);
  Frames(3);
  EXPECT_EQ(a.currentFrame(), -1);
  EXPECT_EQ(renderer->sprite, nullptr);

  // The factory captures a local variable and the fixture by reference, so it must not stay
  // registered after the test ends.
  AnimatorControllers::Unregister("Anim/PlayerSkin21");
  AnimatorControllers::Unregister("Anim/Ready");
  EXPECT_FALSE(AnimatorControllers::IsRegistered("Anim/Ready"));
}
