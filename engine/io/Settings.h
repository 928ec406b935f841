// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {

// Service settings (advert ids, account ids and token, server, privacy and time-server addresses,
// store app id). Read from the assets file "config/services.json" (a flat JSON object), then
// overridden key by key by a "services.json" in the data folder if present, so a build can ship
// without secrets and a device can be given its own. The values are secrets: they are never logged
// or shown, and a broken file is reported by its name and position only.
struct Settings {
  // The value as text (numbers and booleans as their JSON text); `def` if missing, null or empty.
  static std::string Get(const std::string& key, const std::string& def = "");
  static void Reload();  // re-reads both files (they are read lazily on the first Get)
};

// The keys of config/services.json.
namespace ServiceKeys {
inline constexpr const char* kAdsAppId = "AdsAppId";
inline constexpr const char* kAdsAppKey = "AdsAppKey";
inline constexpr const char* kAdsPlacementId = "AdsPlacementId";
inline constexpr const char* kAdsScenarioCardChange = "AdsScenarioCardChange";
inline constexpr const char* kAdsScenarioHangDouble = "AdsScenarioHangDouble";
inline constexpr const char* kAdsScenarioShopDailyCoin = "AdsScenarioShopDailyCoin";
inline constexpr const char* kAdsScenarioShopEquipChip = "AdsScenarioShopEquipChip";
inline constexpr const char* kAdsScenarioShopResurrection = "AdsScenarioShopResurrection";
inline constexpr const char* kAdsScenarioShopCoin1000 = "AdsScenarioShopCoin1000";
inline constexpr const char* kAdsScenarioSevenDays = "AdsScenarioSevenDays";
inline constexpr const char* kAccountClientId = "AccountClientId";
inline constexpr const char* kAccountClientToken = "AccountClientToken";
inline constexpr const char* kAccountServerUrl = "AccountServerUrl";
inline constexpr const char* kPrivacyUrl = "PrivacyUrl";
inline constexpr const char* kTimeServerUrl = "TimeServerUrl";
inline constexpr const char* kStoreAppId = "StoreAppId";
inline constexpr const char* kStoreReviewUrl = "StoreReviewUrl";  // "{0}" stands for the store app id
}  // namespace ServiceKeys

}  // namespace engine
