// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/services/AdSdk.h"

namespace adstest {

// An advert SDK whose events the test raises, from a thread of its own as a store SDK would. It
// records every call the game makes.
class ScriptedAdSdk : public game::AdSdk {
 public:
  std::atomic<bool> ready{true};
  // Read when FireRegion runs, so a test may change it after the game has asked.
  int region = kRegionOther;
  int consent = kConsentUnknown;

  void SetDebugLog(bool on) override { Record(on ? "SetDebugLog(true)" : "SetDebugLog(false)"); }
  void GetUserLocation(std::shared_ptr<game::AdRegionListener> listener) override {
    // Recorded before the lock is taken, because Record locks the same mutex.
    Record("GetUserLocation");
    std::lock_guard lock(_mutex);
    _listener = std::move(listener);
  }
  void Init(const std::string& appId, const std::string& appKey) override {
    Record("Init(" + appId + "," + appKey + ")");
  }
  void SetRewardedVideoEvents(game::AdRewardedVideoEvents events) override {
    Record("SetRewardedVideoEvents");
    std::lock_guard lock(_mutex);
    _events = std::move(events);
  }
  void SetAutoLoad(const std::vector<std::string>& ids) override {
    std::string s = "SetAutoLoad(";
    // The ids are joined without a separator: "a" and "b" are logged as SetAutoLoad(ab).
    for (const auto& i : ids) s += i;
    Record(s + ")");
  }
  // Leaves no entry in the log, so repeated polling does not disturb it.
  bool IsReady(const std::string&) override { return ready; }
  void EntryAdScenario(const std::string& p, const std::string& sc) override {
    Record("EntryAdScenario(" + p + "," + sc + ")");
  }
  void ShowAd(const std::string& p, const std::map<std::string, std::string>& extras) override {
    auto it = extras.find("Scenario");
    Record("ShowAd(" + p + ",Scenario=" + (it == extras.end() ? "" : it->second) + ")");
    // Raised after the log entry, so whoever sees the new count also finds the call.
    ++shows;
  }
  int GetConsentLevel() override { return consent; }
  void ShowConsentDialog() override { Record("ShowConsentDialog"); }

  std::atomic<int> shows{0};

  std::vector<std::string> Calls() {
    std::lock_guard lock(_mutex);
    return _calls;
  }
  int Count(const std::string& prefix) {
    int n = 0;
    // Matches the start of the entry, so "ShowAd(p" also counts a call for "p2".
    for (const auto& c : Calls()) n += c.rfind(prefix, 0) == 0;
    return n;
  }

  // Raises the events on another thread and waits until it has finished.
  template <class F>
  void OnSdkThread(F&& f) {
    // The handlers are copied under the lock and run without it, so they can call back into this
    // object without deadlock.
    std::thread t([&] { f(Events()); });
    t.join();
  }
  void FireWatchedToTheEnd(const std::string& scenario = "s") {
    OnSdkThread([&](const game::AdRewardedVideoEvents& ev) {
      game::AdCallbackInfo info{"p", scenario, "ad", 15};
      ev.onVideoStart(info);
      ev.onVideoEnd(info);
      // The reward comes before the close, so a handler for the close can already know of it.
      ev.onReward(info);
      ev.onClose(info);
    });
  }
  void FireClosedEarly() {
    OnSdkThread([&](const game::AdRewardedVideoEvents& ev) {
      game::AdCallbackInfo info{"p", "s", "ad", 15};
      ev.onVideoStart(info);
      ev.onClose(info);
    });
  }
  void FireRegion() {
    std::shared_ptr<game::AdRegionListener> l;
    {
      std::lock_guard lock(_mutex);
      // Needs an earlier GetUserLocation, since the pointer is used without a null check.
      l = _listener;
    }
    std::thread t([&] { l->DidGetUserLocation(region); });
    t.join();
  }
  game::AdRewardedVideoEvents Events() {
    std::lock_guard lock(_mutex);
    return _events;
  }

 private:
  // Callers must not hold the mutex, which is not recursive.
  void Record(std::string s) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(s));
  }
  std::mutex _mutex;
  std::vector<std::string> _calls;
  game::AdRewardedVideoEvents _events;
  std::shared_ptr<game::AdRegionListener> _listener;
};

}  // namespace adstest
