// SPDX-License-Identifier: MIT
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {
// Runs coroutines, delayed calls and timers one Frame() at a time and checks when they resume and
// that they end with their owner. Waiter's routines append a word to events as they pass each
// wait, so a test reads progress and order from that list, or from ticks for the endless one.
// Starting a routine runs it up to its first wait at once; after that only frames move it on.
struct Waiter : Component {
  std::vector<std::string> events;
  Routine GameWait(float s) {
    co_await WaitForSeconds(s);
    events.push_back("game");
  }
  Routine RealWait(float s) {
    co_await WaitForSecondsRealtime(s);
    events.push_back("real");
  }
  Routine Frames() {
    events.push_back("start");
    co_await NextFrame();
    events.push_back("next");
    co_await WaitForFixedUpdate();
    events.push_back("fixed");
    co_await WaitForEndOfFrame();
    events.push_back("eof");
  }
  bool flag = false;
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    events.push_back("until");
  }
  Routine Child() {
    co_await WaitForSeconds(0.1f);
    events.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    events.push_back("parent");
  }
  Routine Forever() {
    for (;;) {
      // Counted before the wait, so the start itself gives one tick and each later frame one more.
      ++ticks;
      co_await NextFrame();
    }
  }
  int ticks = 0;
};

bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

// Game-time waits stand still at time scale 0; real-time waits do not; 0.2 runs five times slower.
struct ScaleCase {
  float scale;
  int framesFor1s;  // frames of 1/60 s after which a 1 s game wait has elapsed (-1: never)
};
class RoutineScaleTest : public CoreTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, WaitsFollowTheirClock) {
  auto [scale, framesFor1s] = GetParam();
  Time::timeScale = scale;
  auto& w = GameObject::Create("W").AddComponent<Waiter>();
  w.StartCoroutine(w.GameWait(1.f));
  w.StartCoroutine(w.RealWait(1.f));
  int gameAt = -1, realAt = -1;
  // 700 frames are about 11.7 s, room enough for the 300 frames of the 0.2 case and long enough to
  // show that at scale 0 the game wait does not end.
  for (int f = 1; f <= 700; ++f) {
    Frame();
    // The word stays in the list, so the test against -1 keeps the first frame it was seen.
    if (gameAt < 0 && Has(w.events, "game")) gameAt = f;
    if (realAt < 0 && Has(w.events, "real")) realAt = f;
  }
  EXPECT_NEAR(realAt, 60, 1);
  if (framesFor1s < 0)
    EXPECT_EQ(gameAt, -1);
  else
    EXPECT_NEAR(gameAt, framesFor1s, 1);
}
// At scale 0.2 a frame of 1/60 s adds 1/300 s of game time, so 1 s takes 300 frames.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{0.f, -1}, ScaleCase{0.2f, 300}, ScaleCase{1.f, 60}));

TEST_F(CoreTest, RoutineRunsToFirstWaitAtOnceThenByPhase) {
  auto& w = GameObject::Create("W").AddComponent<Waiter>();
  w.StartCoroutine(w.Frames());
  EXPECT_EQ(w.events, (std::vector<std::string>{"start"}));
  Frame();
  EXPECT_TRUE(Has(w.events, "next"));
  EXPECT_FALSE(Has(w.events, "fixed"));
  Frames(3);
  EXPECT_TRUE(Has(w.events, "fixed"));
  EXPECT_TRUE(Has(w.events, "eof"));
}

TEST_F(CoreTest, WaitUntilAndNestedRoutines) {
  auto& w = GameObject::Create("W").AddComponent<Waiter>();
  w.StartCoroutine(w.Until());
  w.StartCoroutine(w.Parent());
  Frames(3);
  EXPECT_FALSE(Has(w.events, "until"));
  w.flag = true;
  // With the first three this makes 13 frames, about 0.22 s, so the child's wait of 0.1 s is over
  // as well.
  Frames(10);
  EXPECT_TRUE(Has(w.events, "until"));
  ASSERT_TRUE(Has(w.events, "parent"));
  auto child = std::find(w.events.begin(), w.events.end(), "child");
  auto parent = std::find(w.events.begin(), w.events.end(), "parent");
  // A missing "child" would leave its iterator at end(), behind parent, and fail here too.
  EXPECT_LT(child, parent);
}

