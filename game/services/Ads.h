// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/SelfRegistered.h"
#include "game/services/AdSdk.h"

namespace engine {
class Text;
}

namespace game {

// The one component that talks to the advert SDK. It initialises the SDK once, keeps the rewarded
// placement loading, plays an advert for a reward scenario and runs the reward on the game thread
// in the frame after the advert closed, once per advert watched to its reward, with a cool-down of
// CD seconds of real time between rewards. The first one created survives scene loads; a later
// one (a scene that holds one loaded again) destroys its object without touching the SDK.
//
// The SDK raises its events on its own thread. Those handlers only log, set flags and queue; the
// queue, the pending callback and the status text are guarded by one lock, the flags are atomic.
class Ads : public SelfRegistered<Ads> {
 public:
  using Callback = std::function<void()>;

  static constexpr int CD = 3;
  // Real time since start at which the last reward was granted; 0 = never.
  static inline std::atomic<double> rewardTime{0};
  // The SDK reported that the advert on screen earned its reward.
  static inline std::atomic<bool> canReward{false};

  engine::Ref<engine::Text> text;  // loading status (may be absent)

  // Requests an advert for `scenarioId`; `success` runs once on the game thread if and only if the
  // advert is watched to its reward. Cool-down: a toast with the seconds left. Not loaded: a log
  // line. Nothing is reported to the caller.
  static void PlayAd(Callback success, const std::string& scenarioId);
  // The same for a reward meant for `owner`: if the owner is gone when the reward comes (its
  // pop-up closed, its scene changed), `orphaned` runs instead, or the reward is dropped with a
  // log line when there is none. Rewards the player is owed pass an `orphaned` that pays them
  // to the saved state.
  static void PlayAdFor(engine::Component& owner, Callback success, const std::string& scenarioId,
                        Callback orphaned = {});
  static bool IsReady();

  // The scenario id of a reward place from the settings file ("AdsScenarioCardChange", ...).
  static std::string Scenario(const char* settingKey);

  // The SDK the next Ads to initialise talks to; the house SDK unless one was given. Tests give a
  // scripted one before the component is created.
  static void UseSdk(std::shared_ptr<AdSdk> sdk);
  static AdSdk* sdk() { return _sdk.get(); }
  // Clears every static of the class (the registered instance, the cool-down, the queue, the SDK).
  static void ResetInstance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The SDK's events, as registered at initialisation. They run on the SDK's thread and touch no
  // engine object, only the guarded statics above and below.
  static void OnAdLoad(const std::string& placementId);
  static void OnAdLoadFail(const std::string& placementId, const AdError& error);
  static void OnVideoStart(const AdCallbackInfo& info);
  static void OnVideoEnd(const AdCallbackInfo& info);
  static void OnVideoFailed(const AdError& error);
  static void OnClick(const std::string& placementId);
  static void OnReward(const AdCallbackInfo& info);
  static void OnClose(const AdCallbackInfo& info);

  // Real time since start as the game thread last saw it; safe to read on any thread.
  static double Now() { return _now; }

  // Rewards waiting for the next frame.
  static size_t PendingCallbacks();

  // Going to the background or quitting: an advert that has raised its reward and not yet closed is
  // closed as the SDK's close would (once: the SDK's own close later finds nothing to pay), and the
  // queued rewards run now.
  static void SettleEarnedReward();

 private:
  struct Pending {
    std::string description;
    Callback fn;
  };

  void Init();
  static void RunQueued();
  void ShowAdvert(Callback success, const std::string& scenarioId);
  static void SetStatus(const std::string& line);  // any thread; the label follows on the game thread

  static inline std::shared_ptr<AdSdk> _sdk;
  static inline std::mutex _mutex;
  static inline std::deque<Pending> _callbacks;  // guarded by _mutex
  static inline Pending _callBack;               // the advert on screen's reward; guarded by _mutex
  static inline std::string _status;             // guarded by _mutex
  static inline bool _statusChanged = false;     // guarded by _mutex
  // Real time since start as of the game thread's latest look, for the SDK-side handlers.
  static inline std::atomic<double> _now{0};
  static inline std::string _placementId;  // set at initialisation, before the SDK starts
  bool _duplicate = false;
};

}  // namespace game
