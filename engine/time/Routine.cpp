// SPDX-License-Identifier: MIT
#include "engine/time/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Debug.h"

namespace engine {

// Runs coroutines on behalf of components. Start takes over the frame and runs it at once to its
// first suspension; if it is still going, it is listed, and Resume later steps the entries whose
// wait, recorded in the promise by the awaiters, has ended for that phase. The shared RoutineState
// carries stop requests in and completion out, and Kill is where a started frame is destroyed.
Scheduler& Scheduler::Get() {
  static Scheduler s;
  return s;
}

// Starts the child on the parent's owner. Returning false resumes the parent immediately, as when
// the child ended in its first step; returning true leaves it suspended until the child's state is
// done.
bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  Component* owner = parent.promise().owner;
  if (!owner || !child) return false;
  state = Scheduler::Get().Start(*owner, Routine(std::exchange(child, {})));
  if (state->done) return false;  // finished without waiting: go straight on
  auto& p = parent.promise();
  p.kind = WaitKind::Nested;
  p.nested = state;
  p.yieldFrame = Time::frameCount;
  return true;
}

Coroutine Scheduler::Start(Component& owner, Routine r) {
  ++_started;
  auto state = std::make_shared<RoutineState>();
  Routine::Handle h = r.Release();
  if (!h) {
    state->done = true;
    return state;
  }
  // Must be set before the first step, because a nested co_await in the body reads the owner from
  // the promise.
  h.promise().owner = &owner;
  Entry e{h, &owner, owner.life(), state};
  if (Step(e)) {
    _entries.push_back(std::move(e));
  }
  return state;
}

bool Scheduler::Step(Entry& e) {
  ++_running;
  e.h.resume();
  --_running;
  auto& p = e.h.promise();
  if (p.error) {
    try {
      // The promise stored the exception when it left the body; rethrowing it here is how its
      // message is read.
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("Routine stopped by an error: ") + ex.what());
    } catch (...) {
      Debug::LogError("Routine stopped by an unknown error");
    }
    Kill(e);
    return false;
  }
  // A stop asked for while the body was running takes effect only now, since a coroutine may be
  // destroyed only while suspended.
  if (e.h.done() || e.state->stopRequested) {
    Kill(e);
    return false;
  }
  return true;
}

void Scheduler::Kill(Entry& e) {
  if (e.h) e.h.destroy();
  e.h = {};
  // Set for stopped and failed routines too, so a parent waiting on one goes on instead of
  // hanging.
  e.state->done = true;
}

void Scheduler::Resume(Phase phase) {
  const int frame = Time::frameCount;
  size_t n = _entries.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = _entries[i];
    if (!e.h) continue;
    // An inactive owner ends the routine rather than pausing it. The life token is tested before
    // the owner pointer is followed.
    if (e.state->stopRequested || !e.life->alive || !e.owner->gameObject().activeInHierarchy()) {
      Kill(e);
      continue;
    }
    auto& p = e.h.promise();
    bool ready = false;
    switch (phase) {
      case Phase::Update:
        switch (p.kind) {
          case WaitKind::NextFrame:
            // A routine that yielded in frame 10 is ready from frame 11 on, however often this
            // phase runs within frame 10.
            ready = frame > p.yieldFrame;
            break;
          case WaitKind::GameSeconds:
            ready = frame > p.yieldFrame && Time::time >= p.until;
            break;
          case WaitKind::RealSeconds:
            ready = frame > p.yieldFrame && Time::realtimeSinceStartup >= p.until;
            break;
          case WaitKind::Predicate:
            ready = frame > p.yieldFrame && (!p.pred || p.pred());
            break;
          case WaitKind::Nested:
            // No frame test here: a parent may go on in the same pass in which its child ended, if
            // the child's entry comes earlier in the list.
            ready = !p.nested || p.nested->done;
            break;
          default:
            break;
        }
        break;
      case Phase::FixedUpdate:
        ready = p.kind == WaitKind::FixedUpdate;
        break;
      case Phase::EndOfFrame:
        ready = p.kind == WaitKind::EndOfFrame;
        break;
    }
    if (!ready) continue;
    p.pred = nullptr;
    p.nested.reset();
    // Entries may be appended while it runs: resume through a copy of the handle data.
    Entry local = e;
    bool alive = Step(local);
    _entries[i] = std::move(local);
    if (!alive) _entries[i].h = {};
  }
  // Erasing shifts indices, so it is left out when this call was made from inside a running
  // routine, where an outer Resume may still be looping.
  if (_running == 0)
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.h; }),
                   _entries.end());
}

void Scheduler::StopOwner(const Component& owner) {
  // Only flags the entries; their frames are destroyed by a later Resume, or right after the
  // current step for one that is running.
  for (Entry& e : _entries)
    if (e.owner == &owner) e.state->stopRequested = true;
}

void Scheduler::Clear() {
  for (Entry& e : _entries)
    if (e.h) Kill(e);
  _entries.clear();
}

size_t Scheduler::count() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.h; }));
}

}  // namespace engine
