// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/ui/ScenePieces.h"
#include "engine/app/Input.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/foundation/TimeScale.h"
#include "game/progress/GameBaseModel.h"
#include "game/screens/BackKeyClose.h"
#include "game/services/Ads.h"
#include "game/services/HouseAdSdk.h"
#include "game/services/HouseAdView.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using engine::Time;
using game::Ads;
using game::HouseAdSdk;
using game::HouseAdView;

namespace {

// Loads take a few milliseconds here, and every other one fails, so both paths run.
constexpr game::HouseAdTiming kQuick{0.002, 0.01, 0.01, 2};

// Two clocks run in these tests: the game moves only when a test runs frames, while the SDK loads
// in real time on its own thread. A test therefore waits for the SDK with FramesUntil and moves
// the game on by a set amount with Seconds.
class HouseAdTest : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Settings::Reload();
    engine::Audio::InitSilent();
    // Reset both here and in TearDown, so no Ads state passes from one test to the next.
    Ads::ResetInstance();
    GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();
    content::ui::BuildAudioManager("Music/HomeBgm");
    // The quick SDK is in place before the Ads component is created, so the component starts with
    // it.
    Ads::UseSdk(std::make_shared<HouseAdSdk>(kQuick, &Ads::Now));
    GameObject::Create("Ads").AddComponent<Ads>();
    Frame();  // the music starts
    scenario = Ads::Scenario(engine::ServiceKeys::kAdsScenarioCardChange);
  }
  // Undoes SetUp in reverse: the scene's objects go first, then the Ads instance, then the base
  // fixture.
  void TearDown() override {
    engine::World::Get().Reset();
    Ads::ResetInstance();
    SceneTest::TearDown();
  }
  // Real time passes for the SDK's thread while the game runs frames.
  template <class P>
  bool FramesUntil(P done, double realSeconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the first sleep, so one that already holds costs no frame.
    // Running out of time returns false and leaves the failing to the caller's ASSERT or EXPECT.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
    }
    return true;
  }
  // Null means no advert is on screen, which the tests use as the sign that it closed. A pointer
  // from here is good only while that advert stands.
  static HouseAdView* View() {
    GameObject* ad = GameObject::Find("HouseAdvert(Clone)");
    return ad ? ad->GetComponent<HouseAdView>() : nullptr;
  }
  // Game seconds at 60 frames each; adding 0.5 rounds to the nearest frame, so 5.2 gives 312 even
  // if the product lands just below it.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  engine::AudioSource& Music() { return *game::AudioManager::Registered()->audioBg; }

  std::string scenario;
  int rewards = 0;
};

// An id is 14 characters, a lowercase letter and then lowercase hex; a key is 32 hex characters.
TEST(HouseAdIds, TheFormsOfIdsAndKeys) {
  EXPECT_TRUE(HouseAdSdk::IsIdForm("a5f3c1e9b7d204"));
  EXPECT_FALSE(HouseAdSdk::IsIdForm("15f3c1e9b7d204"));   // starts with a digit
  EXPECT_FALSE(HouseAdSdk::IsIdForm("a5F3c1e9b7d204"));   // uppercase
  EXPECT_FALSE(HouseAdSdk::IsIdForm("a5f3c1e9b7d2045"));  // 15 characters
  EXPECT_FALSE(HouseAdSdk::IsIdForm("a5f3c1e9b7d20g"));   // not hex
  EXPECT_TRUE(HouseAdSdk::IsKeyForm("3fbfe377bde325b86552624d73ec87b3"));
  // 31 characters, one short.
  EXPECT_FALSE(HouseAdSdk::IsKeyForm("3f9a6c2e8b1d4f7a0c5e9b2d6a8f1c3"));
  EXPECT_FALSE(HouseAdSdk::IsKeyForm(""));
}

