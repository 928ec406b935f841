// SPDX-License-Identifier: MIT
// Every enemy kind under "Prefabs/Role/", as the monster table's "Prefab" column names them, and
// the boss guns the three-part boss makes for itself.
#include <functional>
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BossBomb.h"
#include "game/enemies/BossSprint.h"
#include "game/enemies/BossStrong.h"
#include "game/enemies/BossStrongGun.h"
#include "game/enemies/EnemyBomb.h"
#include "game/enemies/EnemyChain.h"
#include "game/enemies/EnemyDarts.h"
#include "game/enemies/EnemyFactory.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyNormal.h"
#include "game/enemies/EnemyRotate.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/EnemySprint.h"
#include "game/enemies/EnemySprintDouble.h"
#include "game/enemies/EnemyTest.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Sprite;

std::shared_ptr<Sprite> Art(const std::string& kind, const char* frame) {
  return Resources::Load<Sprite>("Art/Enemy/" + kind + "/" + frame);
}

// The enemy's body on the root (tag, layer, kinematic body) and its look on the child "Sprite",
// walking. The art faces right while the chase mirrors towards a player on the right, so the look
// is pre-mirrored: both together make the enemy face the player.
template <class Kind>
Kind& BuildEnemy(GameObject& root, const std::string& art, float scale, float speed,
                 std::shared_ptr<engine::AnimatorController> ctrl = nullptr) {
  root.name = art;
  root.tag = "Enemy";
  root.layer = playercontent::EnemyLayer();
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;

  GameObject& look = GameObject::Create("Sprite", &root.transform);
  look.transform.localScale = {-scale, scale};
  auto& sr = look.AddComponent<engine::SpriteRenderer>();
  auto walk = engine::AnimationClip::FromFrames("Art/Enemy/" + art + "/walk", 4, 8, true);
  sr.sprite = walk->frames.empty() ? nullptr : walk->frames.front();
  sr.sortingOrder = playercontent::kSortEnemy;
  if (!ctrl) {
    ctrl = std::make_shared<engine::AnimatorController>();
    ctrl->name = art;
  }
  if (!ctrl->FindState("Walk")) ctrl->states.insert(ctrl->states.begin(), {"Walk", walk});
  look.AddComponent<engine::Animator>().SetController(ctrl);

  Kind& kind = root.AddComponent<Kind>();
  kind.speed = speed;
  return kind;
}

void Circle(GameObject& root, float radius) {
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = radius;
}

// The sprinters: a box the sprint widens to (2.5, 1) and gives back as (1, 1).
void Box(GameObject& root, engine::Vector2 size, engine::Vector2 offset = {}) {
  auto& col = root.AddComponent<engine::BoxCollider2D>();
  col.isTrigger = true;
  col.size = size;
  col.offset = offset;
}

// The wind-up and attack looks of a ready/attack kind, and the sound of its wind-up.
void Poses(game::EnemyHaveReady& e, const std::string& art) {
  e.attackStartSprite = Art(art, "ready_0");
  e.attackSprite = Art(art, "attack_0");
  e.attackStartClip = Resources::Load<engine::AudioClip>("Music/WindUp");
}

engine::Prefab Template(const char* path) {
  return Resources::Load<GameObject>(path);
}

// The tutorial's training dummy: slow, so that it walks into the round of a ball swung by a thumb
// that only circles the stick, and never reaches a player who stands reading the hint for 5 s.
engine::PrefabRegistration enemyTest("Prefabs/Role/EnemyTest", [](GameObject& root) {
  BuildEnemy<game::EnemyTest>(root, "EnemyTest", 0.9f, 0.35f);
  Circle(root, 0.42f);
});

// The tutorial's slime: the common enemy's look, at a walk that a circling ball always catches.
engine::PrefabRegistration enemyNormalTutorial("Prefabs/Role/EnemyNormalTutorial", [](GameObject& root) {
  BuildEnemy<game::EnemyNormal>(root, "EnemyNormal", 1.0f, 0.45f);
  Circle(root, 0.45f);
});

engine::PrefabRegistration enemyNormal("Prefabs/Role/EnemyNormal", [](GameObject& root) {
  BuildEnemy<game::EnemyNormal>(root, "EnemyNormal", 1.0f, 2.6f);
  Circle(root, 0.45f);
});

// Heavy and slow: it shrugs off the ball's push.
engine::PrefabRegistration enemyChain("Prefabs/Role/EnemyChain", [](GameObject& root) {
  BuildEnemy<game::EnemyChain>(root, "EnemyChain", 1.15f, 1.8f);
  Circle(root, 0.55f);
});

// Walks slowly (its roll has to outrun its own chase), curls up and rolls.
engine::PrefabRegistration enemyRotate("Prefabs/Role/EnemyRotate", [](GameObject& root) {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->name = "EnemyRotate";
  ctrl->AddState("Walk", engine::AnimationClip::FromFrames("Art/Enemy/EnemyRotate/walk", 4, 8, true));
  ctrl->AddState("Roll", engine::AnimationClip::FromFrames("Art/Enemy/EnemyRotate/roll", 4, 14, true));
  ctrl->AddBool("Attack");
  ctrl->AddTransition("Walk", "Roll", {{"Attack", true}});
  ctrl->AddTransition("Roll", "Walk", {{"Attack", false}});
  auto& e = BuildEnemy<game::EnemyRotate>(root, "EnemyRotate", 1.0f, 1.4f, ctrl);
  Circle(root, 0.45f);
  e.attackStartSprite = Art("EnemyRotate", "ready_0");
  e.attackStartClip = Resources::Load<engine::AudioClip>("Music/WindUp");
});

