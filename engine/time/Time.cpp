// SPDX-License-Identifier: MIT
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

// Advances the frame clocks in order: the real delta is floored at zero, capped, then scaled, and
// each stage feeds its own total.
void Time::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  realtimeSinceStartup += realDelta;
  // With a cap of 0.1 and time scale 0.5, a 0.5 s stall adds 0.5 to the real clock, 0.1 to
  // unscaled time and 0.05 to game time.
  unscaledDeltaTime = static_cast<float>(std::min<double>(realDelta, maximumDeltaTime));
  unscaledTime += unscaledDeltaTime;
  deltaTime = unscaledDeltaTime * std::max(0.f, timeScale);
  time += deltaTime;
  ++frameCount;
}

// The step settings fixedDeltaTime and maximumDeltaTime keep their values.
void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  time = fixedTime = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace engine
