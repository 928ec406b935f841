// SPDX-License-Identifier: MIT
#include "engine/io/Background.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <vector>

#include "engine/io/BackgroundQueue.h"
#include "engine/io/Debug.h"

namespace engine::Background {
namespace Queue {
namespace {

using Clock = std::chrono::steady_clock;

// Each added job gets a growing ticket and waits either in a ready queue or in a list sorted by
// due time. RunNext first moves whatever has fallen due to the end of the ready queue, then takes
// one job and runs it outside the lock. A ticket stays in the unrun set until its job has ended,
// which is what HasRun, and through it Drain, goes by. One mutex guards all of this state, and
// callers wake the platform only after adding.
struct Entry {
  uint64_t ticket = 0;
  std::function<void()> job;
};
struct Delayed {
  Clock::time_point due;
  Entry entry;
};

struct State {
  std::mutex mutex;
  uint64_t lastTicket = 0;
  std::deque<Entry> ready;
  std::vector<Delayed> delayed;  // sorted by due time, then ticket
  std::set<uint64_t> unrun;      // tickets posted and not yet run to their end
};
State& S() {
  static State s;
  return s;
}

// Moves the delayed jobs that `pred` picks to the end of the ready ones, in their due order.
template <class Pred>
void MoveToReady(State& s, Pred pred) {
  auto it = s.delayed.begin();
  while (it != s.delayed.end()) {
    if (pred(*it)) {
      s.ready.push_back(std::move(it->entry));
      it = s.delayed.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

uint64_t Add(std::function<void()> job, double delaySeconds) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const uint64_t ticket = ++s.lastTicket;
  s.unrun.insert(ticket);
  if (delaySeconds <= 0) {
    s.ready.push_back({ticket, std::move(job)});
  } else {
    auto due = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    // Passing equal due times keeps ties in ticket order: with jobs due at 1, 2 and 3, a new one
    // due at 2 lands just before the 3.
    auto at = s.delayed.begin();
    while (at != s.delayed.end() && at->due <= due) ++at;
    s.delayed.insert(at, {due, {ticket, std::move(job)}});
  }
  return ticket;
}

bool RunNext(double* nextDue) {
  State& s = S();
  Entry e;
  {
    std::lock_guard lock(s.mutex);
    const auto now = Clock::now();
    MoveToReady(s, [&](const Delayed& d) { return d.due <= now; });
    if (s.ready.empty()) {
      if (nextDue)
        *nextDue =
            s.delayed.empty() ? -1.0 : std::chrono::duration<double>(s.delayed.front().due - now).count();
      return false;
    }
    // Taken out under the lock but run after it is released, so a job may itself call Post without
    // deadlocking.
    e = std::move(s.ready.front());
    s.ready.pop_front();
  }
  // An exception ends here so that the ticket below is still erased; left in the set, it would
  // keep Drain waiting forever.
  try {
    if (e.job) e.job();
  } catch (const std::exception& ex) {
    Debug::LogError(std::string("A background job failed: ") + ex.what());
  } catch (...) {
    Debug::LogError("A background job failed");
  }
  e.job = nullptr;  // what the job holds goes before it counts as run
  std::lock_guard lock(s.mutex);
  s.unrun.erase(e.ticket);
  return true;
}

void BringForward(uint64_t ticket) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  MoveToReady(s, [&](const Delayed& d) { return d.entry.ticket <= ticket; });
}

uint64_t LastTicket() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.lastTicket;
}

bool HasRun(uint64_t ticket) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // The set is ordered, so its first element is the oldest unfinished ticket: with 4 and 7 left,
  // HasRun(3) is true and HasRun(4) is false.
  return s.unrun.empty() || *s.unrun.begin() > ticket;
}

void LockForFork() {
  S().mutex.lock();
}

void UnlockInParent() {
  S().mutex.unlock();
}

// Expects the mutex already held by LockForFork. The ticket counter is kept, so the child's
// tickets go on growing.
void ResetInChild() {
  State& s = S();
  s.ready.clear();
  s.delayed.clear();
  s.unrun.clear();
  s.mutex.unlock();
}

}  // namespace Queue

void Post(std::function<void()> job) {
  Queue::Add(std::move(job), 0);
  Queue::PlatformWake(0);
}

void PostAfter(double seconds, std::function<void()> job) {
  if (!(seconds > 0)) seconds = 0;  // NaN and negatives run as soon as they can
  Queue::Add(std::move(job), seconds);
  Queue::PlatformWake(seconds);
}

void Drain() {
  if (Queue::PlatformInJob()) return;  // a job cannot wait for itself
  // Taken once, so jobs posted during the wait get higher tickets and do not prolong it.
  const uint64_t ticket = Queue::LastTicket();
  if (Queue::HasRun(ticket)) return;
  Queue::BringForward(ticket);
  Queue::PlatformWake(0);
  Queue::PlatformWaitUntilRun(ticket);
}

}  // namespace engine::Background
