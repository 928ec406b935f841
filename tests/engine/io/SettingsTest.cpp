// SPDX-License-Identifier: MIT
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/io/Settings.h"
#include "tests/engine/io/IoTestSupport.h"

using engine::Settings;
namespace Keys = engine::ServiceKeys;

namespace {

// Checks how service settings are merged from two JSON files, where data/services.json wins over
// assets/config/services.json. Settings holds its values statically, so a test writes its files
// first, then calls Reload, then reads with Get. The last test leaves Settings out and parses the
// services.json of the source tree directly, to check its set of keys and the form of their
// values.
class SettingsTest : public iotest::TempFolderTest {
 protected:
  void TearDown() override {
    // The base cleanup goes first; a Reload before it could read this test's files again.
    TempFolderTest::TearDown();
    Settings::Reload();  // forget this test's values
  }
};

TEST_F(SettingsTest, DataFolderFileOverridesShippedValuesKeyByKey) {
  WriteFile(dir / "assets/config/services.json",
            R"({"AdsAppId": "shipped-app", "AdsAppKey": "shipped-key", "StoreAppId": 123456,
                "TimeServerUrl": "https://time.invalid", "AccountClientToken": ""})");
  WriteFile(dir / "data/services.json", R"({"AdsAppKey": "device-key", "TimeServerUrl": null})");
  Settings::Reload();
  EXPECT_EQ(Settings::Get(Keys::kAdsAppId), "shipped-app");
  EXPECT_EQ(Settings::Get(Keys::kAdsAppKey), "device-key");
  // The file holds a bare number, and Get hands it out as text.
  EXPECT_EQ(Settings::Get(Keys::kStoreAppId), "123456");
  // The shipped address does not show through the null either: the caller's fallback is returned.
  EXPECT_EQ(Settings::Get(Keys::kTimeServerUrl, "fallback"), "fallback");  // null unsets
  EXPECT_EQ(Settings::Get(Keys::kAccountClientToken, "none"), "none");     // empty counts as unset
  EXPECT_EQ(Settings::Get("NoSuchKey"), "");
}

TEST_F(SettingsTest, BrokenFileIsReportedWithoutItsContent) {
  // Both texts carry the token before the fault, so an error message that quotes its input would
  // leak it. The second is correct JSON grammar; the library reports the overflow with a different
  // exception type than a syntax error, and both must be caught.
  const char* broken[] = {
      R"({"AccountClientToken": "s3cr3tT0ken" oops})",                  // a syntax error
      R"({"AccountClientToken": "s3cr3tT0ken", "StoreAppId": 1e400})",  // a number no double holds
  };
  WriteFile(dir / "assets/config/services.json", R"({"AdsAppId": "shipped-app"})");
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    WriteFile(dir / "data/services.json", text);
    engine::Debug::Capture cap;
    Settings::Reload();
    EXPECT_EQ(Settings::Get(Keys::kAdsAppId), "shipped-app");
    EXPECT_EQ(Settings::Get(Keys::kAccountClientToken), "");
    // Reload alone reports the fault; the two Get calls add no lines.
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_TRUE(cap.Contains("[E] Settings: services.json in the data folder is not valid JSON"));
    EXPECT_FALSE(cap.Contains("s3cr3t"));
  }
}

TEST_F(SettingsTest, MissingFilesGiveDefaults) {
  Settings::Reload();
  EXPECT_EQ(Settings::Get(Keys::kAdsAppId, "d"), "d");
}

TEST(ShippedServices, HoldsEveryKeyWithAdvertIdsOfTheirFormsAndTheRestEmpty) {
  std::ifstream in(std::filesystem::path(FLAIL_SOURCE_DIR) / "assets/config/services.json");
  // Stops here if the file cannot be opened, as parsing an unopened stream would throw instead.
  ASSERT_TRUE(in);
  auto j = nlohmann::json::parse(in);
  const char* keys[] = {Keys::kAdsAppId,
                        Keys::kAdsAppKey,
                        Keys::kAdsPlacementId,
                        Keys::kAdsScenarioCardChange,
                        Keys::kAdsScenarioHangDouble,
                        Keys::kAdsScenarioShopDailyCoin,
                        Keys::kAdsScenarioShopEquipChip,
                        Keys::kAdsScenarioShopResurrection,
                        Keys::kAdsScenarioShopCoin1000,
                        Keys::kAdsScenarioSevenDays,
                        Keys::kAccountClientId,
                        Keys::kAccountClientToken,
                        Keys::kAccountServerUrl,
                        Keys::kPrivacyUrl,
                        Keys::kTimeServerUrl,
                        Keys::kStoreAppId,
                        Keys::kStoreReviewUrl};
  // Together with the contains check in the loop, the equal count rules out extra keys.
  EXPECT_EQ(j.size(), std::size(keys));
  const std::regex id("[a-z][0-9a-f]{13}"), key("[0-9a-f]{32}");
  std::set<std::string> ids;
  for (const char* k : keys) {
    ASSERT_TRUE(j.contains(k)) << k;
    ASSERT_TRUE(j[k].is_string()) << k;
    // The std::string copy makes the comparisons below go by characters; two char pointers would
    // be compared by address.
    std::string v = j[k].get<std::string>(), name = k;
    if (name == Keys::kTimeServerUrl || name == Keys::kStoreReviewUrl) {  // public addresses
      EXPECT_TRUE(v.starts_with("https://"));
    } else if (name == Keys::kAdsAppKey) {
      // Tested before the general Ads prefix, which AdsAppKey has too; its 32 digits would fail
      // the 14-character id form.
      EXPECT_TRUE(std::regex_match(v, key)) << k;
    } else if (name.starts_with("Ads")) {
      EXPECT_TRUE(std::regex_match(v, id)) << k << " = " << v;
      // insert returns false in second when the value is already there, so an id pasted under two
      // keys fails.
      EXPECT_TRUE(ids.insert(v).second) << k << " repeats another advert id";
    } else {
      EXPECT_EQ(v, "") << k;
    }
  }
}

}  // namespace
