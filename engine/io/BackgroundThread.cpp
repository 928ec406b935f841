// SPDX-License-Identifier: MIT
// The desktop's way of running background jobs: one worker thread, started with the first job.
#ifndef __EMSCRIPTEN__

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/io/BackgroundQueue.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#define FLAIL_HAVE_ATFORK 1
#endif

namespace engine::Background::Queue {
namespace {

thread_local bool t_inJob = false;

struct Worker {
  std::mutex mutex;
  std::condition_variable wake;  // a job may be ready, or the worker must stop
  std::condition_variable ran;   // a job has run
  bool woken = false;
  bool stopping = false;
  std::thread thread;

  void Start() {
    if (!thread.joinable()) thread = std::thread([this] { Loop(); });
  }
  void Loop() {
    t_inJob = true;
    for (;;) {
      double nextDue = -1;
      while (RunNext(&nextDue)) {
        std::lock_guard lock(mutex);
        ran.notify_all();
      }
      std::unique_lock lock(mutex);
      if (stopping) return;
      if (woken) {
        woken = false;
        continue;
      }
      if (nextDue < 0)
        wake.wait(lock, [&] { return woken || stopping; });
      else
        wake.wait_for(lock, std::chrono::duration<double>(nextDue), [&] { return woken || stopping; });
      woken = false;
    }
  }
  // At exit the jobs still waiting run first (a save must not be lost to the end of the process),
  // the delayed ones brought forward.
  ~Worker() {
    if (!thread.joinable()) return;
    BringForward(LastTicket());
    {
      std::lock_guard lock(mutex);
      stopping = true;
      woken = true;
    }
    wake.notify_all();
    thread.join();
    while (RunNext(nullptr)) {
    }
  }
};

// Held by pointer so that a forked child, which has no worker thread, can leave the parent's behind
// and start its own.
Worker* g_worker = nullptr;
std::once_flag g_once;

// Ends the worker at exit, before the queue it runs goes (the queue exists before the owner does).
struct Owner {
  ~Owner() { delete g_worker; }
};

Worker& W() {
  std::call_once(g_once, [] {
    LastTicket();
    static Owner owner;
    g_worker = new Worker();
#ifdef FLAIL_HAVE_ATFORK
    pthread_atfork(
        [] {
          g_worker->mutex.lock();
          LockForFork();
        },
        [] {
          UnlockInParent();
          g_worker->mutex.unlock();
        },
        [] {
          ResetInChild();
          // The parent's worker object (its thread is not in this process) is left as it is.
          g_worker = new Worker();
        });
#endif
  });
  return *g_worker;
}

}  // namespace

void PlatformWake(double) {
  Worker& w = W();
  {
    std::lock_guard lock(w.mutex);
    w.Start();
    w.woken = true;
  }
  w.wake.notify_one();
}

void PlatformWaitUntilRun(uint64_t ticket) {
  Worker& w = W();
  std::unique_lock lock(w.mutex);
  w.ran.wait(lock, [&] { return HasRun(ticket); });
}

bool PlatformInJob() {
  return t_inJob;
}

}  // namespace engine::Background::Queue

#endif
