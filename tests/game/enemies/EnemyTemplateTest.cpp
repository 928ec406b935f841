// SPDX-License-Identifier: MIT
#include <set>
#include <string>
#include <typeinfo>

#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BossBomb.h"
#include "game/enemies/BossSprint.h"
#include "game/enemies/BossStrong.h"
#include "game/enemies/BossStrongGun.h"
#include "game/enemies/EnemyBomb.h"
#include "game/enemies/EnemyChain.h"
#include "game/enemies/EnemyDarts.h"
#include "game/enemies/EnemyFactory.h"
#include "game/enemies/EnemyNormal.h"
#include "game/enemies/EnemyRotate.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/EnemySprint.h"
#include "game/enemies/EnemySprintDouble.h"
#include "game/enemies/EnemyTest.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {
namespace {

// A template and the kind it must carry.
struct KindCase {
  const char* prefab;
  bool (*is)(game::EnemyManager&);
};
template <class T>
bool Is(game::EnemyManager& e) {
  return typeid(e) == typeid(T);
}

class EnemyTemplateTest : public BattleCornerTest, public ::testing::WithParamInterface<KindCase> {};

// What the player, the ball and the card bullets rely on: the "Enemy" layer, a kinematic body with
// a trigger collider, the tag "Enemy" (but for the boss with guns, which takes it later), the right
// kind, and a drawn, animated look.
TEST_P(EnemyTemplateTest, BuildsItsKindAsAnEnemyTheWeaponCanHit) {
  const std::string name = GetParam().prefab;
  ASSERT_TRUE(engine::Prefabs::Has("Prefabs/Role/" + name));
  Arena();
  game::EnemyManager& e = Enemy(name, {2, 2}, 3);
  engine::GameObject& go = e.gameObject();
  EXPECT_TRUE(GetParam().is(e)) << typeid(e).name();
  EXPECT_EQ(go.tag == "Enemy", name != "BossStrong");
  EXPECT_EQ(go.layer, engine::LayerMask::NameToLayer("Enemy"));
  auto* rb = go.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_TRUE(rb->isKinematic());
  auto* col = go.GetComponent<engine::Collider2D>();
  ASSERT_NE(col, nullptr);
  EXPECT_TRUE(col->isTrigger);
  auto* sr = go.GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_TRUE(sr->sprite);
  EXPECT_NE(go.GetComponentInChildren<engine::Animator>(), nullptr);
  // The wind-up shows a pose of its own, so a player can see the attack coming.
  if (auto* ready = dynamic_cast<game::EnemyHaveReady*>(&e)) {
    EXPECT_TRUE(ready->attackStartSprite);
    EXPECT_TRUE(ready->attackSprite);
    EXPECT_NE(ready->attackStartSprite, sr->sprite);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyTemplateTest,
    ::testing::Values(
        KindCase{"EnemyTest", Is<game::EnemyTest>}, KindCase{"EnemyNormal", Is<game::EnemyNormal>},
        KindCase{"EnemyChain", Is<game::EnemyChain>}, KindCase{"EnemyRotate", Is<game::EnemyRotate>},
        KindCase{"EnemySprint", Is<game::EnemySprint>},
        KindCase{"EnemySprintDouble", Is<game::EnemySprintDouble>},
        KindCase{"EnemyDarts", Is<game::EnemyDarts>}, KindCase{"EnemyFactory", Is<game::EnemyFactory>},
        KindCase{"EnemyFactorySoldier", Is<game::EnemyNormal>}, KindCase{"EnemyBomb", Is<game::EnemyBomb>},
        KindCase{"EnemyShoot", Is<game::EnemyShoot>}, KindCase{"BossStrong", Is<game::BossStrong>},
        KindCase{"BossStrongGun", Is<game::BossStrongGun>}, KindCase{"BossSprint", Is<game::BossSprint>},
        KindCase{"BossBomb", Is<game::BossBomb>}),
    [](const auto& info) { return std::string(info.param.prefab); });

// Every level of every difficulty spawns only monsters the table knows and that have a template;
// the factory's soldier too.
TEST(ShippedEnemies, EveryMonsterOfEveryLevelHasATemplate) {
  engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
  game::GameLvDataManager::Instance().Clear();
  game::GameLvDataManager::Instance().LoadJson();
  game::MonsterGroupDataManager::Instance().Clear();
  game::MonsterGroupDataManager::Instance().LoadJson();
  game::MonsterDataManager::Instance().Clear();
  game::MonsterDataManager::Instance().LoadJson();
  std::set<int> difficulties;
  std::set<std::string> ids{"EnemyFactorySoldier"};
  for (const auto& lv : game::GameLvDataManager::Instance().GameLvDataDic) {
    difficulties.insert(lv.second.Difficult);
    if (lv.second.MonsterGroup.empty()) continue;
    auto rows = game::MonsterGroupDataManager::Instance().GetNeedData(lv.second.MonsterGroup);
    EXPECT_FALSE(rows.empty()) << "level " << lv.first;
    for (const auto& r : rows) ids.insert(r.second.MonsterId);
  }
  EXPECT_EQ(difficulties, (std::set<int>{0, 1, 2}));
  for (const std::string& id : ids) {
    const game::MonsterDataModel* row = game::MonsterDataManager::Instance().MonsterDataDic.Find(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(engine::Prefabs::Has("Prefabs/Role/" + row->Prefab)) << id << " -> " << row->Prefab;
  }
}

}  // namespace
}  // namespace playertest
