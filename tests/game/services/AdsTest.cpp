// SPDX-License-Identifier: MIT
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/services/Ads.h"
#include "tests/game/foundation/boot/BootTestSupport.h"
#include "tests/game/services/ScriptedAdSdk.h"

using engine::GameObject;
using engine::Time;
using game::Ads;

namespace {

class AdsTest : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Settings::Reload();
    Ads::ResetInstance();
    sdk = std::make_shared<adstest::ScriptedAdSdk>();
    Ads::UseSdk(sdk);
    GameObject& canvas = content::ui::RootCanvas("Canvas");
    pop = &content::ui::StretchNode("Pop", canvas.transform);
    ads = &GameObject::Create("Ads").AddComponent<Ads>();
    scenario = Ads::Scenario(engine::ServiceKeys::kAdsScenarioCardChange);
  }
  void TearDown() override {
    engine::World::Get().Reset();
    Ads::ResetInstance();
    SceneTest::TearDown();
  }
  // A reward that counts its runs.
  Ads::Callback Counter() {
    return [this] { ++rewards; };
  }
  // Plays one advert to its reward and runs the frame after its close: the cool-down starts now.
  void WatchOne() {
    Ads::PlayAd(Counter(), scenario);
    sdk->FireWatchedToTheEnd();
    Frame();
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (engine::Transform* t : pop->transform.children())
      if (t->gameObject().activeSelf())
        out.push_back(t->Find("Text")->gameObject().GetComponent<engine::Text>()->text);
    return out;
  }

  std::shared_ptr<adstest::ScriptedAdSdk> sdk;
  GameObject* pop = nullptr;
  Ads* ads = nullptr;
  std::string scenario;
  int rewards = 0;
};

TEST_F(AdsTest, CreationInitialisesTheSdkOnceWithTheSettingsAndASecondAdsDestroysItself) {
  const std::string app = engine::Settings::Get(engine::ServiceKeys::kAdsAppId);
  const std::string key = engine::Settings::Get(engine::ServiceKeys::kAdsAppKey);
  const std::string placement = engine::Settings::Get(engine::ServiceKeys::kAdsPlacementId);
  ASSERT_FALSE(app.empty());
  const std::vector<std::string> order = {"SetDebugLog(true)", "GetUserLocation",
                                          "Init(" + app + "," + key + ")", "SetRewardedVideoEvents",
                                          "SetAutoLoad(" + placement + ")"};
  EXPECT_EQ(sdk->Calls(), order);
  EXPECT_EQ(Ads::Registered(), ads);

  GameObject& second = GameObject::Create("Ads");
  second.AddComponent<Ads>();
  Frame();
  EXPECT_EQ(sdk->Calls(), order) << "the duplicate must not touch the SDK";
  EXPECT_EQ(Ads::Registered(), ads);
  EXPECT_EQ(GameObject::Find("Ads"), &ads->gameObject()) << "only the first Ads object is left";
}

TEST_F(AdsTest, PlayAdAnnouncesTheScenarioAndShowsWithItAsTheExtraParameter) {
  const std::string placement = engine::Settings::Get(engine::ServiceKeys::kAdsPlacementId);
  Ads::PlayAd(Counter(), scenario);
  auto calls = sdk->Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "EntryAdScenario(" + placement + "," + scenario + ")");
  EXPECT_EQ(calls.back(), "ShowAd(" + placement + ",Scenario=" + scenario + ")");
}

TEST_F(AdsTest, TheRewardRunsOnceInTheFrameAfterTheCloseThoughTheEventsCameFromAnotherThread) {
  Ads::PlayAd(Counter(), scenario);
  sdk->FireWatchedToTheEnd();
  EXPECT_EQ(rewards, 0) << "never from the SDK's thread";
  EXPECT_EQ(Ads::PendingCallbacks(), 1u);
  engine::Debug::Capture log;
  Frame();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(log.Contains("广告回调："));
  // A second close of the same advert, or more frames, pay nothing more.
  sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) { ev.onClose({"p", "s", "ad", 15}); });
  Frames(3);
  EXPECT_EQ(rewards, 1);
}

