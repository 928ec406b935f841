// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/services/AdSdk.h"

namespace game {

// How the house SDK's loads go (tests make them quick).
struct HouseAdTiming {
  double loadMin = 0.4, loadMax = 1.6;  // seconds a load takes
  double retryDelay = 2;                // after a failed load
  int failOneIn = 5;                    // one load in this many fails (0: none)
};

// The shipped advert SDK: it plays the game's own house advert. Like a store SDK it loads its
// placement on a worker thread (a short delay, now and then a failure that it retries by itself)
// and raises every event from that thread; its show puts a full-screen 15-second rewarded video
// over the game (the template "Prefabs/Ads/HouseAdvert", driven by HouseAdView).
class HouseAdSdk : public AdSdk {
 public:
  static constexpr const char* kTemplate = "Prefabs/Ads/HouseAdvert";
  static constexpr float kVideoSeconds = 15;
  using Timing = HouseAdTiming;

  // Seconds on some clock. The worker's delays follow `clock` (a steady clock when none is
  // given); the game passes its real time since start, which a headless run advances virtually,
  // so a headless run loads its adverts in the same game seconds as a player's device.
  using Clock = std::function<double()>;

  // The worker's draws are seeded from the game's random service, so a seeded run fails its
  // loads the same way.
  explicit HouseAdSdk(Timing timing = {}, Clock clock = {});
  ~HouseAdSdk() override;
  HouseAdSdk(const HouseAdSdk&) = delete;
  HouseAdSdk& operator=(const HouseAdSdk&) = delete;

  void SetDebugLog(bool on) override;
  void GetUserLocation(std::shared_ptr<AdRegionListener> listener) override;
  void Init(const std::string& appId, const std::string& appKey) override;
  void SetRewardedVideoEvents(AdRewardedVideoEvents events) override;
  void SetAutoLoad(const std::vector<std::string>& placementIds) override;
  bool IsReady(const std::string& placementId) override;
  void EntryAdScenario(const std::string& placementId, const std::string& scenarioId) override;
  void ShowAd(const std::string& placementId, const std::map<std::string, std::string>& extras) override;
  int GetConsentLevel() override;
  void ShowConsentDialog() override;

  // The ids' shapes: an id is a lowercase letter and 13 lowercase hex digits, a key 32 hex digits.
  static bool IsIdForm(const std::string& s);
  static bool IsKeyForm(const std::string& s);

  // The worker: a thread running timed tasks in order. Shared with the advert on screen, which
  // reports through it; once stopped it drops whatever is posted.
  class Worker {
   public:
    Worker(uint32_t seed, Timing timing, Clock clock);
    ~Worker();
    void Post(double delaySeconds, std::function<void()> task);
    void Stop();
    // Runs on the worker thread only.
    bool DrawFailure();
    double DrawLoadDelay();

   private:
    struct Task {
      double due;  // on the clock
      uint64_t seq;
      std::function<void()> fn;
    };
    void Run();
    std::mutex _mutex;
    std::condition_variable _cv;
    std::vector<Task> _tasks;  // guarded by _mutex
    uint64_t _seq = 0;
    bool _stop = false;
    std::mt19937 _rng;  // worker thread only
    Timing _timing;
    Clock _clock;
    std::thread _thread;
  };

 private:
  void Load(const std::string& placementId);
  AdRewardedVideoEvents Events();
  void Log(const std::string& line);

  std::shared_ptr<Worker> _worker;
  double _retryDelay;
  std::mutex _mutex;
  AdRewardedVideoEvents _events;         // guarded by _mutex
  std::vector<std::string> _placements;  // guarded by _mutex
  std::atomic<bool> _initialized{false};
  std::atomic<bool> _debugLog{false};
  std::atomic<bool> _ready{false};
  std::atomic<bool> _showing{false};
  std::atomic<int> _shown{0};
  std::string _lastScenario;  // game thread
};

}  // namespace game
