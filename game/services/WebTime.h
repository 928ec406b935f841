// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/progress/DateTime.h"

namespace game {

// The network clock: the Date header of a plain GET to the time server of the settings file
// ("TimeServerUrl"), so that moving the device clock pays nothing.
struct WebTime {
  static std::string ServerUrl();
  // The address as it may be logged: scheme, host and port, without credentials, path or query.
  static std::string LoggableAddress(const std::string& url);

  // Converts a Date header value to the device's local time. Takes the fixed HTTP form
  // ("Sun, 06 Nov 1994 08:49:37 GMT") and the numeric-zone form ("... 08:49:37 +0000", also with
  // "GMT+08:00"); a text with neither marker is read as one of the game's own date forms, without
  // zone conversion. Anything else logs "时间转换错误..." and gives nothing.
  static std::optional<DateTime> FormattingGMT(std::string gmt);
  // The same reading as an instant (seconds since 1970 UTC); a text without a zone is taken in the
  // device's zone.
  static std::optional<int64_t> InstantOf(std::string gmt);

  // Seconds since 1970 UTC <-> the device's local calendar time.
  static DateTime LocalFromUnix(int64_t unixSeconds);
  static int64_t UnixFromLocal(const DateTime& local);
};

// A pop-up that reads the network clock. Its fetch sets `_today` to the device time while the
// request is out and, when an answer arrives, to the trusted clock (TrustedClock) in local time
// (`_todayUtc` the same instant), then calls back; a failed request,
// an error status, a missing or unreadable Date header show the no-network object and call nothing.
// `fetching` (a "getting the time" notice) shows until the first fetch of this opening ends.
class WebTimePop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fetching;

  // A fetch of this opening has answered.
  bool answered() const { return _answered; }
  // A fetch of this window is waiting for the time server.
  bool fetchPending() const { return _fetchPending; }
  const DateTime& today() const { return _today; }

 protected:
  // The fetch routine; start it with StartCoroutine. `logCompletion` adds the sign-in's log line.
  // With network time off nothing is asked: the no-network object shows at once (its words set
  // by NoNetworkWords) and the callback is never called.
  engine::Routine FetchWebTime(engine::Ref<engine::GameObject> noNetObject, std::function<void()> callback,
                               bool logCompletion);

  // The no-network object's words: no answer (`networkTimeOff` false) or network time turned off
  // in the settings or the build, when nothing is asked at all. The windows set their own rows.
  virtual void NoNetworkWords(bool networkTimeOff) { (void)networkTimeOff; }

  DateTime _today;
  int64_t _todayUtc = 0;  // the instant of `_today` once an answer came
  bool _answered = false;
  bool _fetchPending = false;

 private:
  void Failed(const engine::Ref<engine::GameObject>& noNetObject);
};

}  // namespace game
