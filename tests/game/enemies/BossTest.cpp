// SPDX-License-Identifier: MIT
// The three bosses in a real battle: spawned from the monster table by the spawner, with the HUD's
// boss bar, the level count, the card that weakens them, and deaths in the middle of an attack.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle_ui/HudManager.h"
#include "game/enemies/BossBomb.h"
#include "game/enemies/BossSprint.h"
#include "game/enemies/BossStrong.h"
#include "game/enemies/BossStrongGun.h"
#include "game/enemies/EnemyHaveReady.h"
#include "game/foundation/MonsterDataManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Vector2;

class BossTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    game::MonsterDataManager::Instance().LoadText(R"([
      {"Id": "BossStrong", "Hp": 40, "Prefab": "BossStrong"},
      {"Id": "BossSprint", "Hp": 60, "Prefab": "BossSprint"},
      {"Id": "BossBomb", "Hp": 60, "Prefab": "BossBomb"},
      {"Id": "EnemyFactory", "Hp": 10, "Prefab": "EnemyFactory"},
      {"Id": "EnemySprint", "Hp": 5, "Prefab": "EnemySprint"}
    ])");
    StartHeldBattle();
    player = &GameObject::Create("Player");
  }
  // The monster `id` through the spawner, landed after its two seconds.
  template <class T = game::EnemyManager>
  T& Spawn(const std::string& id, Vector2 at) {
    Spawner().CreateEnemyInsById(id, at);
    Run(2.05);
    T* found = nullptr;
    for (T* e : engine::FindObjectsOfType<T>())
      if (e->enemyModel && e->enemyModel->Id == id) found = e;
    EXPECT_NE(found, nullptr) << id;
    return *found;
  }
  // A kinematic "HitBomb" blast touching `at`: 2 damage per contact to enemies that take it.
  GameObject& Blast(Vector2 at) {
    GameObject& go = GameObject::Create("Blast");
    go.tag = "HitBomb";
    go.transform.SetPosition(at);
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.bodyType = engine::RigidbodyType2D::Kinematic;
    auto& c = go.AddComponent<engine::CircleCollider2D>();
    c.isTrigger = true;
    c.radius = 0.4f;
    return go;
  }
  // Away and back: a new contact (frames without a physics step happen, hence three).
  void Touch(GameObject& blast, Vector2 at) {
    blast.transform.SetPosition({-30, -30});
    Frames(3);
    blast.transform.SetPosition(at);
    Frames(3);
  }
  // Frames until `pred` holds, at most `max`; the count run.
  template <class F>
  int FramesUntil(F pred, int max = 2000) {
    int n = 0;
    while (!pred() && n < max) {
      Frame();
      ++n;
    }
    return n;
  }
  static int LvId() { return engine::PlayerPrefs::GetInt("GameLvId"); }
  static game::HudManager& Hud() { return *engine::FindObjectOfType<game::HudManager>(); }
  static std::vector<GameObject*> Tagged(const char* tag) { return GameObject::FindGameObjectsWithTag(tag); }
  static std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (engine::Transform* t : GameObject::Find("Field")->transform.children())
      if (t->gameObject().name == name) out.push_back(&t->gameObject());
    return out;
  }
  GameObject* player = nullptr;
};

TEST_F(BossTest, StrongBossCannotBeHurtUntilBothGunsAreGone) {
  player->transform.SetPosition({-6, 0});
  auto& boss = Spawn<game::BossStrong>("BossStrong", {9, 0});
  Frame();  // the guns start and count themselves
  EXPECT_EQ(Spawner().monsterNum, 3);
  EXPECT_NE(boss.gameObject().tag, "Enemy");
  EXPECT_FLOAT_EQ(Hud().bossMaxHp(), 80);  // 40 + 20 + 20
  auto guns = engine::FindObjectsOfType<game::BossStrongGun>();
  ASSERT_EQ(guns.size(), 2u);
  engine::Ref<GameObject> upper = &guns[0]->gameObject(), lower = &guns[1]->gameObject();

  engine::Debug::Capture log;
  Vector2 at = boss.transform().position();
  GameObject& blast = Blast({-30, -30});
  Touch(blast, at);
  EXPECT_FLOAT_EQ(boss.enemyModel->Health, 40);
  EXPECT_TRUE(log.Contains("无法攻击"));

  guns[0]->TakeDamage(100);
  Run(2.1);  // a gun goes down in five blasts over 2 s
  EXPECT_FALSE(upper);
  EXPECT_EQ(boss.gunNum(), 1);
  Touch(blast, at);
  EXPECT_FLOAT_EQ(boss.enemyModel->Health, 40);

  guns[1]->TakeDamage(100);
  Run(2.1);
  EXPECT_FALSE(lower);
  EXPECT_EQ(boss.gunNum(), 0);
  EXPECT_EQ(Spawner().monsterNum, 1);
  Touch(blast, at);
  EXPECT_EQ(boss.gameObject().tag, "Enemy");
  EXPECT_FLOAT_EQ(boss.enemyModel->Health, 38);
  EXPECT_EQ(LvId(), 1101);
  boss.TakeDamage(100);
  Run(2);
  EXPECT_EQ(LvId(), 1102);
}

