// SPDX-License-Identifier: MIT
// Enemy missiles under "Prefabs/Missile/" and the effects the enemies and bosses make: sprint
// trails, lane warnings, bomb circles and the explosion that hurts the player.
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
#include "game/enemies/BombBullet.h"
#include "game/enemies/BossBombSkill.h"
#include "game/enemies/BossMissile.h"
#include "game/enemies/MagicMissile.h"
#include "game/player/CommonEffect.h"
#include "game/player/EffectSound.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Sprite;

constexpr int kSortMissile = playercontent::kSortEnemy + 5;
constexpr int kSortWarning = playercontent::kSortEnemy - 3;

engine::SpriteRenderer& Look(GameObject& go, const std::string& sprite, int order) {
  auto& r = go.AddComponent<engine::SpriteRenderer>();
  r.sprite = Resources::Load<Sprite>(sprite);
  r.sortingOrder = order;
  return r;
}

void Sound(GameObject& go, const char* clip) {
  go.AddComponent<game::EffectSound>().clip = Resources::Load<engine::AudioClip>(clip);
}

// A missile's body: kinematic, a trigger circle, the tag the player and the ball look for.
template <class Kind>
Kind& Missile(GameObject& root, const char* tag, const std::string& sprite, float radius) {
  root.tag = tag;
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = radius;
  Look(root, sprite, kSortMissile);
  Kind& k = root.AddComponent<Kind>();
  k.reboundSprite = Resources::Load<Sprite>("Art/Missile/Reflected");
  return k;
}

// A frame animation of "Art/Effect/<name>/i"; a one-shot clip calls "Damage" at its end.
void Animate(GameObject& go, const std::string& name, int frames, float fps, bool loop, int order) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->fps = fps;
  clip->loop = loop;
  for (int i = 0; i < frames; ++i)
    if (auto f = Resources::Load<Sprite>("Art/Effect/" + name + "/" + std::to_string(i)))
      clip->frames.push_back(f);
  if (!loop) clip->AddEvent(clip->frameCount(), "Damage");
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->name = name;
  ctrl->AddState("Play", clip);
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.sprite = clip->frames.empty() ? nullptr : clip->frames.front();
  sr.sortingOrder = order;
  go.AddComponent<engine::Animator>().SetController(ctrl);
}

// The dart the ninja throws (and anything aimed that loads the plain missile).
engine::PrefabRegistration magicMissile("Prefabs/Missile/MagicMissile", [](GameObject& root) {
  auto& m = Missile<game::MagicMissile>(root, "MagicMissle", "Art/Missile/Dart", 0.2f);
  m.speed = 7;
  Sound(root, "Music/EnemyShot");
});

// The cannon's shot, and, twice the size, the boss guns'.
engine::PrefabRegistration cannonBall("Prefabs/Missile/CannonBall", [](GameObject& root) {
  auto& m = Missile<game::MagicMissile>(root, "MagicMissle", "Art/Missile/MagicMissile", 0.18f);
  m.speed = 5;
  Sound(root, "Music/EnemyShot");
});

// The gunned boss's guns fire a smaller shot than the cannon enemies: with two guns and the lanes at
// once, the narrower shots leave room to circle a gun and swing at it.
engine::PrefabRegistration gunShot("Prefabs/Missile/GunShot", [](GameObject& root) {
  auto& m = Missile<game::MagicMissile>(root, "MagicMissle", "Art/Missile/MagicMissile", 0.1f);
  m.speed = 5;
  Sound(root, "Music/EnemyShot");
});

// A bomb on a three-second fuse; the ring on the floor shows how far its blast reaches.
engine::PrefabRegistration bombBullet("Prefabs/Missile/BombBullet", [](GameObject& root) {
  auto& b = Missile<game::BombBullet>(root, "MagicMissle", "Art/Missile/Bomb", 0.3f);
  b.bombEffect = Resources::Load<GameObject>("Prefabs/Effect/BombEffect");
  GameObject& ring = GameObject::Create("Ring", &root.transform);
  auto& r = Look(ring, "Art/Warning/circle", kSortWarning);
  r.color = {1, 1, 1, 0.8f};
  ring.transform.localScale = {0.5f, 0.5f};  // the blast's 0.6 radius
});

// A boss lane bullet: flies left, large enough to fill its lane, and only the arena's limit ends it.
engine::PrefabRegistration bossBullet("Prefabs/Missile/BossBullet", [](GameObject& root) {
  root.tag = "BossBullet";
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;
  auto& col = root.AddComponent<engine::BoxCollider2D>();
  col.isTrigger = true;
  col.size = {0.8f, 1.1f};  // x2 scale: 1.6 x 2.2, starting clear of the limit at x 13
  root.transform.localScale = {2, 2};
  Look(root, "Art/Missile/BossBullet", kSortMissile);
  root.AddComponent<game::BossMissile>().speed = 9;
  Sound(root, "Music/EnemyShot");
});

// ---- effects ------------------------------------------------------------------------------

// The blast of bombs and bomb spots: hurts the player it touches (CommonEffect), with a flash in
// its first frames and a boom.
engine::PrefabRegistration bombEffect("Prefabs/Effect/BombEffect", [](GameObject& root) {
  Animate(root, "Explosion", 7, 16, false, playercontent::kSortEffect);
  auto& col = root.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = 0.6f;
  root.AddComponent<game::CommonEffect>();
  Sound(root, "Music/Explosion");
});

// The trail of a sprint, a child of the sprinter for as long as the sprint lasts.
engine::PrefabRegistration enemyMove("Prefabs/Effect/EnemyMove", [](GameObject& root) {
  Animate(root, "Dash", 4, 16, true, playercontent::kSortEnemy - 1);
  Sound(root, "Music/Dash");
});

// A lane warning: sliced, so the boss can grow it across the arena.
engine::PrefabRegistration bossWarning("Prefabs/Effect/BossWarning", [](GameObject& root) {
  auto& r = Look(root, "Art/Warning/lane", kSortWarning);
  r.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  r.size = {0, 2.8f};
});

// A bomb spot of the bomb boss: grows for 1.5 s, then the blast (twice the size of a bomb's).
engine::PrefabRegistration warningCircle("Prefabs/Effect/WarningCircle", [](GameObject& root) {
  Look(root, "Art/Warning/circle", kSortWarning);
  root.AddComponent<game::BossBombSkill>().bombEffect =
      Resources::Load<GameObject>("Prefabs/Effect/BombEffect");
  root.transform.localScale = {0, 0};
});

}  // namespace
