#include "game/battle/AutoPlayer.h"
#include "tests/game/player/PlayerFixture.h"

namespace playertest {
namespace {

// The bot plays through the player's own inputs: without a HUD it steers the character's
// controller, it throws the ball and calls it back.
TEST_F(BattleCornerTest, BotSteersThrowsAndRecalls) {
  Arena();
  game::PlayerManager& p = Player({-4, 0});
  auto& bot = p.gameObject().AddComponent<game::AutoPlayer>();
  game::EnemyManager& e = Enemy("EnemyChain", {2, 0}, 1000);
  Frame();
  e.speed = e.currentSpeed = 0;
  game::ChainBall& ball = *p.Balls().at(0);
  bool moved = false, threw = false, recalled = false;
  for (int i = 0; i < 900; ++i) {
    Frame();
    moved |= bot.lastSteer().Magnitude() > 0.5f;
    if (ball.isAttack()) threw = true;
    if (threw && !ball.isAttack()) recalled = true;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(threw);
  EXPECT_TRUE(recalled);
  EXPECT_LT(e.enemyModel->Health, 1000.f);
  // It never walked out of the arena.
  EXPECT_LE(std::fabs(p.transform().position().x), 10.2f);
  EXPECT_LE(std::fabs(p.transform().position().y), 7.2f);
}

}  // namespace
}  // namespace playertest