// Three lanes behind a warning that grows for about 2.54 s with its right edge held at x = 12, then
// a bullet per lane; the next attack takes the other set of lanes.
TEST_F(BossTest, StrongBossWarnsThenFiresThreeLanesAlternatingTheSets) {
  player->transform.SetPosition({-6, 0});
  auto& boss = Spawn<game::BossStrong>("BossStrong", {9, 0});
  for (int attack = 0; attack < 2; ++attack) {
    int set = attack == 0 ? 1 : 2;
    ASSERT_LT(FramesUntil([&] { return !Named("BossWarning(Clone)").empty(); }), 60 * 6);
    double shown = engine::Time::time;
    auto warnings = Named("BossWarning(Clone)");
    ASSERT_EQ(warnings.size(), 3u);
    std::vector<float> ys;
    for (GameObject* w : warnings) ys.push_back(w->transform.position().y);
    std::sort(ys.rbegin(), ys.rend());
    std::vector<float> want = game::BossStrong::LaneYs(set);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ys[i], want[i], 1e-4f) << "attack " << attack;
    Run(1);
    auto* r = warnings[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(warnings[0]->transform.position().x + r->size.x / 2, 12, 0.05f);
    EXPECT_FLOAT_EQ(r->size.y, 2.8f);
    FramesUntil([&] { return !Tagged("BossBullet").empty(); });
    EXPECT_NEAR(engine::Time::time - shown, 30.5 / 12, 0.05);
    EXPECT_EQ(Tagged("BossBullet").size(), 3u);
    EXPECT_TRUE(Named("BossWarning(Clone)").empty());
    Run(3);  // the bullets cross the arena and leave it
    EXPECT_TRUE(Tagged("BossBullet").empty());
  }
  EXPECT_EQ(boss.type, 1);
  EXPECT_NEAR(boss.transform().position().x, 8, 0.05f);  // slid in and stayed
}

struct WeakCase {
  const char* id;
  float health, barMax, barNow;
};
class BossWeakTest : public BossTest, public ::testing::WithParamInterface<WeakCase> {};

// With the card each boss (and each gun) starts at three quarters; the bar starts full and drops.
TEST_P(BossWeakTest, BossWeakTakesAQuarterAtStart) {
  const WeakCase c = GetParam();
  State().isBossWeak = true;
  player->transform.SetPosition({-8, -6});
  game::EnemyManager& boss = Spawn(c.id, {7, 0});
  EXPECT_FLOAT_EQ(boss.enemyModel->Health, c.health);
  EXPECT_FLOAT_EQ(Hud().bossMaxHp(), c.barMax);
  EXPECT_FLOAT_EQ(Hud().bossCurrentHp(), c.barNow);
  for (auto* g : engine::FindObjectsOfType<game::BossStrongGun>()) EXPECT_FLOAT_EQ(g->enemyModel->Health, 15);
}
INSTANTIATE_TEST_SUITE_P(Bosses, BossWeakTest,
                         ::testing::Values(WeakCase{"BossSprint", 45, 60, 45},
                                           WeakCase{"BossBomb", 45, 60, 45},
                                           WeakCase{"BossStrong", 30, 80, 60}));