// The game may end (quit, or the system ending it in the background) during the end card, after
// the reward event and before the close: the reward is paid before the last save, once; the SDK's
// own close afterwards pays nothing more. Before the reward event nothing is paid.
TEST_F(AdsTest, AnEarnedRewardOnTheEndCardIsPaidWhenTheGameLeavesOnce) {
  for (const char* leaving : {"OnApplicationPause", "OnApplicationQuit"}) {
    SCOPED_TRACE(leaving);
    rewards = 0;
    Ads::rewardTime = 0;
    Ads::PlayAd(Counter(), scenario);
    sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) {
      game::AdCallbackInfo info{"p", "s", "ad", 15};
      ev.onVideoStart(info);
      ev.onVideoEnd(info);
      ev.onReward(info);
    });
    ASSERT_TRUE(ads->HasMethod(leaving));
    ads->CallMethod(leaving);
    EXPECT_EQ(rewards, 1);
    sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) { ev.onClose({"p", "s", "ad", 15}); });
    Frame();
    EXPECT_EQ(rewards, 1);
  }
  // Leaving while the video still plays pays nothing.
  rewards = 0;
  Ads::rewardTime = 0;
  Ads::PlayAd(Counter(), scenario);
  sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) { ev.onVideoStart({"p", "s", "ad", 15}); });
  ads->CallMethod("OnApplicationPause");
  Frame();
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, AnAdvertClosedBeforeItsRewardGrantsNothingAndStartsNoCoolDown) {
  Ads::PlayAd(Counter(), scenario);
  sdk->FireClosedEarly();
  Frames(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Ads::rewardTime.load(), 0);
  Ads::PlayAd(Counter(), scenario);
  EXPECT_EQ(sdk->shows, 2) << "no cool-down after an unrewarded advert";
}

TEST_F(AdsTest, ARewardInTheFirstInstantStillStartsTheCoolDown) {
  WatchOne();  // at real time 0, which "rewardTime" would read as never
  Ads::PlayAd(Counter(), scenario);
  EXPECT_EQ(sdk->shows, 1);
}

TEST_F(AdsTest, NoCoolDownBeforeTheFirstReward) {
  Time::realtimeSinceStartup = 0.5;
  Ads::PlayAd(Counter(), scenario);
  Ads::PlayAd(Counter(), scenario);
  EXPECT_EQ(sdk->shows, 2);
}

// After a reward, requests within 3 s are refused with the seconds left; at exactly 3 s or later
// an advert shows.
TEST_F(AdsTest, CoolDownTellsTheSecondsLeftAndEndsAtExactlyThreeSeconds) {
  Time::realtimeSinceStartup = 8;  // a time that sums exactly
  WatchOne();
  ASSERT_EQ(rewards, 1);
  const double t0 = Ads::rewardTime;
  ASSERT_EQ(t0, 8);
  struct Case {
    double after;
    int secondsLeft;  // 0: an advert shows
  };
  for (Case c : {Case{0, 3}, {0.5, 3}, {1, 2}, {1.99, 2}, {2, 1}, {2.999, 1}, {3, 0}, {7, 0}}) {
    SCOPED_TRACE(c.after);
    int before = sdk->shows;
    engine::Debug::Capture log;
    Time::realtimeSinceStartup = t0 + c.after;
    Ads::PlayAd(Counter(), scenario);
    if (c.secondsLeft == 0) {
      EXPECT_EQ(sdk->shows, before + 1);
    } else {
      EXPECT_EQ(sdk->shows, before);
      EXPECT_TRUE(log.Contains(fmt::format("cd中，请{0}秒后再试", c.secondsLeft)));
      ASSERT_FALSE(Toasts().empty());
      EXPECT_EQ(Toasts().back(), fmt::format("广告冷却中，请{0}秒后再试", c.secondsLeft));
    }
  }
}

