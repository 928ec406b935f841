// SPDX-License-Identifier: MIT
#include "game/player/PlayerManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/RunStats.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"
#include "game/player/Angles.h"
#include "game/player/CardEffects.h"
#include "game/player/ChainBall.h"
#include "game/player/EquipManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/SkinDataSaveManager.h"

namespace game {

// Runs the player's side of a battle. Start dresses the character, creates its health and first
// chain-ball set, then applies equipment. A contact goes from OnTriggerEnter2D to TakeDamage,
// which starts the blinking and the Injured routine; that routine zooms, slows time, and ends in
// either a timer for OpenCollider or the death call. The _isInjured flag and the disabled collider
// together hold off further hits, and OpenCollider ends both. Card operations add orbiters, timers
// or flags that other steps read.
engine::CircleCollider2D* PlayerManager::Collider() const {
  return GetComponent<engine::CircleCollider2D>();
}

// A renderer on the object itself is preferred to one on a child.
engine::SpriteRenderer* PlayerManager::Renderer() const {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) return r;
  return GetComponentInChildren<engine::SpriteRenderer>();
}

void PlayerManager::Start() {
  SkinSet();
  roleModel = std::make_shared<RoleModel>();
  roleModel->Health = static_cast<float>(engine::PlayerPrefs::GetInt(PrefKeys::PlayerHp, 2));
  engine::Debug::Log(fmt::format("玩家生命{}", roleModel->Health));
  _camera = engine::FindObjectOfType<engine::VirtualCamera>();
  _chainBallList.clear();
  CreateNewBall();
  // Comes after roleModel exists and has its saved health (2 by default), because "hp" equipment
  // adds to that health.
  EquipManager::Instance().EquipEffect();
  engine::Debug::Log(fmt::format("玩家生命{}", roleModel->Health));
}

void PlayerManager::SkinSet() {
  std::string id;
  for (const auto& e : SkinDataContainer::Instance().DataSavesDic) {
    // No break here: if several character skins are marked in use, the last one visited wins.
    if (e.second.Type == 2 && e.second.IsUse) id = e.first;
  }
  auto* anim = GetComponentInChildren<engine::Animator>();
  if (!anim) return;
  // A skin file with no character skin in use (or one naming a skin the game does not have) would
  // leave the animator without a controller and the character invisible: it wears the starting look.
  if (id.empty() || !engine::AnimatorControllers::IsRegistered("Anim/PlayerSkin" + id))
    id = SkinDataSaveManager::kStartingRole;
  anim->SetController(engine::Resources::Load<engine::AnimatorController>("Anim/PlayerSkin" + id));
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
  // The flag is set before any damage is dealt, so a second contact arriving in the same step, or
  // one of the checks below, cannot take another heart.
  if (other.CompareTag("Enemy") && !_isInjured) {
    engine::Debug::Log("碰到敌人了");
    _isInjured = true;
    engine::Vector2 me = transform().position();
    float angle = UnsignedAngle(me - other.transform().position(), transform().right());
    if (injuredEffect) {
      engine::GameObject& fx = engine::Instantiate(injuredEffect, other.transform().parent());
      fx.transform.localRotation += angle;
      fx.transform.SetPosition(me);
    }
    TakeDamage(1);
    if (auto* enemy = other.gameObject().GetComponentInParent<EnemyManager>()) enemy->BeatBack();
  }
  if (other.CompareTag("MagicMissle") && !_isInjured) {
    _isInjured = true;
    engine::Debug::Log("碰撞了");
    TakeDamage(1);
    if (auto* m = other.gameObject().GetComponent<EnemyMissileBase>()) m->Damage();
  }
  if (other.CompareTag("BossBullet") && !_isInjured) {
    _isInjured = true;
    engine::Debug::Log("碰撞了");
    TakeDamage(1);
    if (auto* m = other.gameObject().GetComponent<EnemyMissileBase>()) m->Damage();
  }
}

// Callers set _isInjured first; this method does not check it. Health is lowered after the
// routines are started, which works because Injured looks at it only once its zoom and wait are
// over.
void PlayerManager::TakeDamage(int damage) {
  BattleServices::PlayEffect(injuredClip);
  BattleServices::Rumble(0.6f, 180);
  if (auto* c = Collider()) c->SetEnabled(false);
  StartCoroutine(PlayerInjuredFlash());
  StartCoroutine(Injured());
  if (roleModel) roleModel->DecreaseHealth(damage);
  RunStats::HeartLost(damage);
}

