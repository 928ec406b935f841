// SPDX-License-Identifier: MIT
#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Coroutines.h"
#include "engine/time/Time.h"

namespace engine {

class Component;
struct LifeToken;

// Shared state of a started routine: the handle StartCoroutine returns and a parent can await.
struct RoutineState {
  bool done = false;
  bool stopRequested = false;
};
using Coroutine = std::shared_ptr<RoutineState>;

enum class WaitKind : unsigned char {
  NextFrame,
  GameSeconds,
  RealSeconds,
  EndOfFrame,
  FixedUpdate,
  Predicate,
  Nested
};

struct RoutinePromise;

// A routine is a C++20 coroutine owned by the component that starts it:
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.2f); } }
//   StartCoroutine(Blink());
class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }
  Handle Release() { return std::exchange(_h, {}); }

  // `co_await Other();` inside a routine runs Other on the same owner and waits for its end.
  struct NestedAwaiter {
    Handle child;
    Coroutine state;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

 private:
  void Reset() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

struct RoutinePromise {
  WaitKind kind = WaitKind::NextFrame;
  int yieldFrame = 0;
  double until = 0;
  std::function<bool()> pred;
  Coroutine nested;
  Component* owner = nullptr;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game time: stands still while the time scale is 0.
struct WaitForSeconds : detail::WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = WaitKind::GameSeconds;
    p.until = Time::time + seconds;
    p.yieldFrame = Time::frameCount;
  }
};
// Real time: goes on whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = WaitKind::RealSeconds;
    p.until = Time::realtimeSinceStartup + seconds;
    p.yieldFrame = Time::frameCount;
  }
};
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WaitKind::NextFrame;
    h.promise().yieldFrame = Time::frameCount;
  }
};
struct WaitForEndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WaitKind::EndOfFrame;
    h.promise().yieldFrame = Time::frameCount;
  }
};
struct WaitForFixedUpdate : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WaitKind::FixedUpdate;
    h.promise().yieldFrame = Time::frameCount;
  }
};
// Checked once a frame, after Update, from the next frame on.
struct WaitUntil : detail::WaitBase {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  bool await_ready() const { return pred && pred(); }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = WaitKind::Predicate;
    p.pred = std::move(pred);
    p.yieldFrame = Time::frameCount;
  }
};
inline WaitUntil WaitWhile(std::function<bool()> p) {
  return WaitUntil([p = std::move(p)] { return !p(); });
}

// Awaiting a started routine waits for its end.
inline WaitUntil operator co_await(const Coroutine& c) {
  return WaitUntil([c] { return !c || c->done; });
}
// Anything shared with an IsDone() (an HTTP request, an async scene load) can be awaited.
template <class T>
requires requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
}
WaitUntil operator co_await(std::shared_ptr<T> op) {
  return WaitUntil([op] { return !op || op->IsDone(); });
}

// The runner behind StartCoroutine. Phases: Update (frame waits, seconds, predicates, nested),
// FixedUpdate (after each physics step), EndOfFrame.
class Scheduler {
 public:
  enum class Phase { Update, FixedUpdate, EndOfFrame };
  static Scheduler& Get();
  Coroutine Start(Component& owner, Routine r);
  void Resume(Phase phase);
  void StopOwner(const Component& owner);
  void Clear();
  size_t count() const;
  // Routines ever started: a start makes a coroutine frame, the one allocation a routine costs.
  uint64_t startedCount() const { return _started; }

 private:
  struct Entry {
    Routine::Handle h;
    Component* owner;
    std::shared_ptr<LifeToken> life;
    Coroutine state;
  };
  bool Step(Entry& e);  // resume once; true while it goes on
  void Kill(Entry& e);
  std::vector<Entry> _entries;
  int _running = 0;
  uint64_t _started = 0;
};

}  // namespace engine
