// SPDX-License-Identifier: MIT
// The battle's world: the walled arena "Field" with its floor, its bounds "Field/EnemyArea", the
// "BulletLimit" frame that ends stray bullets, the cameras and the battle managers, as parts of
// the battle scene.
#include "content/battle/BattleArena.h"

#include "content/BattleSceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Screen.h"
#include "game/battle/CameraAdapter.h"
#include "game/battle/FieldManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MissileManager.h"
#include "game/battle/MonsterCreateManager.h"

using namespace engine;

namespace battlearena {

namespace {

SpriteRenderer& Tiles(GameObject& go, const char* sprite, Vector2 size, int order,
                      SpriteRenderer::DrawMode mode) {
  auto& r = go.AddComponent<SpriteRenderer>();
  r.sprite = Resources::Load<Sprite>(sprite);
  r.drawMode = mode;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

// A solid wall the ball bounces off; enemies and the character never reach it.
void Wall(Transform& field, const char* name, Vector2 pos, Vector2 size) {
  GameObject& w = GameObject::Create(name, &field);
  w.transform.localPosition = pos;
  Tiles(w, "Art/Field/wall", size, -8, SpriteRenderer::DrawMode::Tiled);
  w.AddComponent<BoxCollider2D>().size = size;
}

// A trigger outside the walls: enemy missiles and player bullets remove themselves on it.
void Limit(Transform& field, const char* name, Vector2 pos, Vector2 size) {
  GameObject& l = GameObject::Create(name, &field);
  l.tag = "BulletLimit";
  l.transform.localPosition = pos;
  auto& box = l.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
}

}  // namespace

GameObject& BuildField() {
  GameObject& field = GameObject::Create("Field");
  Transform& f = field.transform;

  GameObject& outside = GameObject::Create("Bg", &f);
  Tiles(outside, "Art/Field/bg", {60, 44}, -20, SpriteRenderer::DrawMode::Tiled);

  GameObject& floor = GameObject::Create("Floor", &f);
  Tiles(floor, "Art/Field/floor", {2 * kHalfWidth + 1, 2 * kHalfHeight + 1}, -10,
        SpriteRenderer::DrawMode::Tiled);

  // The walk bounds of the character and the knock-back bounds of the enemies. The collider only
  // measures: disabled, it takes part in no contact.
  GameObject& area = GameObject::Create("EnemyArea", &f);
  auto& box = area.AddComponent<BoxCollider2D>();
  box.size = {2 * kHalfWidth, 2 * kHalfHeight};
  box.isTrigger = true;
  box.SetEnabled(false);

  const float wx = kHalfWidth + 1, wy = kHalfHeight + 1;  // wall centres; inner faces 0.5 past the bounds
  Wall(f, "WallTop", {0, wy}, {2 * wx + 1, 1});
  Wall(f, "WallBottom", {0, -wy}, {2 * wx + 1, 1});
  Wall(f, "WallLeft", {-wx, 0}, {1, 2 * wy - 1});
  Wall(f, "WallRight", {wx, 0}, {1, 2 * wy - 1});

  const float lx = kHalfWidth + 4, ly = kHalfHeight + 4;
  Limit(f, "LimitTop", {0, ly}, {2 * lx + 2, 2});
  Limit(f, "LimitBottom", {0, -ly}, {2 * lx + 2, 2});
  Limit(f, "LimitLeft", {-lx, 0}, {2, 2 * ly});
  Limit(f, "LimitRight", {lx, 0}, {2, 2 * ly});

  auto& fm = field.AddComponent<game::FieldManager>();
  fm.bg = Ref<GameObject>(floor);
  return field;
}

Rect CameraBounds() {
  // Across, the view may show the walls but never much past them. Up and down it reaches past the
  // walls by the HUD's strips (hearts and pause along the top, joystick and fire button along the
  // bottom), measured at the resting lens: a character pressed into a corner stands clear of every
  // control. The strips are in canvas units, which keep their height on every aspect; the zoomed
  // injury lens only widens the clearance.
  const float worldPerCanvas = 2 * kLensSize / engine::Screen::kReferenceHeight;
  const float bottom = kHalfHeight + kBodyReach + kHudBottomStrip * worldPerCanvas;
  const float top = kHalfHeight + kBodyReach + kHudTopStrip * worldPerCanvas;
  return Rect{-kHalfWidth - 2.5f, -bottom, 2 * kHalfWidth + 5, bottom + top};
}

void BuildCameras(GameObject* follow) {
  GameObject& camGo = GameObject::Create("Main Camera");
  camGo.tag = "MainCamera";
  auto& cam = camGo.AddComponent<Camera>();
  cam.orthographicSize = kLensSize;
  cam.backgroundColor = Color::Hex(0x1b2233);
  camGo.AddComponent<game::CameraAdapter>();

  GameObject& rig = GameObject::Create("CM vcam1");
  auto& vcam = rig.AddComponent<VirtualCamera>();
  vcam.lensOrthoSize = kLensSize;
  if (follow) vcam.follow = Ref<GameObject>(follow);
  vcam.bounds = CameraBounds();
  vcam.damping = 0.25f;
}

void BuildManagers(GameObject& field) {
  GameObject& managers = GameObject::Create("GameManager");
  auto& spawner = managers.AddComponent<game::MonsterCreateManager>();
  spawner.field = Ref<GameObject>(field);
  spawner.monsterCreateEffect = Resources::Load<GameObject>("Prefabs/Effect/MonsterCreateEffect");
  spawner.createClip = Resources::Load<AudioClip>("Music/Spawn");
  managers.AddComponent<game::MissileManager>();
  managers.AddComponent<game::GameStateManager>();
  managers.AddComponent<game::GameManager>();
}

namespace {

content::BattleScenePartRegistration arena(100, "Arena", [](content::BattleSceneShell&) { BuildField(); });
// After the player (200), whom the view follows.
content::BattleScenePartRegistration cameras(250, "Cameras", [](content::BattleSceneShell&) {
  BuildCameras(GameObject::Find("Player"));
});
content::BattleScenePartRegistration managers(300, "BattleManagers", [](content::BattleSceneShell&) {
  if (GameObject* field = GameObject::Find("Field")) BuildManagers(*field);
});

}  // namespace

}  // namespace battlearena
