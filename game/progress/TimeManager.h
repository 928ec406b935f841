// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/progress/DateTime.h"

namespace game {

// Brings the daily gift back on each new day, as the trusted clock (TrustedClock) tells the day:
// the time server's where this process has had an answer, else the device's. The gift reopens
// only on a day later than the date of the last reset ("RestartTime"), which never moves back, so
// setting the device clock back or forth pays nothing.
//
// The check runs at boot, again when the process's first network answer arrives (the boot asks
// for one), and from a timer armed after every check for 2 s past the next local midnight, so a
// game left open across any number of midnights opens the gift at each. A new day seen on the
// device clock alone is undone by the first answer when the network says it is not one yet and
// the gift has not been taken meanwhile.
class TimeManager : public engine::Component {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns

  Ticks timeSpan{0};  // the interval to the end of the day the timer was last armed with

  // The boot check; needs the boot default of "RestartTime".
  void Init();
  // The day check alone, on the trusted clock.
  void Check();
  // The midnight timer: waits in real time, checks, and arms again. Started by every check.
  engine::Routine AcrossDayCheck();

  // Takes a finished time server answer in, so the first one is heard even with no window asking.
  void Update() override;
  void OnDestroy() override;

  int64_t ResetSecondTotal() const { return _resetSecondTotal; }
  bool armed() const { return _armed; }

  // The reset time that taking the gift stores: now on the trusted clock, in local time, or the
  // stored reset time where that is later (it never moves back).
  static DateTime GiftTakenTime();

  // Whole seconds from `now` to the last second of its day (23:59:59).
  static int64_t SecondsToEndOfDay(const DateTime& now);

 private:
  void NewDay(const DateTime& now, bool trusted);
  void Arm(const DateTime& now);

  // What a new day on the device clock alone replaced, to undo it should the network disagree.
  struct Provisional {
    std::string restartTime;  // the text it replaced
    int isRestartTime = 0;    // the flag it replaced
    std::string written;      // the text it wrote
  };
  std::optional<Provisional> _provisional;
  int64_t _resetSecondTotal = 0;
  bool _armed = false;
  int _answerListener = 0;
  engine::Coroutine _timer;
};

}  // namespace game
