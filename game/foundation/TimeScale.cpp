// SPDX-License-Identifier: MIT
#include "game/foundation/TimeScale.h"

#include <optional>

#include "engine/time/Time.h"
#include "game/foundation/SingletonResets.h"

namespace game {

namespace {

// Computes the engine's clock scale from three inputs: a stop flag, a count of covers and the
// scale in force. Each change goes through Apply, where a stop or a cover yields 0.
struct State {
  bool stopped = false;
  int covers = 0;
  float inForce = 1;
  std::optional<float> held;  // a request made while stopped
};

State& S() {
  static State state;
  // Registers Reset once, on first use of the state.
  static const bool registered = [] {
    SingletonResets::Add(&TimeScale::Reset);
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace

void TimeScale::Apply() {
  const State& s = S();
  engine::Time::timeScale = s.stopped || s.covers > 0 ? 0.0f : s.inForce;
}

void TimeScale::Stop() {
  State& s = S();
  // Only the first Stop clears the held request: Stop, Request(0.2), Stop, GiveBack resumes at
  // 0.2.
  if (!s.stopped) s.held.reset();
  s.stopped = true;
  Apply();
}

void TimeScale::GiveBack() {
  State& s = S();
  s.inForce = s.stopped ? s.held.value_or(1.0f) : 1.0f;
  s.held.reset();
  s.stopped = false;
  Apply();
}

void TimeScale::Request(float scale) {
  State& s = S();
  // Under a cover alone the scale goes into force at once, but Apply keeps writing 0 until the
  // last Uncover.
  if (s.stopped)
    s.held = scale;
  else
    s.inForce = scale;
  Apply();
}

bool TimeScale::Stopped() {
  return S().stopped;
}

void TimeScale::Cover() {
  ++S().covers;
  Apply();
}

void TimeScale::Uncover() {
  State& s = S();
  // Never below zero, or an extra Uncover would cancel the next Cover.
  if (s.covers > 0) --s.covers;
  Apply();
}

bool TimeScale::Covered() {
  return S().covers > 0;
}

float TimeScale::InForce() {
  return S().inForce;
}

void TimeScale::Reset() {
  S() = State{};
  engine::Time::timeScale = 1;
}

}  // namespace game