engine::PrefabRegistration enemySprint("Prefabs/Role/EnemySprint", [](GameObject& root) {
  auto& e = BuildEnemy<game::EnemySprint>(root, "EnemySprint", 1.0f, 2.4f);
  Box(root, {1, 1});
  Poses(e, "EnemySprint");
  e.sprintSpeed = 11;
  e.enemyMove = Template("Prefabs/Effect/EnemyMove");
});

engine::PrefabRegistration enemySprintDouble("Prefabs/Role/EnemySprintDouble", [](GameObject& root) {
  auto& e = BuildEnemy<game::EnemySprintDouble>(root, "EnemySprintDouble", 1.0f, 2.4f);
  Box(root, {1, 1});
  Poses(e, "EnemySprintDouble");
  e.sprintSpeed = 10;
  e.enemyMove = Template("Prefabs/Effect/EnemyMove");
});

engine::PrefabRegistration enemyDarts("Prefabs/Role/EnemyDarts", [](GameObject& root) {
  auto& e = BuildEnemy<game::EnemyDarts>(root, "EnemyDarts", 1.0f, 2.4f);
  Circle(root, 0.45f);
  Poses(e, "EnemyDarts");
});

// A slow walking workshop that turns out soldiers.
engine::PrefabRegistration enemyFactory("Prefabs/Role/EnemyFactory", [](GameObject& root) {
  BuildEnemy<game::EnemyFactory>(root, "EnemyFactory", 1.0f, 1.1f);
  Circle(root, 0.62f);
});

// Small and quick, with no attack of its own.
engine::PrefabRegistration enemyFactorySoldier("Prefabs/Role/EnemyFactorySoldier", [](GameObject& root) {
  BuildEnemy<game::EnemyNormal>(root, "EnemyFactorySoldier", 1.0f, 3.0f);
  Circle(root, 0.36f);
});

engine::PrefabRegistration enemyBomb("Prefabs/Role/EnemyBomb", [](GameObject& root) {
  auto& e = BuildEnemy<game::EnemyBomb>(root, "EnemyBomb", 1.0f, 2.0f);
  Circle(root, 0.45f);
  e.magicMissile = Template("Prefabs/Missile/BombBullet");
});

engine::PrefabRegistration enemyShoot("Prefabs/Role/EnemyShoot", [](GameObject& root) {
  auto& e = BuildEnemy<game::EnemyShoot>(root, "EnemyShoot", 1.0f, 2.0f);
  Circle(root, 0.45f);
  e.magicMissile = Template("Prefabs/Missile/CannonBall");
});

// ---- bosses: at least twice an enemy's size -------------------------------------------------

engine::PrefabRegistration bossStrong("Prefabs/Role/BossStrong", [](GameObject& root) {
  auto& e = BuildEnemy<game::BossStrong>(root, "BossStrong", 1.0f, 0);
  root.tag = "Boss";  // "Enemy" only once its guns are gone
  Circle(root, 1.1f);
  Poses(e, "BossStrong");
  e.warningObj = Template("Prefabs/Effect/BossWarning");
  e.bulletObj = Template("Prefabs/Missile/BossBullet");
  e.bossStrongGun = Template("Prefabs/Role/BossStrongGun");
  e.warningClip = Resources::Load<engine::AudioClip>("Music/Warning");
});

engine::PrefabRegistration bossStrongGun("Prefabs/Role/BossStrongGun", [](GameObject& root) {
  auto& e = BuildEnemy<game::BossStrongGun>(root, "BossStrongGun", 1.0f, 0);
  // It faces left already and never turns: no pre-mirroring.
  root.transform.Find("Sprite")->localScale = {1, 1};
  Box(root, {1.1f, 0.9f});
  e.magicMissile = Template("Prefabs/Missile/GunShot");
});

// The warning arrow sits inside the boss, hidden until an attack aims it.
void BuildBossSprint(GameObject& root, float speed, float sprintSpeed) {
  auto& e = BuildEnemy<game::BossSprint>(root, "BossSprint", 1.0f, speed);
  Box(root, {2.5f, 2.5f}, {0, -0.5f});
  Poses(e, "BossSprint");
  e.sprintSpeed = sprintSpeed;
  e.enemyMove = Template("Prefabs/Effect/EnemyMove");
  GameObject& warning = GameObject::Create("Warning", &root.transform);
  GameObject& arrow = GameObject::Create("Arrow", &warning.transform);
  auto& r = arrow.AddComponent<engine::SpriteRenderer>();
  r.sprite = Resources::Load<Sprite>("Art/Warning/arrow");
  r.sortingOrder = playercontent::kSortEnemy - 1;
  game::SetDrawSize(r, {1, 1});
  warning.SetActive(false);
  e.warningObj = engine::Ref<GameObject>(warning);
  e.warningImg = engine::Ref<GameObject>(arrow);
}

engine::PrefabRegistration bossSprint("Prefabs/Role/BossSprint",
                                      [](GameObject& root) { BuildBossSprint(root, 2.2f, 13); });
// The tutorial's boss: the sprinting boss at a walk, sprinting slowly and only from close by, so a
// new player sees the arrow coming and the circling ball has turns enough to land its hits.
engine::PrefabRegistration bossSprintTutorial("Prefabs/Role/BossSprintTutorial", [](GameObject& root) {
  BuildBossSprint(root, 1.0f, 5);
  root.GetComponent<game::BossSprint>()->disTrigger = 4;
});

engine::PrefabRegistration bossBomb("Prefabs/Role/BossBomb", [](GameObject& root) {
  auto& e = BuildEnemy<game::BossBomb>(root, "BossBomb", 1.0f, 1.8f);
  Circle(root, 1.05f);
  Poses(e, "BossBomb");
  e.warningCircle = Template("Prefabs/Effect/WarningCircle");
});

}  // namespace
