// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/progress/DateTime.h"

namespace game {

// Brings the daily gift back on each new local calendar day: once at boot, against the stored time
// of the last reset, and, when the game starts on the same day, by a timer that fires 2 s after the
// coming midnight. The device clock is used (through DateTime::Now), not the network time.
class TimeManager : public engine::Component {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns

  Ticks timeSpan{0};  // the interval the timer was armed with

  // The boot check; needs the boot default of "RestartTime".
  void Init();
  // The midnight timer: waits in real time, then opens the gift again. Started by Init.
  engine::Routine AcrossDayCheck();

  int64_t ResetSecondTotal() const { return _resetSecondTotal; }
  bool armed() const { return _armed; }

  // Whole seconds from `now` to the last second of its day (23:59:59).
  static int64_t SecondsToEndOfDay(const DateTime& now);

 private:
  void NewDay();

  int64_t _resetSecondTotal = 0;
  bool _armed = false;
};

}  // namespace game
