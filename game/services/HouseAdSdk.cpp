// SPDX-License-Identifier: MIT
#include "game/services/HouseAdSdk.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "game/services/HouseAdView.h"

namespace game {

using engine::Debug;

// ---- worker ----

HouseAdSdk::Worker::Worker(uint32_t seed, Timing timing, Clock clock)
    : _rng(seed), _timing(timing), _clock(std::move(clock)), _thread([this] { Run(); }) {}

HouseAdSdk::Worker::~Worker() {
  Stop();
}

// Raises the flag and empties the queue under one lock, so a Post that gets the mutex afterwards
// sees _stop and drops its task. A task already running is left to finish, and the join waits for
// it. A later call finds _stop set and returns at once.
void HouseAdSdk::Worker::Stop() {
  {
    std::lock_guard lock(_mutex);
    if (_stop) return;
    _stop = true;
    _tasks.clear();
  }
  _cv.notify_all();
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void HouseAdSdk::Worker::Post(double delaySeconds, std::function<void()> task) {
  {
    std::lock_guard lock(_mutex);
    if (_stop) return;
    // The due time is absolute on _clock, and a negative delay counts as none. Two tasks posted
    // with delay 0 while the clock reads 10.0 are both due at 10.0 and run in the order of their
    // _seq.
    _tasks.push_back({_clock() + std::max(0.0, delaySeconds), _seq++, std::move(task)});
  }
  // Run may be waiting on an empty queue with no timeout, so each accepted task must wake it. The
  // lock is already released here, so the woken thread can take it straight away.
  _cv.notify_all();
}

void HouseAdSdk::Worker::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    if (_stop) return;
    if (_tasks.empty()) {
      // The wait can also end spuriously or because of Stop, so the loop starts over and tests
      // _stop and the queue again.
      _cv.wait(lock);
      continue;
    }
    // The earliest due task; of equal times the first posted, so events keep their order.
    auto it = std::min_element(_tasks.begin(), _tasks.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (it->due > _clock()) {
      // The clock may be the game's, which nobody can wait on: look again shortly.
      _cv.wait_for(lock, std::chrono::milliseconds(4));
      continue;
    }
    // The function is moved out and its entry erased while the lock is still held, because a Post
    // during the call may reallocate _tasks and invalidate the iterator. The call itself runs
    // unlocked: tasks here call Post, which takes this same non-recursive mutex.
    std::function<void()> fn = std::move(it->fn);
    _tasks.erase(it);
    lock.unlock();
    fn();
    lock.lock();
  }
}

bool HouseAdSdk::Worker::DrawFailure() {
  if (_timing.failOneIn <= 0) return false;
  // With failOneIn = 5 the draw is 0 to 4 and only 0 fails, one load in five on average. With 1
  // the draw can only be 0, so every load fails.
  return std::uniform_int_distribution<int>(0, _timing.failOneIn - 1)(_rng) == 0;
}

double HouseAdSdk::Worker::DrawLoadDelay() {
  // The distribution needs its upper bound to be no lower than its lower one; if loadMax is below
  // loadMin, the delay is simply loadMin.
  return std::uniform_real_distribution<double>(_timing.loadMin,
                                                std::max(_timing.loadMin, _timing.loadMax))(_rng);
}

// ---- SDK ----

namespace {
// A steady clock does not jump when the system time is changed, so queued delays keep their
// length.
HouseAdSdk::Clock SteadySeconds() {
  return [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}
}  // namespace

HouseAdSdk::HouseAdSdk(Timing timing, Clock clock)
    : _worker(std::make_shared<Worker>(static_cast<uint32_t>(engine::Random::Range(0, 1 << 30)), timing,
                                       clock ? std::move(clock) : SteadySeconds())),
      _retryDelay(timing.retryDelay) {}

// Stopped here by hand, not left to the last shared pointer: an advert callback may hold the
// worker locked for a moment, and queued tasks capture this object.
HouseAdSdk::~HouseAdSdk() {
  _worker->Stop();
}

// The length is tested first, so s[0] is read only from a 14-character string. "a0123456789abc"
// passes; the same id with an uppercase letter in it does not.
bool HouseAdSdk::IsIdForm(const std::string& s) {
  if (s.size() != 14 || !std::islower(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

bool HouseAdSdk::IsKeyForm(const std::string& s) {
  return s.size() == 32 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

void HouseAdSdk::Log(const std::string& line) {
  if (_debugLog) Debug::Log("HouseAd: " + line);
}

void HouseAdSdk::SetDebugLog(bool on) {
  _debugLog = on;
}

// The task keeps its own shared pointer, so the listener lives until it has been answered.
void HouseAdSdk::GetUserLocation(std::shared_ptr<AdRegionListener> listener) {
  // House adverts look nobody up: the region stays unknown, so no consent is ever asked.
  _worker->Post(0, [listener] {
    if (listener) listener->DidGetUserLocation(kRegionUnknown);
  });
}

// A malformed id or key leaves _initialized as it was. While that is false, SetAutoLoad starts no
// load and IsReady answers false.
void HouseAdSdk::Init(const std::string& appId, const std::string& appKey) {
  // The key is checked, never written anywhere.
  if (!IsIdForm(appId) || !IsKeyForm(appKey)) {
    Debug::LogError(
        "HouseAd: the app id or app key in the service settings is missing or malformed; no adverts");
    return;
  }
  _initialized = true;
  Log("initialised");
}

void HouseAdSdk::SetRewardedVideoEvents(AdRewardedVideoEvents events) {
  std::lock_guard lock(_mutex);
  _events = std::move(events);
}

// Hands out a copy, so handlers run without _mutex held; a handler that called IsReady or
// SetAutoLoad under the lock would deadlock.
AdRewardedVideoEvents HouseAdSdk::Events() {
  std::lock_guard lock(_mutex);
  return _events;
}

// Init has to come first: before it the list is stored but no load starts, and Init does not start
// one afterwards.
void HouseAdSdk::SetAutoLoad(const std::vector<std::string>& placementIds) {
  {
    std::lock_guard lock(_mutex);
    _placements = placementIds;
  }
  if (!_initialized) return;
  for (const auto& p : placementIds) {
    if (!IsIdForm(p)) {
      Debug::LogError("HouseAd: a placement id in the service settings is malformed");
      continue;
    }
    Load(p);
  }
}

// Worker side: wait, then either fail (and try again later) or be ready.
void HouseAdSdk::Load(const std::string& placementId) {
  // A task in the worker's own queue must not hold a shared pointer to that worker, or the worker
  // would keep itself alive.
  std::weak_ptr<Worker> weak = _worker;
  // `this` outlives every task: the destructor stops the worker before the members go.
  _worker->Post(0, [this, weak, placementId] {
    auto w = weak.lock();
    if (!w) return;
    // Both draws are made in a task because _rng has no lock and belongs to the worker thread.
    // Their order, delay then failure, is part of what makes a seeded run repeatable.
    double delay = w->DrawLoadDelay();
    bool fail = w->DrawFailure();
    w->Post(delay, [this, placementId, fail] {
      AdRewardedVideoEvents ev = Events();
      if (fail) {
        Log("load failed, retrying");
        if (ev.onLoadFail) ev.onLoadFail(placementId, {1001, "no fill"});
        // The retry is a whole new Load with fresh draws, so it goes on until one succeeds or the
        // worker stops.
        _worker->Post(_retryDelay, [this, placementId] { Load(placementId); });
        return;
      }
      // Set before the event, so a handler that asks IsReady already sees the loaded advert.
      _ready = true;
      if (ev.onLoad) ev.onLoad(placementId);
    });
  });
}

// One _ready flag serves all placements; the id only has to be in the list given to SetAutoLoad.
bool HouseAdSdk::IsReady(const std::string& placementId) {
  if (!_initialized || !_ready || _showing) return false;
  std::lock_guard lock(_mutex);
  return std::find(_placements.begin(), _placements.end(), placementId) != _placements.end();
}

void HouseAdSdk::EntryAdScenario(const std::string& placementId, const std::string& scenarioId) {
  _lastScenario = scenarioId;
  Log("scenario entered on " + placementId);
}

void HouseAdSdk::ShowAd(const std::string& placementId, const std::map<std::string, std::string>& extras) {
  // Failures also go through the worker, so the caller never gets onVideoFailed from inside its
  // own ShowAd call.
  auto fail = [this](int code, const std::string& msg) {
    _worker->Post(0, [this, code, msg] {
      AdRewardedVideoEvents ev = Events();
      if (ev.onVideoFailed) ev.onVideoFailed({code, msg});
    });
  };
  if (!IsReady(placementId)) {
    fail(2001, "no advert ready");
    return;
  }
  if (!engine::Prefabs::Has(kTemplate)) {
    Debug::LogError(std::string("HouseAd: missing template ") + kTemplate);
    fail(2002, "no player");
    return;
  }
  AdCallbackInfo info;
  info.placementId = placementId;
  auto sc = extras.find("Scenario");
  // A scenario passed with the call wins over the one last entered through EntryAdScenario.
  info.scenarioId = sc != extras.end() ? sc->second : _lastScenario;
  info.adId = "house-" + std::to_string(++_shown);
  info.duration = kVideoSeconds;
  // Both flags change before the view exists, so IsReady refuses a second show from here until the
  // close has been handled.
  _ready = false;
  _showing = true;

  engine::GameObject& ad = engine::Instantiate(engine::Prefabs::Get(kTemplate));
  // Like an advert activity it outlives the scene it opened over.
  engine::DontDestroyOnLoad(ad);
  auto* view = ad.GetComponent<HouseAdView>();
  if (!view) view = &ad.AddComponent<HouseAdView>();
  view->duration = kVideoSeconds;
  // The view can outlast this object. Once the worker is gone, lock() yields null and the
  // callbacks leave the captured this untouched.
  std::weak_ptr<Worker> weak = _worker;
  view->onCompleted = [this, weak, info] {
    if (auto w = weak.lock())
      w->Post(0, [this, info] {
        AdRewardedVideoEvents ev = Events();
        // Both events are raised in one task, so the end of the video comes before the reward and
        // no other event falls between them.
        if (ev.onVideoEnd) ev.onVideoEnd(info);
        if (ev.onReward) ev.onReward(info);
      });
  };
  view->onClosed = [this, weak, info] {
    if (auto w = weak.lock()) {
      w->Post(0, [this, info] {
        // Cleared before onClose is raised, so it no longer blocks IsReady in that handler. The
        // Load below is posted after this task, so the close is reported before the next onLoad.
        _showing = false;
        AdRewardedVideoEvents ev = Events();
        if (ev.onClose) ev.onClose(info);
      });
      Load(info.placementId);  // the next advert loads by itself
    }
  };
  view->onClicked = [this, weak, placementId] {
    if (auto w = weak.lock())
      w->Post(0, [this, placementId] {
        AdRewardedVideoEvents ev = Events();
        if (ev.onClick) ev.onClick(placementId);
      });
  };
  _worker->Post(0, [this, info] {
    AdRewardedVideoEvents ev = Events();
    if (ev.onVideoStart) ev.onVideoStart(info);
  });
}

int HouseAdSdk::GetConsentLevel() {
  return kConsentGiven;  // house adverts hold no personal data: there is nothing to consent to
}

void HouseAdSdk::ShowConsentDialog() {
  Log("no consent needed for house adverts");
}

}  // namespace game