TEST_F(AdsTest, NoAdvertLoadedOnlyLogs) {
  sdk->ready = false;
  engine::Debug::Capture log;
  Ads::PlayAd(Counter(), scenario);
  EXPECT_EQ(sdk->shows, 0);
  EXPECT_TRUE(log.Contains("广告加载中, 请稍后再试"));
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(AdsTest, ANewRequestReplacesTheCallbackOfTheAdvertStillOpen) {
  int first = 0;
  Ads::PlayAd([&] { ++first; }, scenario);
  Ads::PlayAd(Counter(), scenario);
  sdk->FireWatchedToTheEnd();
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(rewards, 1);
}

// A reward for a window that closed meanwhile never reaches it: it goes to `orphaned` (the
// player's due paid to the saved state) or is dropped with a log line.
TEST_F(AdsTest, ARewardWhoseOwnerIsGoneIsPaidToTheSaveOrDropped) {
  for (bool withOrphaned : {true, false}) {
    SCOPED_TRACE(withOrphaned);
    GameObject& window = GameObject::Create("Window");
    auto& owner = window.AddComponent<engine::Component>();
    int toWindow = 0, toSave = 0;
    Time::realtimeSinceStartup += 10;  // past any cool-down
    Ads::PlayAdFor(
        owner, [&] { ++toWindow; }, scenario,
        withOrphaned ? Ads::Callback([&] { ++toSave; }) : Ads::Callback());
    engine::Destroy(window);
    Frame();  // gone at the end of this frame
    sdk->FireWatchedToTheEnd();
    engine::Debug::Capture log;
    Frame();
    EXPECT_EQ(toWindow, 0);
    EXPECT_EQ(toSave, withOrphaned ? 1 : 0);
    EXPECT_TRUE(log.Contains(withOrphaned ? "奖励记入存档" : "奖励作废"));
  }
}

TEST_F(AdsTest, TheLoadStatusReachesTheLabelOnTheGameThread) {
  GameObject& label = GameObject::Create("Status");
  ads->text = engine::Ref<engine::Text>(label.AddComponent<engine::Text>());
  sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) { ev.onLoadFail("p1", {1001, "no fill"}); });
  EXPECT_EQ(ads->text->text, "");
  Frame();
  EXPECT_EQ(ads->text->text, "Developer callback onAdLoadFail :p1--erg.code:1001--msg:no fill");
  sdk->OnSdkThread([](const game::AdRewardedVideoEvents& ev) { ev.onLoad("p1"); });
  Frame();
  EXPECT_EQ(ads->text->text, "Developer callback onAdLoad :p1");
}

TEST_F(AdsTest, OnlyAnEuUserWithUnknownConsentIsAsked) {
  struct Case {
    int region, consent;
    bool asked;
  };
  for (Case c : {Case{game::AdSdk::kRegionEu, game::AdSdk::kConsentUnknown, true},
                 {game::AdSdk::kRegionEu, game::AdSdk::kConsentGiven, false},
                 {game::AdSdk::kRegionOther, game::AdSdk::kConsentUnknown, false}}) {
    int before = sdk->Count("ShowConsentDialog");
    sdk->region = c.region;
    sdk->consent = c.consent;
    engine::Debug::Capture log;
    sdk->FireRegion();
    EXPECT_EQ(sdk->Count("ShowConsentDialog") - before, c.asked ? 1 : 0) << c.region << "/" << c.consent;
    EXPECT_TRUE(log.Contains("Developer callback didGetUserLocation(): " + std::to_string(c.region)));
  }
}

// The game thread runs frames and asks for adverts while the SDK's thread reports them: every
// advert watched pays exactly once. Run under ThreadSanitizer too (the tsan preset).
TEST_F(AdsTest, RewardsStayExactWhileBothThreadsWorkAtOnce) {
  constexpr int kAdverts = 40;
  std::atomic<int> shown{0};
  std::atomic<bool> stop{false};
  std::thread sdkThread([&] {
    int fired = 0;
    while (fired < kAdverts && !stop) {
      if (sdk->shows > fired) {
        auto ev = sdk->Events();
        game::AdCallbackInfo info{"p", "s", "ad", 15};
        ev.onVideoStart(info);
        ev.onReward(info);
        ev.onClose(info);
        ++fired;
      } else {
        std::this_thread::yield();
      }
    }
  });
  // Bounded by real time, not by frames: on a loaded machine the SDK's thread may be slow to run.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (rewards < kAdverts && std::chrono::steady_clock::now() < end) {
    if (sdk->shows == rewards && Ads::PendingCallbacks() == 0 && shown == rewards) {
      // Out of the cool-down (a little past it: t + 3 - t need not be 3 in floating point).
      Time::realtimeSinceStartup += Ads::CD + 0.01;
      ++shown;
      Ads::PlayAd(Counter(), scenario);
    }
    Frame();
  }
  stop = true;
  sdkThread.join();
  Frames(2);
  EXPECT_EQ(rewards, kAdverts);
  EXPECT_EQ(sdk->shows, kAdverts);
}

}  // namespace