TEST_F(HouseAdTest, ItLoadsOnItsOwnThreadRetryingFailuresAndReportsReady) {
  std::vector<std::thread::id> threads;
  std::mutex m;
  bool failedOnce = false, loaded = false;
  game::AdRewardedVideoEvents ev;
  ev.onLoad = [&](const std::string&) {
    std::lock_guard l(m);
    threads.push_back(std::this_thread::get_id());
    loaded = true;
  };
  ev.onLoadFail = [&](const std::string&, const game::AdError& e) {
    std::lock_guard l(m);
    threads.push_back(std::this_thread::get_id());
    failedOnce = failedOnce || e.code != 0;
  };
  // Declared after the mutex, the flags and the handlers, so it is destroyed before them; the
  // handlers hold references to those locals.
  HouseAdSdk sdk(game::HouseAdTiming{0.001, 0.002, 0.001, 2});
  sdk.Init("a5f3c1e9b7d204", "3fbfe377bde325b86552624d73ec87b3");
  sdk.SetRewardedVideoEvents(ev);
  // Each callback adds exactly one thread id, so the size of the list counts the events. The lock
  // is held just for the read, which leaves the handlers free to run between polls.
  auto events = [&] {
    std::lock_guard l(m);
    return threads.size();
  };
  // Asks for loads until one has failed and one succeeded (a failure retries by itself).
  for (int i = 0; i < 60; ++i) {
    // Taken before the request: an event that arrived before a later count would be missed, and
    // the round would wait its full two seconds.
    size_t before = events();
    sdk.SetAutoLoad({"b8e2d4f6a1c305"});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (events() == before && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard l(m);
    if (failedOnce && loaded) break;
  }
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // The last event seen may be a failure with its retry still under way, so readiness gets a wait
  // of its own.
  while (!sdk.IsReady("b8e2d4f6a1c305") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(sdk.IsReady("b8e2d4f6a1c305"));
  EXPECT_FALSE(sdk.IsReady("c1a7e3f5b9d246")) << "only the registered placement loads";
  std::lock_guard l(m);
  EXPECT_TRUE(failedOnce && loaded);
  for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(HouseAdTest, MalformedSettingsLoadNothingAndTheKeyIsNeverLogged) {
  // The length is right; the uppercase half is what breaks the form.
  const std::string key = "0123456789abcdef0123456789ABCDEF";
  engine::Debug::Capture log;
  HouseAdSdk sdk(kQuick);
  sdk.Init("a5f3c1e9b7d204", key);
  sdk.SetAutoLoad({"b8e2d4f6a1c305"});
  // Far longer than a load takes here, so one started by mistake would have time to show.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(sdk.IsReady("b8e2d4f6a1c305"));
  EXPECT_TRUE(log.Contains("HouseAd: the app id or app key"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(HouseAdTest, WatchedToTheEndItRewardsOnceAndGivesBackTheTimeScaleAndMusic) {
  ASSERT_TRUE(FramesUntil([] { return Ads::IsReady(); }));
  ASSERT_TRUE(Music().isPlaying());
  // A value other than 1 shows that closing restores the earlier scale instead of simply setting
  // normal speed.
  game::TimeScale::Request(0.5f);  // say, the slow motion of an injury
  Ads::PlayAd([&] { ++rewards; }, scenario);
  HouseAdView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(Music().isPaused());
  EXPECT_FALSE(Ads::IsReady()) << "the advert on screen is used up";

  Seconds(10);
  EXPECT_NEAR(view->elapsed(), 10, 0.05) << "the video runs on real time while the game stands";
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(rewards, 0);
  // 15.2 s in all, past the end of the video.
  Seconds(5.2);
  EXPECT_TRUE(view->finished());
  ASSERT_TRUE(FramesUntil([&] { return rewards > 0; }));
  EXPECT_EQ(View(), nullptr) << "it closes by itself after the end card";
  EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
  EXPECT_FALSE(Music().isPaused());
  // The wait above ends at the first reward; this extra second lets a second one show before the
  // exact count.
  Seconds(1);
  EXPECT_EQ(rewards, 1);
  // The next advert loads by itself.
  EXPECT_TRUE(FramesUntil([] { return Ads::IsReady(); }));
}

TEST_F(HouseAdTest, ClosingEarlyAsksFirstHoldsTheVideoAndGrantsNothing) {
  ASSERT_TRUE(FramesUntil([] { return Ads::IsReady(); }));
  Ads::PlayAd([&] { ++rewards; }, scenario);
  HouseAdView* view = View();
  ASSERT_NE(view, nullptr);
  Seconds(4);
  ASSERT_TRUE(Tap(Required("HouseAdvert(Clone)/Close")));
  Frame();
  GameObject& confirm = Required("HouseAdvert(Clone)/Confirm");
  EXPECT_TRUE(confirm.activeSelf());
  // Read once the question is already up, so any later change would mean the video ran behind it.
  float held = view->elapsed();
  Seconds(2);
  EXPECT_FLOAT_EQ(view->elapsed(), held) << "the video holds while the player decides";
  ASSERT_TRUE(Tap(Required("HouseAdvert(Clone)/Confirm/Panel/No")));
  Frame();
  EXPECT_FALSE(confirm.activeSelf());
  EXPECT_GT(view->elapsed(), held);

  ASSERT_TRUE(Tap(Required("HouseAdvert(Clone)/Close")));
  Frame();
  ASSERT_TRUE(Tap(Required("HouseAdvert(Clone)/Confirm/Panel/Yes")));
  Frames(2);
  EXPECT_EQ(View(), nullptr);
  // No slow motion was requested in this test, so the scale returns to 1.
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  // The close event comes; it pays nothing and starts no cool-down.
  ASSERT_TRUE(FramesUntil([] { return Ads::IsReady(); }));
  // Checked after the wait for the next advert, which gives a late payment time to arrive.
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Ads::rewardTime.load(), 0);
}

// The back key is the advert's close button while it shows, and from the close-early question it
// goes back to the video; a window under the advert that closes on the back key stays open.
TEST_F(HouseAdTest, TheBackKeyAsksAndGoesBackToTheVideoAndLeavesTheWindowUnder) {
  GameObject& holder = GameObject::Create("Windows");
  GameObject& window = GameObject::Create("Window");
  window.transform.SetParent(&holder.transform);
  window.AddComponent<game::BackKeyClose>();
  ASSERT_TRUE(FramesUntil([] { return Ads::IsReady(); }));
  Ads::PlayAd([&] { ++rewards; }, scenario);
  ASSERT_NE(View(), nullptr);
  Seconds(1);
  // Press and release each get their own input frame, so the next call is a fresh press and not a
  // key still held down.
  auto back = [this] {
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Frame();
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Frame();
  };
  // Taken from the view, so its state can be read while it is hidden; not to be used once the
  // advert closes.
  GameObject* confirm = View()->confirm.get();
  ASSERT_NE(confirm, nullptr);
  back();
  EXPECT_TRUE(confirm->activeSelf()) << "the back key asks, as the close button does";
  back();
  EXPECT_FALSE(confirm->activeSelf()) << "and from the question it goes back to the video";
  ASSERT_NE(View(), nullptr);
  EXPECT_NE(GameObject::Find("Windows/Window"), nullptr) << "the window under the advert stays";
  // With the second before the question this makes 16 s of video, more than the 15.2 s that
  // finishes it in the test above.
  Seconds(15);
  ASSERT_TRUE(FramesUntil([&] { return rewards == 1; }));
  EXPECT_EQ(View(), nullptr);
  back();  // with the advert gone the key is the window's again
  EXPECT_EQ(GameObject::Find("Windows/Window"), nullptr);
}

}  // namespace