engine::Routine PlayerManager::Injured() {
  if (injuredEffect) {
    engine::GameObject& fx = engine::Instantiate(injuredEffect, &transform());
    fx.transform.SetPosition(transform().position());
  }
  // HitBomb only sets this flag; the blast itself is created here, at each injury.
  if (isHitBomb && hitBombPre) {
    engine::GameObject& bomb = engine::Instantiate(hitBombPre, &transform());
    bomb.transform.SetPosition(transform().position());
  }
  // Zoom in on the hurt character, hold a moment of slow motion, zoom back out.
  while (_camera && _camera->lensOrthoSize > 4) {
    // At 5 units a second, going from a lens size of 5 down to 4 takes about 0.2 s of game time.
    _camera->lensOrthoSize -= 5 * engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  TimeScale::Request(0.2f);
  co_await engine::WaitForSeconds(0.25f);
  // The battle ended meanwhile (the victory began): its routine owns the clock and the camera.
  if (BattleServices::BattleOver()) co_return;
  TimeScale::Request(1);
  while (_camera && _camera->lensOrthoSize < 5) {
    // Checked again every frame, since the battle can also end during the zoom out.
    if (BattleServices::BattleOver()) co_return;
    _camera->lensOrthoSize += 5 * engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  // Death is decided only now, so a fatal hit plays the same zoom as any other. A survivor stays
  // protected for 3 s more, counted from here and not from the hit. A dead player gets no timer:
  // collider and flag stay as they are until Restart.
  HealthCheck();
  if (isAlive)
    engine::Timers::After(*this, _injuredTime, [this] { OpenCollider(); });
  else
    BattleServices::PlayerDead();
}

engine::Routine PlayerManager::PlayerInjuredFlash() {
  for (;;) {
    engine::SpriteRenderer* r = Renderer();
    if (_injuredTiming >= _injuredTime) {
      if (r) r->color = engine::Color::White();
      // The counter is a member and outlives the routine; without this reset the next injury would
      // end its blinking at once.
      _injuredTiming = 0;
      co_return;
    }
    _injuredTiming += engine::Time::deltaTime;
    // Each 0.3 s cycle is opaque for its first 0.1 s and faint for the rest: at 0.25 s alpha is
    // 0.3, at 0.35 s it is 1.
    float alpha = std::fmod(_injuredTiming, 0.3f) > 0.1f ? 0.3f : 1.f;
    if (r) r->color = {1, 1, 1, alpha};
    co_await engine::NextFrame();
  }
}

void PlayerManager::HealthCheck() {
  // Health is a float, so a remainder under 0.1 counts as none. This only clears isAlive; Injured
  // acts on it.
  if (roleModel && roleModel->Health < 0.1f) {
    engine::Debug::Log("玩家死亡");
    isAlive = false;
  }
}

// Collider and flag must be released together: with the flag still set, OnTriggerEnter2D would
// ignore every contact.
void PlayerManager::OpenCollider() {
  engine::Debug::Log("到3秒时间了，打开了碰撞器");
  if (auto* c = Collider()) c->SetEnabled(true);
  _isInjured = false;
}

// Gives the revived player the same protection as an injury: flag set, collider off, and
// OpenCollider after 3 s, so an enemy standing on the spot cannot hit at once.
void PlayerManager::Restart() {
  if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetEnabled(true);
  if (roleModel) roleModel->HealthChange(2);
  _isInjured = true;
  isAlive = true;
  if (auto* c = Collider()) c->SetEnabled(false);
  engine::Timers::After(*this, _injuredTime, [this] { OpenCollider(); });
  BattleServices::Toast(Local("Toast_Repaired", "修复成功！"));
}

// Places the new child to the player's right at the given distance. The radius is not stored
// anywhere else: Orbit keeps it by rotating the current offset. Returns null when the template is
// missing, and the callers then start no routine.
engine::GameObject* PlayerManager::CreateOrbiter(const engine::Prefab& prefab, float radius,
                                                 const char* what) {
  if (!prefab) {
    engine::Debug::LogError(std::string("PlayerManager: no ") + what + " template");
    return nullptr;
  }
  engine::Vector2 at = transform().position() + engine::Vector2{radius, 0};
  engine::GameObject& obj = engine::Instantiate(prefab, &transform());
  obj.transform.SetPosition(at);
  return &obj;
}

void PlayerManager::Defence() {
  if (engine::GameObject* d = CreateOrbiter(defenceObj, 0.5f, "shield")) StartCoroutine(DefenceMove(d));
}

void PlayerManager::CreateLaser() {
  if (engine::GameObject* l = CreateOrbiter(laser, 1.f, "laser")) StartCoroutine(LaserMove(l));
}

engine::Routine PlayerManager::DefenceMove(engine::Ref<engine::GameObject> defence) {
  return Orbit(std::move(defence));
}

engine::Routine PlayerManager::LaserMove(engine::Ref<engine::GameObject> laserObj) {
  return Orbit(std::move(laserObj));
}

// Counter-clockwise about the player's current position, turning the orbiter with its path as a
// rotation about that point does, so a beam drawn along its own x axis keeps pointing outwards.
engine::Routine PlayerManager::Orbit(engine::Ref<engine::GameObject> orbiter) {
  // The reference is read anew after every frame, so the loop ends once the orbiter is gone.
  while (engine::GameObject* o = orbiter.get()) {
    // At 60 frames a second this is about 1.67 degrees a frame, a full circle in 3.6 s.
    float deg = kOrbitDegreesPerSecond * engine::Time::deltaTime;
    float rad = deg * engine::Mathf::Deg2Rad;
    // The centre is read each frame because the player moves.
    engine::Vector2 c = transform().position();
    engine::Vector2 d = o->transform.position() - c;
    float cs = std::cos(rad), sn = std::sin(rad);
    o->transform.SetPosition(c + engine::Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs});
    o->transform.localRotation += deg;
    co_await engine::NextFrame();
  }
}

void PlayerManager::PlayerBullet() {
  // Each call adds its own repeating timer, tied to this component.
  engine::Timers::Every(*this, kBulletInterval, [this] { CreateMagicMissile(); });
}

void PlayerManager::CreateMagicMissile() {
  if (!magicMissile) {
    engine::Debug::LogError("PlayerManager: no player bullet template");
    return;
  }
  // Parented beside the player, not under it, so a bullet in flight does not follow the player's
  // movement.
  engine::Instantiate(magicMissile, transform().position(), transform().parent());
}

void PlayerManager::HitBomb() {
  isHitBomb = true;
}

void PlayerManager::SmallPlayer() {
  transform().localScale = {0.8f, 0.8f};
}

void PlayerManager::CoinDouble() {
  if (GameStateManager::HasInstance()) GameStateManager::Instance().isHaveCoinDoubleCard = true;
}

void PlayerManager::BossWeak() {
  if (GameStateManager::HasInstance()) GameStateManager::Instance().isBossWeak = true;
}

void PlayerManager::EquipBallDamageUp() {
  for (ChainBall* b : Balls()) b->EquipDamageUp();
}

// A set carries one ChainBall, on its "Ball".
static ChainBall* BallOf(engine::GameObject& set) {
  return set.GetComponentInChildren<ChainBall>(true);
}

std::vector<ChainBall*> PlayerManager::Balls() const {
  std::vector<ChainBall*> out;
  Balls(out);
  return out;
}

// Lets a caller that asks often reuse one vector instead of allocating a new one each time.
void PlayerManager::Balls(std::vector<ChainBall*>& out) const {
  out.clear();
  for (const auto& set : _chainBallList)
    if (engine::GameObject* s = set.get())
      if (ChainBall* b = BallOf(*s)) out.push_back(b);
}

// Calls ReturnBall on every existing ball, then builds a set half a unit above the player, ties
// its chain to the player and passes on cards and equipment. The first step happens even when the
// template is missing.
void PlayerManager::CreateNewBall() {
  for (const auto& set : _chainBallList)
    if (engine::GameObject* s = set.get())
      if (ChainBall* b = BallOf(*s)) b->ReturnBall();
  if (!newBall) {
    engine::Debug::LogError("PlayerManager: no chain-ball template");
    return;
  }
  engine::Vector2 at = transform().position() + engine::Vector2{0, 0.5f};
  engine::GameObject& set = engine::Instantiate(newBall, at, transform().parent());
  set.transform.SetPosition(at);
  // The chain lives under the set's rope-solver child; its first attachment holds the near end.
  if (auto* rope = set.GetComponentInChildren<engine::Rope>(true)) {
    auto atts = rope->attachments();
    // The near end is tied to the player before the particles are reset, so the reset already
    // works with the new target.
    if (!atts.empty()) atts[0]->SetTarget(&transform());
    rope->ResetParticles();
  }
  // Must come before CheckCardState, which counts the sets and finds the new one through this
  // list.
  _chainBallList.emplace_back(&set);
  CheckCardState();
  CheckEquip(set);
}

void PlayerManager::CheckCardState() {
  engine::Debug::Log(fmt::format("球的数量{}", _chainBallList.size()));
  // Only the second set ever receives cards this way; with one set there is nobody to give to.
  if (_chainBallList.size() < 2 || !_chainBallList[0] || !_chainBallList[1]) return;
  ChainBall* first = BallOf(*_chainBallList[0]);
  ChainBall* second = BallOf(*_chainBallList[1]);
  if (!first || !second) return;
  // A copy: the operations below record into the second ball's own map.
  const auto cards = first->cardStateDic;
  for (const auto& e : cards) {
    // Entries recorded as false are cards the first ball does not have in force.
    if (!e.second) continue;
    engine::Debug::Log(e.first);
    CardEffects::ApplyToBall(e.first, *second);
  }
}

// Handles only "damage" equipment, for the one set passed in. CreateNewBall calls it once per new
// set, so each ball gets the bonus once on creation; an id without a table row gives nothing.
void PlayerManager::CheckEquip(engine::GameObject& obj) {
  std::string id = engine::PlayerPrefs::GetString(PrefKeys::UseEquipId, "");
  const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(id);
  if (!row || row->Type != "damage") return;
  if (ChainBall* b = BallOf(obj)) b->EquipDamageUp();
}

}  // namespace game
