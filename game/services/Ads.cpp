// SPDX-License-Identifier: MIT
#include "game/services/Ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/JsonText.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/localization/LocalText.h"
#include "game/services/HouseAdSdk.h"

namespace game {

using engine::Debug;

std::string AdCallbackInfo::ToJson() const {
  return engine::JsonText(nlohmann::json{
      {"placementId", placementId}, {"scenarioId", scenarioId}, {"adId", adId}, {"duration", duration}});
}

std::string AdError::ToJson() const {
  return engine::JsonText(nlohmann::json{{"code", code}, {"message", message}});
}

namespace {

// Answers the SDK's region query: users in the EU whose consent is not known yet are asked.
class RegionListener : public AdRegionListener {
 public:
  // Held weakly because the SDK may keep its listener; a shared pointer back to the SDK would then
  // keep both alive.
  explicit RegionListener(std::weak_ptr<AdSdk> sdk) : _sdk(std::move(sdk)) {}
  void DidGetUserLocation(int regionCode) override {
    Debug::Log(fmt::format("Developer callback didGetUserLocation(): {}", regionCode));
    auto sdk = _sdk.lock();
    if (sdk && regionCode == AdSdk::kRegionEu && sdk->GetConsentLevel() == AdSdk::kConsentUnknown)
      sdk->ShowConsentDialog();
  }

