// SPDX-License-Identifier: MIT
// Short frame-animated effects: hits, blood, deaths, spawn marks, fire patches and ball explosions.
// Each removes itself when its clip has played (the clip calls "Damage" at its end).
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
#include "game/enemies/EnemyChainAutoMove.h"
#include "game/player/Defence.h"
#include "game/player/EffectSound.h"
#include "game/player/FirePathEffect.h"
#include "game/player/MoveEffect.h"
#include "game/player/PlayerBullet.h"

namespace {

using engine::GameObject;
using engine::Resources;

// A one-shot (or looping) clip of "Art/Effect/<name>/i" frames on `go`, calling "Damage" at its end.
void Animate(GameObject& go, const std::string& name, int frames, float fps, float scale, bool loop = false) {
  // Effect frames are numbered plainly ("Art/Effect/Hit/0"), not "<base>_<i>".
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->fps = fps;
  clip->loop = loop;
  for (int i = 0; i < frames; ++i)
    if (auto f = Resources::Load<engine::Sprite>("Art/Effect/" + name + "/" + std::to_string(i)))
      clip->frames.push_back(f);
  if (!loop) clip->AddEvent(clip->frameCount(), "Damage");
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->name = name;
  ctrl->AddState("Play", clip);
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.sprite = clip->frames.empty() ? nullptr : clip->frames.front();
  sr.sortingOrder = playercontent::kSortEffect;
  go.transform.localScale = {scale, scale};
  go.AddComponent<engine::Animator>().SetController(ctrl);
}

void Sound(GameObject& go, const char* clip) {
  go.AddComponent<game::EffectSound>().clip = Resources::Load<engine::AudioClip>(clip);
}

engine::PrefabRegistration playerAttack("Prefabs/Effect/PlayerAttackEffect", [](GameObject& root) {
  Animate(root, "PlayerAttack", 5, 20, 0.9f);
  root.AddComponent<game::MoveEffect>();
});

engine::PrefabRegistration ballHit("Prefabs/Effect/BallHitEffect", [](GameObject& root) {
  Animate(root, "Hit", 5, 22, 1.2f);
  root.AddComponent<game::MoveEffect>();
});

engine::PrefabRegistration playerInjured("Prefabs/Effect/PlayerInjuredEffect", [](GameObject& root) {
  Animate(root, "Blood", 6, 16, 1.1f);
  root.AddComponent<game::MoveEffect>();
});

engine::PrefabRegistration enemyDead("Prefabs/Effect/EnemyDeadEffect", [](GameObject& root) {
  Animate(root, "EnemyDead", 6, 14, 1.3f);
  root.AddComponent<game::MoveEffect>();
  Sound(root, "Music/EnemyDead");
  GameObject& blood = GameObject::Create("Blood", &root.transform);
  Animate(blood, "Blood", 6, 12, 1.0f, true);
  blood.GetComponent<engine::SpriteRenderer>()->sortingOrder = playercontent::kSortEnemy - 1;
});

// The mark where an enemy is about to appear; it lasts the spawner's two seconds.
engine::PrefabRegistration spawn("Prefabs/Effect/MonsterCreateEffect", [](GameObject& root) {
  Animate(root, "Spawn", 6, 3, 1.2f);
  root.GetComponent<engine::SpriteRenderer>()->sortingOrder = playercontent::kSortEnemy - 2;
  root.AddComponent<game::MoveEffect>();
  // A spark swings round the spot where the enemy will stand (0.6 x the mark's 1.2 scale out).
  GameObject& spark = GameObject::Create("Spark", &root.transform);
  spark.transform.localPosition = {0.6f, 0};
  spark.transform.localScale = {0.45f, 0.45f};
  auto& sr = spark.AddComponent<engine::SpriteRenderer>();
  sr.sprite = Resources::Load<engine::Sprite>("Art/Effect/Hit/1");
  sr.sortingOrder = playercontent::kSortEnemy - 1;
  spark.AddComponent<game::EnemyChainAutoMove>().offsetPos = {0.72f, 0};
});

// A burning patch left by a fire-path ball: hurts enemies ("Fire") and goes after 3 s.
engine::PrefabRegistration firePath("Prefabs/Effect/FirePath", [](GameObject& root) {
  root.tag = "Fire";
  Animate(root, "Fire", 6, 10, 0.9f, true);
  root.GetComponent<engine::SpriteRenderer>()->sortingOrder = playercontent::kSortEnemy - 1;
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = 0.45f;
  root.AddComponent<game::FirePathEffect>();
});

// An explosion that is a "HitBomb" hazard for enemies (2 damage each) while its clip plays.
void Blast(GameObject& root, float scale, float radius) {
  root.tag = "HitBomb";
  Animate(root, "Explosion", 7, 16, scale);
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = radius;
  root.AddComponent<game::MoveEffect>();
  Sound(root, "Music/Explosion");
}

// A bomb ball's blast.
engine::PrefabRegistration ballBomb("Prefabs/Effect/BallBomb",
                                    [](GameObject& root) { Blast(root, 1.6f, 0.6f); });

// ---- the cards' pieces (PlayerManager's defenceObj, laser, magicMissile, hitBombPre) ----

// The "Defence" shield: a small bubble that ends every enemy missile it meets.
engine::PrefabRegistration cardShield("Prefabs/Card/Defence", [](GameObject& root) {
  Animate(root, "Shield", 6, 10, 0.42f, true);
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = 0.85f;  // about 0.36 in the world
  root.AddComponent<game::Defence>();
});

// The "Laser" beam: burns ("Fire") every enemy it sweeps through, each at most once per the
// enemy's own hurt cool-down.
engine::PrefabRegistration cardLaser("Prefabs/Card/Laser", [](GameObject& root) {
  root.tag = "Fire";
  Animate(root, "Laser", 4, 14, 0.8f, true);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.size = {1.6f, 0.3f};
});

// The "FireBullet" bullet: cyan, aimed at fire, ended by the enemy it hits or the outer limit.
engine::PrefabRegistration cardBullet("Prefabs/Card/FireBullet", [](GameObject& root) {
  root.tag = "PlayerBullet";
  auto& sr = root.AddComponent<engine::SpriteRenderer>();
  sr.sprite = Resources::Load<engine::Sprite>("Art/Missile/PlayerBullet");
  sr.sortingOrder = playercontent::kSortEffect;
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = 0.18f;
  root.AddComponent<game::PlayerBullet>();
});

// The "HitBomb" card's blast at a hurt player, a little wider than a bomb ball's.
engine::PrefabRegistration cardHitBomb("Prefabs/Card/HitBomb",
                                       [](GameObject& root) { Blast(root, 1.9f, 0.7f); });

}  // namespace