// Nine spots, one under the boss; the circles explode 1.5 s on, also when the boss is dead by then,
// and the level ends once.
TEST_F(BossTest, BombBossMarksNineSpotsThatExplodeEvenAfterItDies) {
  auto& boss = Spawn<game::BossBomb>("BossBomb", {2, 0});
  player->transform.SetPosition({-2, 0});
  ASSERT_LT(FramesUntil([&] { return !Named("WarningCircle(Clone)").empty(); }), 60 * 3);
  auto circles = Named("WarningCircle(Clone)");
  ASSERT_EQ(circles.size(), 9u);
  // One under the boss (which took one more step as it stopped); the rest on whole units.
  Vector2 me = boss.transform().position();
  int under = 0;
  for (GameObject* c : circles) {
    Vector2 p = c->transform.position();
    if (Vector2::Distance(p, me) < 0.1f) {
      ++under;
      continue;
    }
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    EXPECT_TRUE(p.x >= -11 && p.x <= 11 && p.y >= -7 && p.y <= 6) << p.x << "," << p.y;
  }
  EXPECT_GE(under, 1);
  boss.TakeDamage(100);  // dies while its circles are up
  Run(1.3);
  EXPECT_EQ(Named("WarningCircle(Clone)").size(), 9u);
  EXPECT_TRUE(Named("BombEffect(Clone)").empty());
  Run(0.3);
  EXPECT_TRUE(Named("WarningCircle(Clone)").empty());
  EXPECT_EQ(Named("BombEffect(Clone)").size(), 9u);
  EXPECT_EQ(LvId(), 1102);
  Run(3);
  EXPECT_EQ(LvId(), 1102);
}

TEST_F(BossTest, SprintBossAimsItsArrowThenSprintsUntilItLeavesTheArena) {
  auto& boss = Spawn<game::BossSprint>("BossSprint", {-5, 0});
  player->transform.SetPosition({-1, 3});
  auto* box = boss.GetComponent<engine::BoxCollider2D>();
  ASSERT_LT(FramesUntil([&] { return boss.isAttack; }), 60 * 3);
  Vector2 start = boss.transform().position();
  Vector2 aim = boss.Dir;
  GameObject* arrow = boss.warningObj.get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(arrow->transform.rotation(), std::atan2(aim.y, aim.x) * engine::Mathf::Rad2Deg, 0.01f);
  player->transform.SetPosition({-8, -6});  // the sprint keeps to the arrow
  double began = engine::Time::time;
  FramesUntil([&] { return !arrow->activeSelf(); });
  EXPECT_NEAR(engine::Time::time - began, 3.5 / 4, 0.05);  // the arrow grows for about 0.875 s
  EXPECT_FLOAT_EQ(box->size.x, 5);
  EXPECT_FLOAT_EQ(box->offset.x, -1);
  FramesUntil([&] { return !boss.isAttack; });
  // Its 10 units would end past the top edge: it stops in the first frame outside the arena.
  Vector2 end = boss.transform().position();
  EXPECT_GT(end.y, 7);
  EXPECT_LT(end.y, 7.2f);
  Vector2 went = end - start;
  EXPECT_LT(went.Magnitude(), 10);
  EXPECT_NEAR(went.x / went.Magnitude(), aim.x, 0.02f);
  Frame();
  EXPECT_FLOAT_EQ(box->size.x, 2.5f);
  EXPECT_FLOAT_EQ(box->size.y, 2.5f);
  EXPECT_FLOAT_EQ(box->offset.y, -0.5f);
}

// Deaths in the middle of things: a sprinter in its wind-up, a sprinting boss under its arrow, a
// factory with a soldier on its way (the spawner still brings it, and it counts). Nothing throws,
// nothing is left behind, and the level ends once, when the last of them is gone.
TEST_F(BossTest, DeathsMidActionEndTheLevelOnceWhenTheLastIsGone) {
  player->transform.SetPosition({0, 0});
  auto& sprinter = Spawn<game::EnemyHaveReady>("EnemySprint", {-3, 3});
  auto& boss = Spawn<game::BossSprint>("BossSprint", {3, -3});
  auto& factory = Spawn("EnemyFactory", {-6, -5});
  FramesUntil([&] { return sprinter.isAttack && boss.isAttack; }, 60 * 3);
  ASSERT_TRUE(sprinter.isAttack);
  ASSERT_TRUE(boss.isAttack);
  sprinter.TakeDamage(100);
  boss.TakeDamage(100);
  Frame();
  EXPECT_EQ(Spawner().monsterNum, 1);
  ASSERT_LT(FramesUntil([&] { return Spawner().monsterNum == 2; }, 60 * 6),
            60 * 6);  // a soldier is asked for
  factory.TakeDamage(100);
  Frame();
  EXPECT_EQ(Spawner().monsterNum, 1);  // the soldier on its way
  Run(2.1);
  auto soldiers = engine::FindObjectsOfType<game::EnemyManager>();
  ASSERT_EQ(soldiers.size(), 1u);
  EXPECT_EQ(soldiers[0]->enemyModel->Id, "EnemyFactorySoldier");
  EXPECT_EQ(LvId(), 1101);
  soldiers[0]->TakeDamage(100);
  Run(1);
  EXPECT_EQ(LvId(), 1102);
  Run(3);
  EXPECT_EQ(LvId(), 1102);
}

}  // namespace