 private:
  std::weak_ptr<AdSdk> _sdk;
};

}  // namespace

void Ads::UseSdk(std::shared_ptr<AdSdk> sdk) {
  _sdk = std::move(sdk);
}

void Ads::ResetInstance() {
  SelfRegistered::ResetInstance();
  rewardTime = 0;
  canReward = false;
  _now = 0;
  std::lock_guard lock(_mutex);
  _callbacks.clear();
  _callBack = {};
  _status.clear();
  _statusChanged = false;
  _sdk.reset();
}

std::string Ads::Scenario(const char* settingKey) {
  return engine::Settings::Get(settingKey);
}

void Ads::Awake() {
  _duplicate = !Register();
  if (_duplicate) return;
  engine::DontDestroyOnLoad(gameObject());
  // The process may end in the background or at quit while the end card of a rewarded advert is
  // open: a reward the card shows as earned is paid before the last save.
  RegisterMethod("OnApplicationPause", [] { SettleEarnedReward(); });
  RegisterMethod("OnApplicationQuit", [] { SettleEarnedReward(); });
  Init();
}

void Ads::SettleEarnedReward() {
  if (canReward) {
    Debug::Log("广告奖励已获得，离开前发放");
    OnClose(AdCallbackInfo{_placementId, {}, {}, 0});
  }
  RunQueued();
}

void Ads::OnDestroy() {
  // A duplicate must not reach the reset below: the surviving instance still uses the shared SDK.
  if (_duplicate || !IsRegistered()) return;
  SelfRegistered::OnDestroy();
  // The application is closing (or a test ends): let go of the SDK, which stops its thread.
  _sdk.reset();
}

void Ads::Init() {
  // The house SDK is timed by Ads::Now, an atomic copy of the engine's time, so its worker thread
  // need not read engine::Time. Its delays therefore advance only when a frame refreshes that
  // copy.
  if (!_sdk) _sdk = std::make_shared<HouseAdSdk>(HouseAdTiming{}, &Ads::Now);
  // Refreshed before the first SDK call, because the house SDK dates its tasks by this clock; with
  // a stale 0 their delays could all run out at the next Update.
  _now = engine::Time::realtimeSinceStartup;
  _placementId = engine::Settings::Get(engine::ServiceKeys::kAdsPlacementId);
  _sdk->SetDebugLog(true);
  _sdk->GetUserLocation(std::make_shared<RegionListener>(_sdk));
  _sdk->Init(engine::Settings::Get(engine::ServiceKeys::kAdsAppId),
             engine::Settings::Get(engine::ServiceKeys::kAdsAppKey));
  AdRewardedVideoEvents events;
  events.onLoad = &Ads::OnAdLoad;
  events.onLoadFail = &Ads::OnAdLoadFail;
  events.onVideoStart = &Ads::OnVideoStart;
  events.onVideoEnd = &Ads::OnVideoEnd;
  events.onVideoFailed = &Ads::OnVideoFailed;
  events.onClick = &Ads::OnClick;
  events.onReward = &Ads::OnReward;
  events.onClose = &Ads::OnClose;
  // Registered before SetAutoLoad starts any loading, so that the first load result already finds
  // its handler.
  _sdk->SetRewardedVideoEvents(std::move(events));
  _sdk->SetAutoLoad({_placementId});
}

// True also means that an instance and an SDK exist, which PlayAd relies on when it calls
// Instance().
bool Ads::IsReady() {
  return HasInstance() && _sdk && _sdk->IsReady(_placementId);
}

void Ads::PlayAd(Callback success, const std::string& scenarioId) {
  double now = engine::Time::realtimeSinceStartup;
  _now = now;
  double last = rewardTime;
  if (last > 0 && now - last < CD) {
    // Rounds up to whole seconds from 1 to CD: a reward at 10.0 and a request at 11.4 give 3 -
    // floor(1.4) = 2. From 3 seconds on the request passes.
    int n = CD - static_cast<int>(std::floor(now - last));
    Debug::LogError(fmt::format("cd中，请{0}秒后再试", n));
    ToastManager::Instance().Show(LocalFormat("Toast_AdCoolDown", "广告冷却中，请{0}秒后再试", n));
    return;
  }
  if (IsReady()) {
    Instance().ShowAdvert(std::move(success), scenarioId);
    return;
  }
  Debug::LogError("广告加载中, 请稍后再试");
}

void Ads::PlayAdFor(engine::Component& owner, Callback success, const std::string& scenarioId,
                    Callback orphaned) {
  engine::Ref<engine::Component> who(&owner);
  PlayAd(
      [who, success = std::move(success), orphaned = std::move(orphaned)] {
        // The owner is tested when Update delivers the reward, not when the advert is requested.
        // `success` is called unchecked, so it must be set; `orphaned` may be empty.
        if (who) {
          success();
        } else if (orphaned) {
          Debug::LogWarning("广告奖励的接收者已关闭，奖励记入存档");
          orphaned();
        } else {
          Debug::LogWarning("广告奖励的接收者已关闭，奖励作废");
        }
      },
      scenarioId);
}

// The callback is stored before ShowAd because the SDK may report from its own thread at once. The
// lock is released first, so an SDK that raised OnClose inside ShowAd would not deadlock on it.
void Ads::ShowAdvert(Callback success, const std::string& scenarioId) {
  {
    // A new request replaces the callback of an advert still open.
    std::lock_guard lock(_mutex);
    _callBack = {"scenario " + scenarioId, std::move(success)};
  }
  _sdk->EntryAdScenario(_placementId, scenarioId);
  _sdk->ShowAd(_placementId, {{"Scenario", scenarioId}});
}

// Holds one line, not a queue: of two lines set between frames the label shows the later.
void Ads::SetStatus(const std::string& line) {
  std::lock_guard lock(_mutex);
  _status = line;
  _statusChanged = true;
}

void Ads::OnAdLoad(const std::string& placementId) {
  std::string line = "Developer callback onAdLoad :" + placementId;
  Debug::Log(line);
  SetStatus(line);
}

void Ads::OnAdLoadFail(const std::string& placementId, const AdError& error) {
  std::string line = "Developer callback onAdLoadFail :" + placementId +
                     "--erg.code:" + std::to_string(error.code) + "--msg:" + error.message;
  Debug::Log(line);
  SetStatus(line);
}

void Ads::OnVideoStart(const AdCallbackInfo& info) {
  Debug::Log("Developer onAdVideoStartEvent------->" + info.ToJson());
}

void Ads::OnVideoEnd(const AdCallbackInfo& info) {
  Debug::Log("Developer onAdVideoEndEvent------->" + info.ToJson());
}

void Ads::OnVideoFailed(const AdError& error) {
  std::string line = "Developer onAdVideoClosedEvent------->" + error.ToJson();
  Debug::Log(line);
  SetStatus(line);
}

void Ads::OnClick(const std::string& placementId) {
  Debug::Log("Developer callback onAdClick :" + placementId);
}

void Ads::OnReward(const AdCallbackInfo& info) {
  Debug::Log("Developer onReward------->" + info.ToJson());
  // Only marks the advert as earned. OnClose queues the callback, so the reward waits until the
  // advert is closed.
  canReward = true;
}

void Ads::OnClose(const AdCallbackInfo& info) {
  Debug::Log("Developer onAdVideoClosedEvent------->" + info.ToJson());
  // exchange: of a reward and a close racing on two SDK threads only one claims the reward.
  if (!canReward.exchange(false)) return;
  // 0 means "never": a reward in the very first instant still starts its cool-down.
  rewardTime = std::max(_now.load(), 1e-6);
  // rewardTime is already set at this point, so the cool-down is running by the time Update calls
  // the callback.
  std::lock_guard lock(_mutex);
  // One reward per watched advert: the callback is handed over, not copied.
  if (_callBack.fn) _callbacks.push_back(std::move(_callBack));
  // A moved-from std::function has an unspecified value; the explicit reset makes sure that
  // another close finds nothing to queue.
  _callBack = {};
}

size_t Ads::PendingCallbacks() {
  std::lock_guard lock(_mutex);
  return _callbacks.size();
}

void Ads::Update() {
  _now = engine::Time::realtimeSinceStartup;
  std::string status;
  bool statusChanged = false;
  {
    std::lock_guard lock(_mutex);
    std::swap(statusChanged, _statusChanged);
    // Taken, not copied: the game thread allocates nothing for it (the SDK thread made the text).
    if (statusChanged) status.swap(_status);
  }
  if (statusChanged)
    if (engine::Text* t = text.get()) t->text = std::move(status);
  RunQueued();
}

void Ads::RunQueued() {
  for (;;) {
    Pending next;
    {
      std::lock_guard lock(_mutex);
      if (_callbacks.empty()) break;
      next = std::move(_callbacks.front());
      _callbacks.pop_front();
    }
    // Run outside the lock: a reward may itself ask for another advert.
    Debug::Log("广告回调：" + next.description);
    next.fn();
  }
}

}  // namespace game
