// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What the advert SDK tells about one advert in its events.
struct AdCallbackInfo {
  std::string placementId;
  std::string scenarioId;
  std::string adId;    // the SDK's own name of the creative
  float duration = 0;  // seconds of video
  std::string ToJson() const;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string ToJson() const;
};

// The eight events of the automatically loading rewarded video. An SDK may raise them on any
// thread; the game must not touch its objects from them.
struct AdRewardedVideoEvents {
  std::function<void(const std::string& placementId)> onLoad;
  std::function<void(const std::string& placementId, const AdError&)> onLoadFail;
  std::function<void(const AdCallbackInfo&)> onVideoStart;
  std::function<void(const AdCallbackInfo&)> onVideoEnd;
  std::function<void(const AdError&)> onVideoFailed;
  std::function<void(const std::string& placementId)> onClick;
  std::function<void(const AdCallbackInfo&)> onReward;
  std::function<void(const AdCallbackInfo&)> onClose;
};

// Receives the user's region code from the SDK (once, on any thread).
class AdRegionListener {
 public:
  virtual ~AdRegionListener() = default;
  virtual void DidGetUserLocation(int regionCode) = 0;
};

// The rewarded-advert SDK as the game uses it: these operations and nothing more. The shipped
// desktop build plays house adverts (HouseAdSdk); an Android build bridges to the store's SDK
// behind the same interface; tests script one.
class AdSdk {
 public:
  // Region codes.
  static constexpr int kRegionUnknown = 0;
  static constexpr int kRegionEu = 1;
  static constexpr int kRegionOther = 2;
  // Consent levels.
  static constexpr int kConsentUnknown = 0;
  static constexpr int kConsentGiven = 1;
  static constexpr int kConsentDenied = 2;

  virtual ~AdSdk() = default;
  virtual void SetDebugLog(bool on) = 0;
  virtual void GetUserLocation(std::shared_ptr<AdRegionListener> listener) = 0;
  virtual void Init(const std::string& appId, const std::string& appKey) = 0;
  virtual void SetRewardedVideoEvents(AdRewardedVideoEvents events) = 0;
  virtual void SetAutoLoad(const std::vector<std::string>& placementIds) = 0;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void EntryAdScenario(const std::string& placementId, const std::string& scenarioId) = 0;
  virtual void ShowAd(const std::string& placementId, const std::map<std::string, std::string>& extras) = 0;
  virtual int GetConsentLevel() = 0;
  virtual void ShowConsentDialog() = 0;
};

}  // namespace game
