// SPDX-License-Identifier: MIT
#include "game/services/NetworkClock.h"

#include <chrono>

#include "engine/io/Debug.h"
#include "engine/io/HttpDate.h"
#include "engine/io/Settings.h"

namespace game {

namespace {
struct State {
  std::shared_ptr<engine::HttpRequest> request;
  bool asked = false;
  std::optional<int64_t> offset;  // server UTC minus the device's UTC, seconds
};
State& S() {
  static State s;
  return s;
}
int64_t DeviceUtc() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
constexpr int64_t kBeijingOffset = 8 * 3600;
}  // namespace

#ifndef FLAIL_NETWORK_TIME_BUILD
#define FLAIL_NETWORK_TIME_BUILD 1
#endif

bool NetworkClock::BuildAllows() {
  return FLAIL_NETWORK_TIME_BUILD;
}

bool NetworkClock::Enabled() {
  return BuildAllows() && SettingAllows();
}

bool& NetworkClock::SettingAllows() {
  static bool on = true;  // the player's "network time" setting, on until the settings say otherwise
  return on;
}

void NetworkClock::SetNetworkTimeSetting(bool on) {
  SettingAllows() = on;
}

void NetworkClock::Request() {
  State& s = S();
  if (s.asked) return;
  if (!Enabled()) {
    engine::Debug::Log("Play time: network time is off; no time server is asked");
    return;  // asked later, should the setting come on
  }
  s.asked = true;
  std::string url = engine::Settings::Get(engine::ServiceKeys::kTimeServerUrl);
  if (url.empty()) return;
  s.request = engine::Http::Get(url, {}, kTimeoutMs / 2, kTimeoutMs);
}

void NetworkClock::Poll() {
  State& s = S();
  if (!s.request || !s.request->IsDone()) return;
  const engine::HttpResponse& r = s.request->Response();
  std::optional<int64_t> t = engine::ParseHttpDate(r.Header("Date"));
  if (t)
    SetServerTime(*t);
  else
    engine::Debug::LogWarning("Play time: no network time (" + (r.error.empty() ? "no Date" : r.error) +
                              "); the device's clock stands in");
  s.request.reset();
}

DateTime NetworkClock::BeijingNow() {
  Poll();
  State& s = S();
  if (!s.offset || !Enabled()) return DateTime::Now();
  return DateTime::FromSeconds(DeviceUtc() + *s.offset + kBeijingOffset);
}

bool NetworkClock::HasNetworkTime() {
  Poll();
  return Enabled() && S().offset.has_value();
}

void NetworkClock::SetServerTime(int64_t utcSeconds) {
  S().offset = utcSeconds - DeviceUtc();
}

void NetworkClock::Reset(bool offline) {
  S() = State{};
  S().asked = offline;
}

}  // namespace game
