#include "game/player/CardEffects.h"
#include "tests/game/player/PlayerFixture.h"

namespace playertest {
namespace {

// A card of the test's own, counting what reaches the player and the balls.
int g_onPlayer = 0;
int g_onBall = 0;
const game::CardEffects::Registration kCounting("TestCountingCard",
                                                {[](game::ChainBall&) { ++g_onBall; },
                                                 [](game::PlayerManager&) { ++g_onPlayer; }});

TEST_F(BattleCornerTest, CardAppliesToEveryBallAndOnceToThePlayer) {
  Arena();
  game::PlayerManager& p = Player();
  p.CreateNewBall();
  Frame();
  ASSERT_EQ(p.Balls().size(), 2u);
  EXPECT_TRUE(game::CardEffects::Apply("DamageAdd", p));
  for (game::ChainBall* b : p.Balls()) {
    EXPECT_FLOAT_EQ(b->model.Damage, 1.3f);
    EXPECT_TRUE(b->cardStateDic.ContainsKey("DamageAdd"));
  }
  g_onPlayer = g_onBall = 0;
  EXPECT_TRUE(game::CardEffects::Apply("TestCountingCard", p));
  EXPECT_EQ(g_onPlayer, 1);
  EXPECT_EQ(g_onBall, 2);
}

TEST_F(BattleCornerTest, UnknownCardDoesNothing) {
  Arena();
  game::PlayerManager& p = Player();
  game::ChainBall& ball = *p.Balls().at(0);
  EXPECT_EQ(game::CardEffects::Find("NoSuchCard"), nullptr);
  EXPECT_FALSE(game::CardEffects::Apply("NoSuchCard", p));
  EXPECT_FALSE(game::CardEffects::ApplyToBall("NoSuchCard", ball));
  EXPECT_FLOAT_EQ(ball.model.Damage, 1.f);
  EXPECT_TRUE(ball.cardStateDic.empty());
}

}  // namespace
}  // namespace playertest
