#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyChain.h"
#include "game/enemies/EnemyNormal.h"
#include "game/enemies/EnemyTest.h"
#include "game/foundation/MonsterDataManager.h"
#include "tests/game/player/PlayerFixture.h"

namespace playertest {
namespace {

class EnemyTemplateTest : public BattleCornerTest, public ::testing::WithParamInterface<const char*> {};

// What the player, the ball and the card bullets rely on: tag "Enemy", the "Enemy" layer, a
// kinematic body with a trigger circle, an enemy component, and a drawn, animated look.
TEST_P(EnemyTemplateTest, BuildsAnEnemyTheWeaponCanHit) {
  ASSERT_TRUE(engine::Prefabs::Has(std::string("Prefabs/Role/") + GetParam()));
  game::EnemyManager& e = Enemy(GetParam(), {2, 2}, 3);
  engine::GameObject& go = e.gameObject();
  EXPECT_EQ(go.tag, "Enemy");
  EXPECT_EQ(go.layer, engine::LayerMask::NameToLayer("Enemy"));
  auto* rb = go.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_TRUE(rb->isKinematic());
  auto* col = go.GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(col, nullptr);
  EXPECT_TRUE(col->isTrigger);
  auto* sr = go.GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_TRUE(sr->sprite);
  EXPECT_NE(go.GetComponentInChildren<engine::Animator>(), nullptr);
}
INSTANTIATE_TEST_SUITE_P(BaseKinds, EnemyTemplateTest,
                         ::testing::Values("EnemyTest", "EnemyNormal", "EnemyChain"));

TEST_F(BattleCornerTest, EachBaseTemplateCarriesItsKind) {
  Arena();
  EXPECT_NE(dynamic_cast<game::EnemyTest*>(&Enemy("EnemyTest", {0, 0}, 1)), nullptr);
  EXPECT_NE(dynamic_cast<game::EnemyNormal*>(&Enemy("EnemyNormal", {0, 0}, 1)), nullptr);
  EXPECT_NE(dynamic_cast<game::EnemyChain*>(&Enemy("EnemyChain", {0, 0}, 1)), nullptr);
}

}  // namespace
}  // namespace playertest
