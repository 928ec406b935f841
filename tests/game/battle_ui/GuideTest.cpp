// SPDX-License-Identifier: MIT
// The tutorial's aids: the guide window resumes the battle, the hand steps aside while the player
// steers.
#include <gtest/gtest.h>

#include "engine/core/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/GuideHand.h"
#include "game/battle_ui/GuidePop.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/player/VirtualJoystick.h"
#include "tests/game/battle/BattleTestSupport.h"

using engine::GameObject;

namespace {

class Guide : public battletest::BattleTest {};

TEST_F(Guide, ClosingTheGuideLetsThePausedBattleRun) {
  StartHeldBattle();
  // Sets up by hand the paused condition, time scale 0 and state 2, that closing the window must
  // turn back into 1 and 1.
  engine::Time::timeScale = 0;
  game::GameManager::Instance().state = 2;
  game::UIManager::Instance().GuidePopShow();
  Frame();
  auto* pop = engine::FindObjectOfType<game::GuidePop>();
  ASSERT_NE(pop, nullptr);
  Tap(pop->close->gameObject());
  Frame();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(game::GameManager::Instance().state, 1);
  EXPECT_EQ(engine::FindObjectOfType<game::GuidePop>(), nullptr);
}

TEST_F(Guide, TheHandHidesWhileTheStickIsDraggedAndComesBackWhenLetGo) {
  StartBattle(0);  // the tutorial shows its guide overlay
  Frames(2);
  auto* hand = engine::FindObjectOfType<game::GuideHand>();
  ASSERT_NE(hand, nullptr);
  auto* stick = engine::FindObjectOfType<game::VirtualJoystick>();
  // The hand must hold the very stick found here, or the events raised below would not reach it.
  ASSERT_EQ(hand->_virtualJoystick.get(), stick);
  GameObject& go = hand->gameObject();
  stick->DragEvent.Invoke({300, 300});
  EXPECT_FALSE(go.activeSelf());
  // The hand is inactive by now, so its subscription has to outlive being hidden; otherwise it
  // could not come back.
  stick->PointerUpEvent.Invoke();
  EXPECT_TRUE(go.activeSelf());
  // Other objects may listen to the same event, so the check is for one listener fewer than
  // before, not for none. Without that removal, a later drag would call into a destroyed hand.
  size_t drags = stick->DragEvent.ListenerCount();
  engine::Destroy(go);
  Frame();
  EXPECT_EQ(stick->DragEvent.ListenerCount(), drags - 1);
}

}  // namespace
