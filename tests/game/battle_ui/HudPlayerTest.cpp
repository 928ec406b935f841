// The HUD and the death windows with the real character and its chain-ball sets.
#include "content/player/PlayerContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/battle/BattleTestSupport.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/HudManager.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/player/VirtualJoystick.h"

namespace {

using namespace battletest;
using engine::GameObject;

class HudPlayerTest : public BattleTest {
 protected:
  void Begin() {
    GameObject& p = playercontent::BuildPlayer();
    StartHeldBattle(2);
    player = p.GetComponent<game::PlayerManager>();
    hud = engine::FindObjectOfType<game::HudManager>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(hud, nullptr);
  }
  // One hit per injury, as the contacts give them: the second one after the first one's
  // invulnerability, then its zoom and slow motion run out.
  void Die() {
    player->TakeDamage(1);
    Run(6);
    ASSERT_TRUE(player->isAlive);
    player->TakeDamage(1);
    for (int i = 0; i < 600 && engine::Time::timeScale != 0; ++i) Frame();
    Frame();
  }
  game::PlayerManager* player = nullptr;
  game::HudManager* hud = nullptr;
};

TEST_F(HudPlayerTest, FireThrowsEveryBallAndRecallsThemTogether) {
  Begin();
  player->CreateNewBall();
  Frame();
  auto balls = player->Balls();
  ASSERT_EQ(balls.size(), 2u);
  Run(0.5);  // let the chains settle
  Tap(hud->fireBtn->gameObject());
  EXPECT_TRUE(balls[0]->isAttack());
  EXPECT_TRUE(balls[1]->isAttack());
  Run(0.3);
  Tap(hud->fireBtn->gameObject());
  Run(2);
  EXPECT_FALSE(player->Balls()[0]->isAttack());
  EXPECT_FALSE(player->Balls()[1]->isAttack());
}

// Two thumbs at once, through the same pointer routing a touch screen gives: the left one steers
// with the floating stick while the right one taps fire, and neither interrupts the other.
TEST_F(HudPlayerTest, OneThumbSteersWhileTheOtherFires) {
  Begin();
  Run(0.5);
  auto* stick = engine::FindObjectOfType<game::VirtualJoystick>();
  ASSERT_NE(stick, nullptr);
  engine::UISystem::Layout();
  const engine::Vector2 thumb{300, 300};
  engine::EventSystem::PointerDown(1, thumb);
  engine::EventSystem::PointerMove(1, thumb + engine::Vector2{40, 0});
  engine::EventSystem::PointerMove(1, thumb + engine::Vector2{100, 0});  // push right
  Run(0.3);
  const engine::Vector2 before = player->transform().position();

  auto c = engine::UISystem::CanvasCenterOf(hud->fireBtn->gameObject());
  ASSERT_TRUE(c.has_value());
  engine::EventSystem::PointerDown(2, *c);
  engine::EventSystem::PointerUp(2, *c);
  EXPECT_TRUE(player->Balls()[0]->isAttack());
  EXPECT_TRUE(engine::EventSystem::IsPointerDown(1));  // the steering thumb is still held

  Run(0.5);
  EXPECT_GT(player->transform().position().x, before.x + 1.f);  // and still steering right
  engine::EventSystem::PointerUp(1, thumb + engine::Vector2{100, 0});
  Run(0.3);
  const engine::Vector2 stopped = player->transform().position();
  Run(0.3);
  EXPECT_NEAR(player->transform().position().x, stopped.x, 0.05f);  // lifting stops the walk
}

TEST_F(HudPlayerTest, DeathReviveAndSecondDeathWithTheRealCharacter) {
  GiveItem("Resurrection", 2);
  Begin();
  EXPECT_EQ(hud->hpList().size(), 2u);
  Die();
  EXPECT_FALSE(player->isAlive);
  ASSERT_EQ(OpenCount("ItemUsePop"), 1);
  EXPECT_TRUE(hud->hpList().empty());

  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/UseBtn");
  Frame();
  EXPECT_TRUE(player->isAlive);
  EXPECT_FLOAT_EQ(player->roleModel->Health, 2);
  EXPECT_EQ(hud->hpList().size(), 2u);  // two hearts back
  EXPECT_EQ(ItemCount("Resurrection"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);

  Run(3.2);  // the revival's invulnerability
  Die();
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(ItemCount("Resurrection"), 1);
}

}  // namespace
