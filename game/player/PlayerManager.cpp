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
#include "game/battle/BattleServices.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/localization/LocalText.h"
#include "game/player/Angles.h"
#include "game/player/CardEffects.h"
#include "game/player/ChainBall.h"
#include "game/player/EquipManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"

namespace game {

PlayerManager::PlayerManager() {
  RegisterMethod("OpenCollider", [this] { OpenCollider(); });
}

engine::CircleCollider2D* PlayerManager::Collider() const {
  return GetComponent<engine::CircleCollider2D>();
}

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
  EquipManager::Instance().EquipEffect();
  engine::Debug::Log(fmt::format("玩家生命{}", roleModel->Health));
}

void PlayerManager::SkinSet() {
  std::string id;
  for (const auto& e : SkinDataContainer::Instance().DataSavesDic) {
    if (e.second.Type == 2 && e.second.IsUse) id = e.first;
  }
  auto* anim = GetComponentInChildren<engine::Animator>();
  if (!anim) return;
  // With no character skin in use the path names nothing and the animator keeps no controller.
  anim->SetController(engine::Resources::Load<engine::AnimatorController>("Anim/PlayerSkin" + id));
}

void PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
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
    BattleServices::MissileDamage(other.gameObject());
  }
  if (other.CompareTag("BossBullet") && !_isInjured) {
    _isInjured = true;
    engine::Debug::Log("碰撞了");
    TakeDamage(1);
    BattleServices::MissileDamage(other.gameObject());
  }
}

void PlayerManager::TakeDamage(int damage) {
  BattleServices::PlayEffect(injuredClip);
  if (auto* c = Collider()) c->SetEnabled(false);
  StartCoroutine(PlayerInjuredFlash());
  StartCoroutine(Injured());
  if (roleModel) roleModel->DecreaseHealth(damage);
}

engine::Routine PlayerManager::Injured() {
  if (injuredEffect) {
    engine::GameObject& fx = engine::Instantiate(injuredEffect, &transform());
    fx.transform.SetPosition(transform().position());
  }
  if (isHitBomb && hitBombPre) {
    engine::GameObject& bomb = engine::Instantiate(hitBombPre, &transform());
    bomb.transform.SetPosition(transform().position());
  }
  // Zoom in on the hurt character, hold a moment of slow motion, zoom back out.
  while (_camera && _camera->lensOrthoSize > 4) {
    _camera->lensOrthoSize -= 5 * engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  engine::Time::timeScale = 0.2f;
  co_await engine::WaitForSeconds(0.25f);
  engine::Time::timeScale = 1;
  while (_camera && _camera->lensOrthoSize < 5) {
    _camera->lensOrthoSize += 5 * engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  HealthCheck();
  if (isAlive)
    Invoke("OpenCollider", _injuredTime);
  else
    BattleServices::PlayerDead();
}

engine::Routine PlayerManager::PlayerInjuredFlash() {
  for (;;) {
    engine::SpriteRenderer* r = Renderer();
    if (_injuredTiming >= _injuredTime) {
      if (r) r->color = engine::Color::White();
      _injuredTiming = 0;
      co_return;
    }
    _injuredTiming += engine::Time::deltaTime;
    float alpha = std::fmod(_injuredTiming, 0.3f) > 0.1f ? 0.3f : 1.f;
    if (r) r->color = {1, 1, 1, alpha};
    co_await engine::NextFrame();
  }
}

void PlayerManager::HealthCheck() {
  if (roleModel && roleModel->Health < 0.1f) {
    engine::Debug::Log("玩家死亡");
    isAlive = false;
  }
}

void PlayerManager::OpenCollider() {
  engine::Debug::Log("到3秒时间了，打开了碰撞器");
  if (auto* c = Collider()) c->SetEnabled(true);
  _isInjured = false;
}

void PlayerManager::Restart() {
  if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetEnabled(true);
  if (roleModel) roleModel->HealthChange(2);
  _isInjured = true;
  isAlive = true;
  if (auto* c = Collider()) c->SetEnabled(false);
  Invoke("OpenCollider", _injuredTime);
  BattleServices::Toast(Local("Toast_Repaired", "修复成功！"));
}

static ChainBall* BallOf(engine::GameObject& set) {
  engine::Transform* t = set.transform.Find("Ball");
  return t ? t->gameObject().GetComponent<ChainBall>() : nullptr;
}

std::vector<ChainBall*> PlayerManager::Balls() const {
  std::vector<ChainBall*> out;
  for (const auto& set : _chainBallList)
    if (engine::GameObject* s = set.get())
      if (ChainBall* b = BallOf(*s)) out.push_back(b);
  return out;
}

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
    if (!atts.empty()) atts[0]->SetTarget(&transform());
    rope->ResetParticles();
  }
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
    if (!e.second) continue;
    engine::Debug::Log(e.first);
    CardEffects::ApplyToBall(e.first, *second);
  }
}

void PlayerManager::CheckEquip(engine::GameObject& obj) {
  std::string id = engine::PlayerPrefs::GetString(PrefKeys::UseEquipId, "");
  const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(id);
  if (!row || row->Type != "damage") return;
  if (ChainBall* b = BallOf(obj)) b->EquipDamageUp();
}

}  // namespace game
