// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Work that must not hold up a frame (the saves' writes and flushes, above all), run away from the
// frame one job at a time, in the order the jobs were posted. On the desktop the jobs run on one
// worker thread; where threads are not to be had (the web build) they run on the main thread
// between frames, from the browser's timers. Either way a job must not touch the scene: it hands
// its results back to the game thread itself (a queue the frame reads), and it must not call Drain.
namespace engine::Background {

// Runs `job` after every job posted before it.
void Post(std::function<void()> job);

// Runs `job` once `seconds` have passed (real time); a job that is due joins the order at that
// moment, behind the jobs already waiting.
void PostAfter(double seconds, std::function<void()> job);

// Blocks until every job posted so far has run, a delayed one included (it is run now rather than
// at its time): for going to the background, quitting and tests. Jobs posted meanwhile, by the jobs
// themselves too, are not waited for. Called from a job it returns at once.
void Drain();

}  // namespace engine::Background
