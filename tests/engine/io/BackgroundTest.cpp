// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/Background.h"

namespace Background = engine::Background;

namespace {

// Checks that posted jobs run one after another on a thread other than the caller's, and how
// delays, draining, nested posts and exceptions fit into that order. Jobs add numbers to a Log
// while the test's thread may be reading it, hence the mutex and the copy that Get returns. Jobs
// capture the test's locals by reference, so a test has to wait for its jobs before those locals
// go out of scope.
struct Log {
  std::mutex mutex;
  std::vector<int> order;
  void Add(int i) {
    std::lock_guard lock(mutex);
    order.push_back(i);
  }
  std::vector<int> Get() {
    std::lock_guard lock(mutex);
    return order;
  }
};

TEST(BackgroundTest, JobsRunAwayFromTheCallerOneAtATimeInPostingOrder) {
  Log log;
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  std::atomic<bool> onCaller{false};
  const auto caller = std::this_thread::get_id();
  for (int i = 0; i < 200; ++i) {
    Background::Post([&, i] {
      // fetch_add returns the count before the addition, so anything but 0 means another job is
      // still inside.
      if (running.fetch_add(1) != 0) overlapped = true;
      if (std::this_thread::get_id() == caller) onCaller = true;
      // Jobs 0, 50, 100 and 150 are slow, which gives later ones the chance to overtake if more
      // than one ran at a time.
      if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      log.Add(i);
      running.fetch_sub(1);
    });
  }
  Background::Drain();
  std::vector<int> expected(200);
  for (int i = 0; i < 200; ++i) expected[i] = i;
  EXPECT_EQ(log.Get(), expected);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(onCaller);
}

TEST(BackgroundTest, PostDoesNotWaitForTheJob) {
  std::atomic<bool> release{false};
  std::atomic<bool> done{false};
  const auto start = std::chrono::steady_clock::now();
  // If Post ran the job itself, the job would spin for good, as release is set only after Post
  // returns.
  Background::Post([&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
  });
  // The caller is back while the job is still blocked.
  EXPECT_FALSE(done);
  release = true;
  Background::Drain();
  EXPECT_TRUE(done);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(BackgroundTest, DelayedJobsJoinTheOrderWhenDue) {
  Log log;
  Background::PostAfter(0.15, [&] { log.Add(2); });
  Background::PostAfter(0.05, [&] { log.Add(1); });
  Background::Post([&] { log.Add(0); });
  // Without a Drain, the delayed jobs run at their own time.
  for (int i = 0; i < 500 && log.Get().size() < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The loop gives up after 500 sleeps of 5 ms, about 2.5 s, so a lost job fails here instead of
  // hanging.
  EXPECT_EQ(log.Get(), (std::vector<int>{0, 1, 2}));
}

TEST(BackgroundTest, DrainWaitsForEveryJobPostedSoFarDelayedOnesIncluded) {
  Log log;
  const auto start = std::chrono::steady_clock::now();
  Background::PostAfter(60, [&] { log.Add(1); });
  Background::Post([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    log.Add(0);
  });
  Background::Drain();
  EXPECT_EQ(log.Get(), (std::vector<int>{0, 1}));
  // The minute-long delay was brought forward, not waited out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(BackgroundTest, JobsPostedByJobsRunAfterAndDrainFromAJobReturns) {
  Log log;
  Background::Post([&] {
    Background::Drain();  // would wait for itself
    log.Add(0);
    Background::Post([&] { log.Add(2); });
  });
  Background::Post([&] { log.Add(1); });
  Background::Drain();
  Background::Drain();  // the job posted by a job, waited for by the next Drain
  EXPECT_EQ(log.Get(), (std::vector<int>{0, 1, 2}));
}

TEST(BackgroundTest, AThrowingJobDoesNotStopTheOnesAfterIt) {
  Log log;
  // The exception has to be caught where the job is run: one that leaves a thread's function ends
  // the whole process.
  Background::Post([] { throw std::runtime_error("disk gone"); });
  Background::Post([&] { log.Add(1); });
  Background::Drain();
  EXPECT_EQ(log.Get(), std::vector<int>{1});
}

}  // namespace
