// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/EventAction.h"
#include "game/foundation/EventFloat.h"
#include "game/foundation/EventInt.h"

// Pins down how the events treat their listeners, above all when the list changes during Invoke.
// Adds and removals made by a listener wait until the dispatch ends, so a round runs on the list
// it began with, and the waiting changes are applied even if a listener throws. AddListener
// returns the id that RemoveListener takes.
TEST(ListenerEvent, ListenersReceiveTheValueInTheOrderAdded) {
  game::EventInt ev;
  std::vector<std::string> calls;
  ev.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  ev.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  ev.Invoke(-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a-3", "b-3"}));

  game::EventFloat fe;
  float got = 0;
  fe.AddListener([&](float v) { got = v; });
  fe.Invoke(0.25f);
  EXPECT_FLOAT_EQ(got, 0.25f);
}

TEST(ListenerEvent, RemovedListenerIsNotCalledAgain) {
  game::EventAction ev;
  int a = 0, b = 0;
  auto ia = ev.AddListener([&] { ++a; });
  ev.AddListener([&] { ++b; });
  ev.RemoveListener(ia);
  ev.RemoveListener(12345);  // unknown ids are ignored
  ev.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(ListenerEvent, AddDuringDispatchWaitsForTheNextInvoke) {
  game::EventAction ev;
  int late = 0;
  bool added = false;
  ev.AddListener([&] {
    // The flag stops the second Invoke from adding another listener.
    if (!added) {
      added = true;
      ev.AddListener([&] { ++late; });
    }
  });
  ev.Invoke();
  EXPECT_EQ(late, 0);
  // The waiting add is applied when the dispatch ends, not when the next one begins.
  EXPECT_EQ(ev.ListenerCount(), 2u);
  ev.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(ListenerEvent, RemoveDuringDispatchTakesEffectAfterIt) {
  game::EventAction ev;
  std::vector<std::string> calls;
  game::EventAction::ListenerId second = 0;
  ev.AddListener([&] {
    calls.push_back("first");
    // The id is captured by reference because the second listener is added only after this one.
    ev.RemoveListener(second);
  });
  second = ev.AddListener([&] { calls.push_back("second"); });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(ListenerEvent, ListenerRemovingItselfAndNestedInvokeStayConsistent) {
  game::EventInt ev;
  std::vector<int> seen;
  game::EventInt::ListenerId self = 0;
  self = ev.AddListener([&](int v) {
    seen.push_back(v);
    // Invoke(1) records 1, then the nested Invoke(2) records 2 and asks for the removal; back in
    // the outer call the same removal is asked for again and does no harm. Testing for 1 keeps the
    // nesting to one level.
    if (v == 1) ev.Invoke(2);  // nested: still the same list
    ev.RemoveListener(self);
  });
  ev.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(ev.ListenerCount(), 0u);
  EXPECT_FALSE(ev.dispatching());
}

TEST(ListenerEvent, ThrowingListenerStillEndsTheDispatch) {
  game::EventAction ev;
  int added = 0;
  ev.AddListener([&] {
    ev.AddListener([&] { ++added; });
    throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(ev.Invoke(), std::runtime_error);
  EXPECT_FALSE(ev.dispatching());
  EXPECT_EQ(ev.ListenerCount(), 2u);  // the queued add was applied
}

TEST(ListenerEvent, RemoveAllDuringDispatchKeepsListenersAddedAfterIt) {
  game::EventAction ev;
  int kept = 0, dropped = 0;
  ev.AddListener([&] {
    if (kept + dropped > 0) return;
    ev.RemoveAllListeners();
    ev.AddListener([&] { ++kept; });
  });
  ev.AddListener([&] { ++dropped; });
  ev.Invoke();
  EXPECT_EQ(dropped, 1);  // still called in the dispatch that removed it
  // Only the listener added after the removal is left to run, so dropped stays at 1.
  ev.Invoke();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(ev.ListenerCount(), 1u);
}
