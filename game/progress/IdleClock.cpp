// SPDX-License-Identifier: MIT
#include "game/progress/IdleClock.h"

#include <charconv>
#include <string>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::PlayerPrefs;

// Keeps the start of the idle period in the preferences and works out the idled seconds from it.
// Stamp is the one place that writes the start, so the text, the instant and the origin mark stay
// in step. StartUtc prefers the instant and falls back to the text, and Elapsed runs Settle before
// it reads the start, because Settle may replace it.
void IdleClock::Stamp(int64_t utc, bool trusted) {
  PlayerPrefs::SetString(PrefKeys::HungTime, TrustedClock::LocalOf(utc).ToString());
  PlayerPrefs::SetString(PrefKeys::HungTimeUtc, std::to_string(utc));
  PlayerPrefs::SetInt(PrefKeys::HungTimeUntrusted, trusted ? 0 : 1);
  PlayerPrefs::Save();
}

void IdleClock::StampNow() {
  TrustedClock::Reading now = TrustedClock::Now();
  Stamp(now.utc, now.trusted);
}

std::optional<int64_t> IdleClock::StartUtc() {
  const std::string text = PlayerPrefs::GetString(PrefKeys::HungTimeUtc);
  int64_t utc = 0;
  if (!text.empty()) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), utc);
    // The number must fill the whole text: "123x" stops at the x, is logged and falls through to
    // the local text below.
    if (ec == std::errc() && end == text.data() + text.size()) return utc;
    engine::Debug::LogError(std::string(PrefKeys::HungTimeUtc) + ": \"" + text + "\" is not an instant");
  }
  std::optional<DateTime> local = DateTime::Parse(PlayerPrefs::GetString(PrefKeys::HungTime));
  if (!local) return std::nullopt;
  return TrustedClock::UtcOfLocal(*local);
}

bool IdleClock::StartTrusted() {
  return PlayerPrefs::GetInt(PrefKeys::HungTimeUntrusted) != 1;
}

void IdleClock::Settle(const TrustedClock::Reading& now) {
  if (!now.trusted) return;
  std::optional<int64_t> start = StartUtc();
  if (!start) return;
  if (!StartTrusted()) {
    engine::Debug::Log(
        "Idle: the idle clock was started from the device clock; it counts from the network time now");
    Stamp(now.utc, true);
  } else if (*start > now.utc) {
    engine::Debug::LogWarning("Idle: the idle clock starts " + std::to_string(*start - now.utc) +
                              " s after the network time; it counts from now");
    Stamp(now.utc, true);
  }
}

std::optional<int64_t> IdleClock::Elapsed(const TrustedClock::Reading& now) {
  Settle(now);
  std::optional<int64_t> start = StartUtc();
  if (!start) return std::nullopt;
  // An untrusted now leaves a later start in place, so the span is cut here: start 1000 and now
  // 940 give 0, not -60.
  return *start > now.utc ? 0 : now.utc - *start;
}

}  // namespace game
