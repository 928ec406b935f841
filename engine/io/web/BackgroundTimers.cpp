// SPDX-License-Identifier: MIT
// The browser's way of running background jobs: no threads, so the jobs run on the page's main
// thread between frames, from its timers (emscripten_async_call). A timer callback runs the ready
// jobs for a few milliseconds at most, so a long queue never holds up a frame, and comes back for
// the rest; a delayed job gets a timer for its due time.
#include <emscripten.h>

#include "engine/io/BackgroundQueue.h"

namespace engine::Background::Queue {
namespace {

constexpr double kSliceMs = 4;
bool g_inJob = false;
double g_timerAt = -1;  // when the earliest timer asked for fires (ms on emscripten_get_now), -1: none

void Schedule(double dueInSeconds);

void OnTimer(void*) {
  g_timerAt = -1;
  const double start = emscripten_get_now();
  double nextDue = -1;
  g_inJob = true;
  bool ran = true;
  while ((ran = RunNext(&nextDue)) && emscripten_get_now() - start < kSliceMs) {
  }
  g_inJob = false;
  if (ran)
    Schedule(0);  // more were ready: the rest after the next frame's turn
  else if (nextDue >= 0)
    Schedule(nextDue);
}

void Schedule(double dueInSeconds) {
  const double at = emscripten_get_now() + (dueInSeconds > 0 ? dueInSeconds * 1000 : 0);
  // One timer is enough when it fires no later than this; an earlier need gets its own.
  if (g_timerAt >= 0 && g_timerAt <= at) return;
  g_timerAt = at;
  emscripten_async_call(OnTimer, nullptr, static_cast<int>(dueInSeconds > 0 ? dueInSeconds * 1000 : 0));
}

}  // namespace

void PlatformWake(double dueInSeconds) {
  Schedule(dueInSeconds);
}

// Drain on the one thread there is: the jobs up to `ticket` run here and now.
void PlatformWaitUntilRun(uint64_t ticket) {
  const bool was = g_inJob;
  g_inJob = true;
  double nextDue = -1;
  while (!HasRun(ticket) && RunNext(&nextDue)) {
  }
  g_inJob = was;
}

bool PlatformInJob() {
  return g_inJob;
}

}  // namespace engine::Background::Queue
