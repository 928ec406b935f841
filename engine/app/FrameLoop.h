// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>

namespace engine {

// A frame's simulation, the same for the application and for headless tests (the application
// wraps it in platform events before and rendering between the two halves):
//   Simulate: fixed steps (0.02 s of scaled time each): FixedUpdate, physics, rope, triggers,
//             fixed waits; then Start/Update, routines, delayed calls, timers, LateUpdate
//   EndFrame: end-of-frame waits, deferred destruction, a pending scene load
class FrameLoop {
 public:
  // Fixed steps one frame may run at the most; beyond that the backlog is dropped so a slow
  // frame does not spiral into ever more steps.
  static constexpr int kMaxFixedSteps = 8;

  void Simulate(double realDelta);
  static void EndFrame();
  // After a scene load: frees the art only the last scene used and logs the texture figures.
  static void ReleaseLastSceneArt();
  // The most the game's images held (in memory and uploaded) at the end of any frame so far.
  static size_t texturePeakBytes();
  // A whole frame that draws nothing.
  void Step(double realDelta) {
    Simulate(realDelta);
    EndFrame();
  }
  // Scaled time waiting for the next fixed step.
  double fixedAccumulator() const { return _fixedAccumulator; }
  void Reset() { _fixedAccumulator = 0; }

 private:
  double _fixedAccumulator = 0;
};

}  // namespace engine
