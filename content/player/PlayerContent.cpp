// SPDX-License-Identifier: MIT
#include "content/player/PlayerContent.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/AutoPlayer.h"
#include "game/battle_ui/NewPlayerBot.h"
#include "game/player/ActorController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/VirtualJoystick.h"
#include "game/player/VirtualJoystickAppearance.h"

namespace playercontent {

// Sets up what a battle needs around the player: the physics layer enemies share, the player
// object with its scripts, and the on-screen stick. The layer lookup can be repeated, since it
// registers the name and the ignored pair only when they are missing. The two builders add
// components on every call, so each is meant for a fresh object or panel. They do not connect the
// stick to the player; the caller gets both back by reference.
int EnemyLayer() {
  int l = engine::LayerMask::NameToLayer("Enemy");
  if (l < 0) {
    // No layer carries the name yet, so slot 8 is claimed and named; the next call then finds it
    // by name and skips this branch.
    l = 8;
    engine::Physics2D::SetLayerName(l, "Enemy");
  }
  // Enemies walk through each other and none reacts to another's trigger, so their pairs are left
  // out of the trigger search altogether: in a crowd they would be most of it.
  if (!engine::Physics2D::GetIgnoreLayerCollision(l, l)) engine::Physics2D::IgnoreLayerCollision(l, l);
  return l;
}

// Assembles the player at the world origin: look, kinematic trigger body, then the game scripts.
// PlayerManager is handed the prefabs for the ball, the hurt effect and the card pieces, so those
// must be registered under these exact paths. The Animator gets no controller here, and the idle
// frame is set directly on the renderer.
engine::GameObject& BuildPlayer(engine::Transform* parent) {
  engine::GameObject& go = engine::GameObject::Create("Player", parent);
  go.tag = "Player";
  go.transform.SetPosition({0, 0});
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.sprite = engine::Resources::Load<engine::Sprite>("Art/Player/Skin21/idle_0");
  sr.sortingOrder = kSortPlayer;
  go.AddComponent<engine::Animator>();
  auto& rb = go.AddComponent<engine::Rigidbody2D>();
  rb.bodyType = engine::RigidbodyType2D::Kinematic;
  rb.gravityScale = 0;
  auto& col = go.AddComponent<engine::CircleCollider2D>();
  col.isTrigger = true;
  col.radius = 0.42f;

  auto& pm = go.AddComponent<game::PlayerManager>();
  pm.newBall = engine::Prefabs::Get("Prefabs/Player/NewBall");
  pm.injuredEffect = engine::Prefabs::Get("Prefabs/Effect/PlayerInjuredEffect");
  pm.injuredClip = engine::Resources::Load<engine::AudioClip>("Music/PlayerHurt");
  pm.magicMissile = engine::Prefabs::Get("Prefabs/Card/FireBullet");
  pm.defenceObj = engine::Prefabs::Get("Prefabs/Card/Defence");
  pm.laser = engine::Prefabs::Get("Prefabs/Card/Laser");
  pm.hitBombPre = engine::Prefabs::Get("Prefabs/Card/HitBomb");

  auto& ac = go.AddComponent<game::ActorController>();
  ac.moveSpeed = 5.5f;
  go.AddComponent<game::PlayerMovement>();
  if (engine::Application::autoplay()) go.AddComponent<game::AutoPlayer>();
  game::NewPlayerBot::Model model;
  // The bot joins only if the configured text parses into a model. This check is independent of
  // autoplay, so both drivers can end up on the same player.
  if (game::NewPlayerBot::ParseModel(engine::Application::playerBot(), model))
    go.AddComponent<game::NewPlayerBot>().model = model;
  return go;
}

// Turns `inputPanel` into the touch area and puts the stick's background and handle inside it.
// VirtualJoystick deals with input and VirtualJoystickAppearance with the look; both work on the
// same background rect.
game::VirtualJoystick& AddJoystick(engine::GameObject& inputPanel) {
  auto& group = inputPanel.AddComponent<engine::CanvasGroup>();
  // The panel itself takes the touches; it is invisible but a raycast target.
  auto& hit = inputPanel.AddComponent<engine::Image>();
  hit.color = engine::Color::Clear();

  // The HUD may have laid out its own "BG" already; the stick then dresses that one.
  engine::Transform* bgT = inputPanel.transform.Find("BG");
  engine::GameObject& bg = bgT ? bgT->gameObject() : engine::GameObject::Create("BG", &inputPanel.transform);
  auto* bgRtP = bg.GetComponent<engine::RectTransform>();
  // Size and place are set only when the rect is created here, so a "BG" laid out beforehand keeps
  // its own.
  if (!bgRtP) {
    bgRtP = &bg.AddComponent<engine::RectTransform>();
    bgRtP->Place({0, 0}, {0, 0}, {260, 260});
  }
  auto& bgRt = *bgRtP;
  auto* bgImgP = bg.GetComponent<engine::Image>();
  auto& bgImg = bgImgP ? *bgImgP : bg.AddComponent<engine::Image>();
  bgImg.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Kit/joystick_bg");
  // The background and the handle let touches through, so that the panel's clear image receives
  // them.
  bgImg.raycastTarget = false;

  engine::GameObject& handle = engine::GameObject::Create("Handle", &bg.transform);
  auto& hRt = handle.AddComponent<engine::RectTransform>();
  hRt.Place({0.5f, 0.5f}, {0, 0}, {120, 120});
  auto& hImg = handle.AddComponent<engine::Image>();
  hImg.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Kit/joystick_handle");
  hImg.raycastTarget = false;

  auto& stick = inputPanel.AddComponent<game::VirtualJoystick>();
  stick._bgRectTrans = &bgRt;
  stick._limitRangeOffset = 20;
  auto& look = inputPanel.AddComponent<game::VirtualJoystickAppearance>();
  look._virtualJoystick = &stick;
  look._bgRectTrans = &bgRt;
  look._handleRectTrans = &hRt;
  look._canvasGroup = &group;
  // The link runs both ways, so it can be closed only once both components exist.
  stick._virtualJoystickAppearance = &look;
  return stick;
}

}  // namespace playercontent
