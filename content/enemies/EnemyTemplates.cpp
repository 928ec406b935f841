// The base enemy kinds under "Prefabs/Role/", as the monster table's "Prefab" column names them.
#include <functional>
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyChain.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyNormal.h"
#include "game/enemies/EnemyTest.h"

namespace {

using engine::GameObject;

// The enemy's body on the root (tag, layer, kinematic body, trigger circle) and its look on the
// child "Sprite". The art faces right while the chase mirrors towards a player on the right, so
// the look is pre-mirrored: both together make the enemy face the player.
template <class Kind>
Kind& BuildEnemy(GameObject& root, const std::string& art, float radius, float scale, float speed) {
  root.name = art;
  root.tag = "Enemy";
  root.layer = playercontent::EnemyLayer();
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = radius;

  GameObject& look = GameObject::Create("Sprite", &root.transform);
  look.transform.localScale = {-scale, scale};
  auto& sr = look.AddComponent<engine::SpriteRenderer>();
  auto walk = engine::AnimationClip::FromFrames("Art/Enemy/" + art + "/walk", 4, 8, true);
  sr.sprite = walk->frames.empty() ? nullptr : walk->frames.front();
  sr.sortingOrder = playercontent::kSortEnemy;
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->name = art;
  ctrl->AddState("Walk", walk);
  look.AddComponent<engine::Animator>().SetController(ctrl);

  Kind& kind = root.AddComponent<Kind>();
  kind.speed = speed;
  return kind;
}

engine::PrefabRegistration enemyTest("Prefabs/Role/EnemyTest", [](GameObject& root) {
  BuildEnemy<game::EnemyTest>(root, "EnemyTest", 0.42f, 0.9f, 2.2f);
});

engine::PrefabRegistration enemyNormal("Prefabs/Role/EnemyNormal", [](GameObject& root) {
  BuildEnemy<game::EnemyNormal>(root, "EnemyNormal", 0.45f, 1.0f, 2.6f);
});

// Heavy and slow: it shrugs off the ball's push.
engine::PrefabRegistration enemyChain("Prefabs/Role/EnemyChain", [](GameObject& root) {
  BuildEnemy<game::EnemyChain>(root, "EnemyChain", 0.55f, 1.15f, 1.8f);
});

}  // namespace