TEST_F(CoreTest, RoutinesStopWithTheirOwnerAndOnDeactivation) {
  auto& a = GameObject::Create("A");
  auto& wa = a.AddComponent<Waiter>();
  wa.StartCoroutine(wa.Forever());
  auto& b = GameObject::Create("B");
  auto& wb = b.AddComponent<Waiter>();
  Coroutine cb = wb.StartCoroutine(wb.Forever());
  Frames(5);
  int ta = wa.ticks;
  EXPECT_GE(ta, 5);
  a.SetActive(false);
  Frames(5);
  EXPECT_EQ(wa.ticks, ta);
  a.SetActive(true);
  Frames(5);
  EXPECT_EQ(wa.ticks, ta);  // not restarted by reactivation
  Destroy(b);
  Frames(2);
  EXPECT_TRUE(cb->done);
  // Zero covers both routines: the one cut off by hiding A must have left the scheduler, not just
  // be paused in it.
  EXPECT_EQ(Scheduler::Get().count(), 0u);
}

TEST_F(CoreTest, DelayedCallsAndTimersStopWithTheirOwner) {
  struct Caller : Component {
    int calls = 0, ticks = 0;
    void Awake() override {
      RegisterMethod("Ping", [this] { ++calls; });
    }
  };
  auto& go = GameObject::Create("C");
  auto& c = go.AddComponent<Caller>();
  c.Invoke("Ping", 0.5f);
  Timers::Every(c, 0.25f, [&c] { ++c.ticks; });
  EXPECT_TRUE(c.IsInvoking("Ping"));
  // 29 frames are 0.483 s, just short of the 0.5 s delay; the next two reach 0.517 s, by when the
  // 0.25 s timer has fired twice.
  Frames(29);
  EXPECT_EQ(c.calls, 0);
  Frames(2);
  EXPECT_EQ(c.calls, 1);
  EXPECT_FALSE(c.IsInvoking("Ping"));
  EXPECT_EQ(c.ticks, 2);
  c.Invoke("Ping", 0.5f);
  c.CancelInvoke("Ping");
  // 40 frames are 0.667 s, so a call that survived the cancel would show. The 71 frames so far,
  // 1.18 s, give the timer its four ticks.
  Frames(40);
  EXPECT_EQ(c.calls, 1);
  int ticks = c.ticks;
  EXPECT_GE(ticks, 4);
  // Timers stand still at time scale 0 and end with the owner.
  Time::timeScale = 0;
  Frames(60);
  EXPECT_EQ(c.ticks, ticks);
  Time::timeScale = 1;
  auto& other = GameObject::Create("O").AddComponent<Caller>();
  other.Invoke("Ping", 0.1f);
  int* counter = &other.ticks;
  Timers::Every(other, 0.05f, [counter] { ++*counter; });
  Destroy(other.gameObject());
  Frames(30);  // would crash under ASan if a call reached the destroyed owner
  EXPECT_EQ(Invoker::Get().IsPending(c, "Ping"), false);
}

TEST_F(CoreTest, SteadyRoutinesDoNotGrowTheScheduler) {
  auto& w = GameObject::Create("W").AddComponent<Waiter>();
  for (int i = 0; i < 100; ++i) w.StartCoroutine(w.Forever());
  Frames(10);
  EXPECT_EQ(Scheduler::Get().count(), 100u);
  // Each of the 100 routines adds one tick at its start and ten from the frames, 1100 in the
  // shared counter.
  EXPECT_EQ(w.ticks, 100 * 11);
}
