// SPDX-License-Identifier: MIT
#include "game/progress/TrustedClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/CalendarTime.h"
#include "engine/io/Debug.h"
#include "engine/io/HttpDate.h"
#include "engine/io/Settings.h"

#ifndef FLAIL_BUILD_DAY_UTC
// Without a build-supplied day the floor is 0, so an answer at or after the 1970 epoch passes the
// check in Accept.
#define FLAIL_BUILD_DAY_UTC 0
#endif

namespace game {

// Keeps one process-wide anchor, a server time paired with the monotonic second it arrived, and
// derives trusted readings from it. Request starts a GET, Poll notices when it has finished, Take
// reads its Date, and Accept either refuses the value or stores it as the new anchor. The first
// accepted answer then runs the listeners. All of this shares the single State behind S(), which
// has no locking, so calls from several threads would need their own synchronisation.
const int64_t TrustedClock::kBuildDayUtc = FLAIL_BUILD_DAY_UTC;
int64_t TrustedClock::earliestAnswerUtc = TrustedClock::kBuildDayUtc;

namespace {

struct Anchor {
  int64_t serverUtc = 0;
  double mono = 0;  // monotonic seconds when it arrived
};

struct State {
  std::optional<Anchor> anchor;
  std::shared_ptr<engine::HttpRequest> pending;
  // The last request read in and its verdict, so every awaiting caller gets the same one.
  const engine::HttpRequest* taken = nullptr;
  bool takenAccepted = false;
  bool offline = false;
  bool firstFired = false;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  std::function<double()> mono;
};

State& S() {
  static State s;
  return s;
}

// The machine's monotonic clock, not the engine's frame time: a headless run's virtual clock runs
// far ahead of the time server's, which is real.
double Mono() {
  State& s = S();
  if (s.mono) return s.mono();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FireFirstAnswer() {
  State& s = S();
  if (s.firstFired) return;
  // Set before the calls, so a listener that reads the clock, and so polls again, cannot start a
  // second round.
  s.firstFired = true;
  // A listener may add or remove listeners: call a copy.
  auto listeners = s.listeners;
  // Because this walks the copy, a listener removed by an earlier one in the same round is still
  // called.
  for (auto& [id, f] : listeners)
    if (f) f();
}

}  // namespace

TrustedClock::Reading TrustedClock::Now() {
  Poll();
  State& s = S();
  if (!s.anchor) return Reading{DeviceUtc(), false};
  // An anchor of 1000 taken at 50.0 s and read at 53.7 s gives 1003. The clamp keeps a reading
  // from falling below the anchor if the monotonic source is swapped for one that runs behind.
  double since = std::max(0.0, Mono() - s.anchor->mono);
  return Reading{s.anchor->serverUtc + static_cast<int64_t>(std::floor(since)), true};
}

bool TrustedClock::HasAnswer() {
  Poll();
  return S().anchor.has_value();
}

DateTime TrustedClock::LocalOf(int64_t utc) {
  const std::tm tm = engine::LocalCalendar(static_cast<std::time_t>(utc));
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t TrustedClock::UtcOfLocal(const DateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // A negative flag lets mktime work out whether summer time applies on that date.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

int64_t TrustedClock::DeviceUtc() {
  // The fixed clock is a local calendar time, so it has to be converted to an instant.
  if (DateTime::ClockFixed()) return UtcOfLocal(DateTime::Now());
  return static_cast<int64_t>(std::time(nullptr));
}

std::shared_ptr<engine::HttpRequest> TrustedClock::Request() {
  Poll();
  State& s = S();
  // Callers share the request under way. Poll has already cleared a finished one, so this one was
  // still running when polled.
  if (s.pending) return s.pending;
  // The first call tests whether a function is set, since invoking an empty std::function throws.
  if (s.offline || (AskingAllowed() && !AskingAllowed()())) return nullptr;
  std::string url = engine::Settings::Get(engine::ServiceKeys::kTimeServerUrl);
  if (url.empty()) return nullptr;
  s.pending = engine::Http::Get(url, {}, connectTimeoutMs, totalTimeoutMs);
  return s.pending;
}

bool TrustedClock::Pending() {
  Poll();
  return S().pending != nullptr;
}

namespace {
bool Accept(int64_t serverUtc) {
  if (serverUtc < TrustedClock::earliestAnswerUtc) {
    engine::Debug::LogWarning("Time server: a date before the game was built (" + std::to_string(serverUtc) +
                              "), not taken as the time");
    return false;
  }
  State& s = S();
  if (!s.anchor) engine::Debug::Log("Time server: network time " + std::to_string(serverUtc));
  // Each accepted answer replaces the anchor, so a later one can also move readings backwards.
  s.anchor = Anchor{serverUtc, Mono()};
  return true;
}
}  // namespace

bool TrustedClock::Take(std::shared_ptr<engine::HttpRequest> request, const DateReader& readDate) {
  State& s = S();
  // Nothing is recorded for an unfinished request, so it can be handed in again later.
  if (!request || !request->IsDone()) return false;
  if (s.taken == request.get()) return s.takenAccepted;
  s.taken = request.get();
  s.takenAccepted = false;
  // Poll passes the pending pointer itself. The by-value parameter holds its own reference, which
  // keeps the request alive after this reset.
  if (s.pending == request) s.pending.reset();
  const engine::HttpResponse& r = request->Response();
  if (r.ok && r.HasHeader("Date")) {
    std::string value = r.Header("Date");
    std::optional<int64_t> t = readDate ? readDate(value) : engine::ParseHttpDate(value);
    if (t)
      s.takenAccepted = Accept(*t);
    else
      engine::Debug::LogWarning("Time server: no readable Date in the answer");
  }
  if (s.takenAccepted) FireFirstAnswer();
  return s.takenAccepted;
}

bool TrustedClock::Answer(int64_t serverUtc) {
  if (!Accept(serverUtc)) return false;
  FireFirstAnswer();
  return true;
}

void TrustedClock::Poll() {
  State& s = S();
  if (s.pending && s.pending->IsDone()) Take(s.pending);
}

std::function<bool()>& TrustedClock::AskingAllowed() {
  static std::function<bool()> allowed;
  return allowed;
}

// A listener added after the first answer stays silent until a Reset, which re-arms the
// notification.
int TrustedClock::OnFirstAnswer(std::function<void()> listener) {
  State& s = S();
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void TrustedClock::RemoveListener(int id) {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

void TrustedClock::Reset(bool offline) {
  State& s = S();
  std::function<double()> mono = std::move(s.mono);
  auto listeners = std::move(s.listeners);
  // Kept along with the listeners, so new ids cannot collide with those already handed out.
  int nextId = s.nextId;
  s = State{};
  s.offline = offline;
  s.mono = std::move(mono);
  s.listeners = std::move(listeners);
  s.nextId = nextId;
}

void TrustedClock::SetMonotonic(std::function<double()> seconds) {
  S().mono = std::move(seconds);
}

}  // namespace game
