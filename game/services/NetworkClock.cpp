// SPDX-License-Identifier: MIT
#include "game/services/NetworkClock.h"

#include "engine/io/Debug.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/TrustedClock.h"

#ifndef FLAIL_NETWORK_TIME_BUILD
#define FLAIL_NETWORK_TIME_BUILD 1
#endif

namespace game {

namespace {
// The trusted clock asks the time server only while network time is on.
const bool kAskingHooked = (
    TrustedClock::AskingAllowed() = [] { return NetworkClock::Enabled(); }, true);
}  // namespace

bool NetworkClock::BuildAllows() {
  return FLAIL_NETWORK_TIME_BUILD;
}

bool NetworkClock::Enabled() {
  return BuildAllows() && SettingAllows() && PlayerSettings::Instance().NetworkTime();
}

bool& NetworkClock::SettingAllows() {
  static bool on = true;  // the player's "network time" setting, on until the settings say otherwise
  return on;
}

void NetworkClock::SetNetworkTimeSetting(bool on) {
  SettingAllows() = on;
}

void NetworkClock::Request() {
  (void)kAskingHooked;
  if (!Enabled()) {
    engine::Debug::Log("Play time: network time is off; no time server is asked");
    return;  // asked later, should the setting come on
  }
  if (!TrustedClock::HasAnswer()) TrustedClock::Request();
}

void NetworkClock::Poll() {
  TrustedClock::Poll();
}

DateTime NetworkClock::BeijingNow() {
  return TrustedClock::Beijing();
}

bool NetworkClock::HasNetworkTime() {
  return Enabled() && TrustedClock::HasAnswer();
}

void NetworkClock::SetServerTime(int64_t utcSeconds) {
  TrustedClock::Answer(utcSeconds);
}

void NetworkClock::Reset(bool offline) {
  TrustedClock::Reset(offline);
}

}  // namespace game
