// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The clocks of the frame loop. `deltaTime` is scaled by `timeScale` (and is `fixedDeltaTime`
// inside FixedUpdate); `unscaledDeltaTime` is real time, capped at `maximumDeltaTime` so a stall
// never explodes a step.
struct Time {
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 0.1f;
  static inline float timeScale = 1;
  static inline double time = 0;  // game time, stands still at time scale 0
  static inline double fixedTime = 0;
  static inline double unscaledTime = 0;          // real time since start, from the capped deltas
  static inline double realtimeSinceStartup = 0;  // real clock, uncapped
  static inline int frameCount = 0;
  static inline bool inFixedStep = false;

  // Advances the clocks for a new frame whose real duration was `realDelta` seconds.
  static void BeginFrame(double realDelta);
  static void Reset();
};

}  // namespace engine
