// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/battle_ui/BeginStartPop.h"
#include "game/battle_ui/HudManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Time;

// Opens the pause window in a held battle and follows the ways out of it by tapping buttons: a
// confirmation that can be refused or accepted, and a countdown back into play. The fixture has
// already requested the pause and run one frame, so each of its tests begins with the window up.
// Checks rest on the number of open windows and on the time scale. The last test uses the plain
// battle fixture, because it times the start banner of a battle it starts itself.
class PauseTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartHeldBattle(2);
    // The window is expected to read 第2层第1关, so layer 2 and level 1 are set before the pause opens
    // it.
    State().lvModel->SetLayer(2);
    State().lvModel->SetLv(1);
    engine::FindObjectOfType<game::HudManager>()->Pause();
    Frame();
  }
};

TEST_F(PauseTest, PauseWindowShowsThePositionAndOffersItsThreeWays) {
  GameObject* pop = OpenPop("PausePop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->transform.Find("Panel/LvText")->gameObject().GetComponent<engine::Text>()->text,
            "当前层数：第2层第1关");
  Tap("Canvas/Pop/PausePop(Clone)/Panel/Return");
  Frame();
  EXPECT_EQ(OpenCount("SmallInfoPop"), 1);
  EXPECT_EQ(OpenCount("PausePop"), 1);  // stays behind the question
  Tap("Canvas/Pop/SmallInfoPop(Clone)/Panel/No");
  Frame();
  EXPECT_EQ(OpenCount("SmallInfoPop"), 0);
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
}

TEST_F(PauseTest, CountdownRunsOnRealTimeWhileTheGameStaysFrozen) {
  Tap("Canvas/Pop/PausePop(Clone)/Panel/GoOn");
  Frame();
  EXPECT_EQ(OpenCount("PausePop"), 0);
  GameObject* pop = OpenPop("BeginStartPop");
  ASSERT_NE(pop, nullptr);
  auto* countdown = pop->GetComponent<game::BeginStartPop>();
  engine::Ref<game::BeginStartPop> ref(countdown);
  double gameTime = Time::time;
  std::vector<std::string> shown{countdown->text->text};
  int frames = 0;
  // The Ref turns false once the window is destroyed, which ends the loop; the 400 frame cap stops
  // a window that never closes from hanging the test.
  while (ref && frames < 400) {
    std::string now = ref->text->text;
    if (now != shown.back()) shown.push_back(now);
    if (ref) {
      EXPECT_FLOAT_EQ(Time::timeScale, 0) << frames;
    }
    Frame();
    ++frames;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(ref);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_DOUBLE_EQ(Time::time - gameTime, 0);  // nothing moved meanwhile
  // About three real seconds at 60 frames a second.
  EXPECT_GE(frames, 178);
  // Three seconds are 180 frames, so the bounds allow two fewer or four more.
  EXPECT_LE(frames, 184);
}

TEST_F(PauseTest, LeavingThroughTheConfirmationRestoresTime) {
  Tap("Canvas/Pop/PausePop(Clone)/Panel/Return");
  Frame();
  Tap("Canvas/Pop/SmallInfoPop(Clone)/Panel/Yes");
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  Frame();
  EXPECT_EQ(OpenCount("SmallInfoPop"), 0);
}

TEST_F(BattleTest, StartBannerGoesByItselfAfterOneAndAHalfSeconds) {
  StartBattle(0);
  Frame();
  ASSERT_EQ(OpenCount("GameStartPop"), 1);
  Run(1.4);
  EXPECT_EQ(OpenCount("GameStartPop"), 1);
  // 1.4 + 0.15 gives 1.55 s, just past the banner's 1.5 s.
  Run(0.15);
  EXPECT_EQ(OpenCount("GameStartPop"), 0);
}

}  // namespace
