// SPDX-License-Identifier: MIT
#pragma once
// The home scene with boot's data in place (the progression windows' fixture), a local time server named in
// the data folder's settings, and helpers to open the shop, the idle window and the sign-in and to wait for
// network answers.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/Text.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/TrustedClock.h"
#include "game/services/Ads.h"
#include "game/services/WebTime.h"
#include "tests/game/screens/ProgressWindowTestSupport.h"
#include "tests/game/services/ScriptedAdSdk.h"
#include "tests/game/services/TimeServerTestSupport.h"

namespace progresstest {

class HomePopTest : public screenstest::ProgressWindowTest {
 protected:
  void SetUp() override {
    ProgressWindowTest::SetUp();
    ASSERT_TRUE(server.listening());
    UseTimeServer(server.Url());
    game::TrustedClock::connectTimeoutMs = 2000;
    game::TrustedClock::totalTimeoutMs = 3000;
    game::Ads::ResetInstance();
    game::Ads::UseSdk(sdk);  // the home scene's Ads talks to it
  }
  void TearDown() override {
    engine::World::Get().Reset();
    game::Ads::ResetInstance();
    game::TrustedClock::connectTimeoutMs = 2000;
    game::TrustedClock::totalTimeoutMs = 4000;
    ProgressWindowTest::TearDown();
    engine::Settings::Reload();
  }

  void UseTimeServer(const std::string& url) {
    WriteFile(dir / "data/services.json", "{\"TimeServerUrl\": \"" + url + "\"}");
    engine::Settings::Reload();
    game::TrustedClock::Reset();  // no answer yet, and asking allowed
  }

  // Frames of 1/60 s until `done` holds, giving the HTTP threads real time; false after `wallSeconds`.
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 15) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // What a notice (the no-network strip, the waiting strip) says.
  static std::string Words(engine::GameObject& notice) {
    auto* t = notice.GetComponentInChildren<engine::Text>(true);
    return t ? t->text : std::string();
  }

  template <class Pop>
  Pop* Find() {
    return engine::FindObjectOfType<Pop>();
  }

  // Every toast shown since the scene started, oldest first, also those a newer one hides.
  static std::vector<std::string> AllToasts() {
    std::vector<std::string> out;
    for (engine::Transform* t : Required("Canvas/Pop").transform.children()) {
      if (t->gameObject().name != "Toast(Clone)") continue;
      if (engine::Transform* label = t->Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) out.push_back(text->text);
    }
    return out;
  }

  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  // The player watches the advert a button asked for to its end; its reward runs the next frame.
  void WatchAdvert() {
    sdk->FireWatchedToTheEnd();
    Frame();
  }
  // Past the adverts' cool-down between two rewards.
  void AfterCoolDown() { Frames(4 * 60); }

  testnet::LocalTimeServer server;
  std::shared_ptr<adstest::ScriptedAdSdk> sdk = std::make_shared<adstest::ScriptedAdSdk>();
};

}  // namespace progresstest
