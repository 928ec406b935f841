// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

// The order of the background jobs, shared by every platform's way of running them
// (BackgroundThread.cpp on the desktop). Internal to engine/io.
namespace engine::Background::Queue {

// The platform's part: told when a job may have become ready (now, or at a delayed job's time),
// and asked to wait, in Drain, until every job up to `ticket` has run.
void PlatformWake(double dueInSeconds);
void PlatformWaitUntilRun(uint64_t ticket);
// True on the thread that runs the jobs, while it runs one.
bool PlatformInJob();

// Adds a job; returns its ticket (tickets grow in posting order).
uint64_t Add(std::function<void()> job, double delaySeconds);
// Takes the next ready job, in order, and runs it; false when none is ready, with the time in
// seconds until the next delayed one falls due (negative when none waits) in `nextDue`.
bool RunNext(double* nextDue);
// Makes every waiting delayed job with a ticket up to `ticket` ready now, behind the ready ones.
void BringForward(uint64_t ticket);
// The newest ticket handed out so far (0 before the first job).
uint64_t LastTicket();
// True when every job with a ticket up to `ticket` has run.
bool HasRun(uint64_t ticket);

// Around a fork: the queue is held across it, and the child starts with none of the parent's
// jobs (they are the parent's to run).
void LockForFork();
void UnlockInParent();
void ResetInChild();

}  // namespace engine::Background::Queue
