// SPDX-License-Identifier: MIT
#include "game/player/ChainBall.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeCursor.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/player/Angles.h"
#include "game/player/HitFeedback.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"

namespace game {

// Within this distance of the player a recalled ball snaps back onto its chain.
static constexpr float kReattachDistance = 3;

// Holds the ball's state on and off the chain and decides what a hit does. _isAttack is the
// switch: FireControl sets it on a throw and frees one rope attachment, and the BallReturn
// coroutine clears it once the ball is back near the player. The card methods change the model,
// set flags or start an effect loop, and record their id in cardStateDic. Awake resets the model
// and that map, so cards have to be applied after it.
void ChainBall::Awake() {
  SkinSet();
  model = ChainModel{};
  model.Damage = engine::PlayerPrefs::GetFloat(PrefKeys::PlayerDamage, 1.f);
  engine::Debug::Log(fmt::format("球伤害{}", model.Damage));
  model.Num = 1;
  model.BallSize = 1;
  cardStateDic.clear();
}

void ChainBall::SkinSet() {
  std::string id;
  for (const auto& e : SkinDataContainer::Instance().DataSavesDic) {
    // With several type 1 skins in use, the last one in the container's order wins.
    if (e.second.Type == 1 && e.second.IsUse) id = e.first;
  }
  if (id.empty()) return;  // the template's own look stays
  if (auto sprite = engine::Resources::Load<engine::Sprite>("Art/Player/" + id)) {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
  }
  std::string effect = "Prefabs/BallEffect/" + id;
  if (engine::Prefabs::Has(effect)) engine::Instantiate(engine::Prefabs::Get(effect), &transform());
}

engine::Rigidbody2D* ChainBall::Body() const {
  return GetComponent<engine::Rigidbody2D>();
}

void ChainBall::SetFarAttachment(bool on) {
  engine::Rope* r = rope.get();
  if (!r) return;
  int i = 0;
  r->gameObject().ForEachComponent<engine::RopeAttachment>([&](engine::RopeAttachment& a) {
    // Only the second attachment in iteration order is switched; the first stays as it is.
    if (i++ == 1) a.SetEnabled(on);
  });
}

void ChainBall::FireControl() {
  // _isAttack stays true on the way back, so contacts during a recall still count as those of a
  // thrown ball.
  if (_isAttack) {
    if (auto* b = Body()) b->gravityScale = 0;
    StartCoroutine(BallReturn());
    return;
  }
  SetFarAttachment(false);
  _isAttack = true;
  BattleServices::PlayEffect(throwClip);
  // The velocity stays: the ball flies on with the speed of its swing.
  if (auto* b = Body()) b->gravityScale = 1;
  // The bonus goes on once per throw, and _isCardFireDamageUp remembers it, so BallReturn takes
  // off only what was added. With damage 1 and a bonus of 0.5, a throw hits for 1.5 and the ball
  // is at 1 again once back on its chain. A card taken in mid-flight counts from the next throw.
  if (isHaveCardChainBallDamageUp && !_isCardFireDamageUp) {
    engine::Debug::Log("进来了");
    model.Damage += _addDamage;
    _isCardFireDamageUp = true;
  }
}

void ChainBall::ReturnBall() {
  if (!_isAttack) return;
  engine::Debug::Log("收回球");
  if (auto* b = Body()) b->gravityScale = 0;
  StartCoroutine(BallReturn());
}

engine::Routine ChainBall::BallReturn() {
  engine::Ref<engine::GameObject> player = engine::GameObject::Find("Player");
  if (auto* b = Body()) b->SetVelocity({0, 0});
  for (;;) {
    // With no player the target is the ball's own position, so the distance is 0 and the ball
    // reattaches at once.
    engine::Vector2 target = player ? player->transform.position() : transform().position();
    engine::Vector2 me = transform().position();
    // At 0.02 s a frame the share is 5 * 0.02 = 0.1: 10 units from a standing player become 9,
    // then 8.1, and after twelve steps, at about 2.8, the chase ends.
    if (engine::Vector2::Distance(me, target) > kReattachDistance) {
      // Closes a fixed share of the remaining distance each frame: quick from afar, gentle near.
      engine::Vector2 next =
          engine::Vector2::Lerp(me, target, engine::Mathf::Clamp01(5 * engine::Time::deltaTime));
      if (auto* b = Body()) {
        b->SetPosition(next);
        b->SetVelocity({0, 0});
      } else {
        transform().SetPosition(next);
      }
      co_await engine::NextFrame();
      continue;
    }
    SetFarAttachment(true);
    _isAttack = false;
    if (_isCardFireDamageUp && isHaveCardChainBallDamageUp) {
      model.Damage -= _addDamage;
      _isCardFireDamageUp = false;
    }
    co_await engine::NextFrame();
    co_return;
  }
}

void ChainBall::AddCardState(const std::string& id) {
  cardStateDic.Set(id, true);
  engine::Debug::Log("存状态了");
}

void ChainBall::ChainBallDamageUp() {
  model.Damage += 0.3f;
  AddCardState("DamageAdd");
}

void ChainBall::EquipDamageUp() {
  model.Damage += 0.3f;
  engine::Debug::Log("加了装备球");
}

void ChainBall::ChainAdd() {
  // Without a cursor or rope the length stays as it is, but the card is still recorded.
  if (cursor && rope) cursor->ChangeLength(rope->restLength + 0.6f);
  AddCardState("ChainAdd");
}

void ChainBall::ChangeBallSize() {
  model.BallSize *= 1.6f;
  // Assigned, not multiplied: BallSize already holds the product, 1.6 after one card and 2.56
  // after two.
  transform().localScale = {model.BallSize, model.BallSize};
  AddCardState("BallBigger");
}

void ChainBall::FirePath() {
  StartCoroutine(IeFirePath());
  AddCardState("FirePath");
}

engine::Routine ChainBall::IeFirePath() {
  for (;;) {
    // Placed under the ball's parent, not under the ball, so the effect does not follow the ball's
    // own movement.
    if (firePathEffect) engine::Instantiate(firePathEffect, transform().position(), transform().parent());
    co_await engine::WaitForSeconds(2);
  }
}

void ChainBall::CardFireBallDamageUp() {
  isHaveCardChainBallDamageUp = true;
  _addDamage = 0.5f;
  AddCardState("FireBallDamageUp");
}

void ChainBall::BallRebound() {
  isRebound = true;
  AddCardState("BallRebound");
}

void ChainBall::BombBall() {
  isBombBall = true;
  AddCardState("BombBall");
}

void ChainBall::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Enemy")) {
    if (isBombBall && _isAttack && ballBomb) {
      // Two levels up, outside the chain-ball set, so the explosion does not move with the set;
      // with no parent it gets none.
      engine::Transform* setParent = transform().parent() ? transform().parent()->parent() : nullptr;
      engine::Instantiate(ballBomb, transform().position(), setParent);
    }
    engine::Vector2 otherPos = other.transform().position();
    bool killed = false, endsLayer = false;
    if (auto* enemy = other.gameObject().GetComponentInParent<EnemyManager>()) {
      // Health is read before and after the hit, so only the hit that crosses 0.1 is a kill: 0.8
      // brought down to 0.05 counts, while a further hit on an enemy already at 0.05 does not.
      bool alive = enemy->enemyModel && enemy->enemyModel->Health >= 0.1f;
      enemy->TakeDamage(model.Damage);
      killed = alive && enemy->enemyModel && enemy->enemyModel->Health < 0.1f;
      endsLayer = killed && BattleServices::LastEnemyOfLayer();
    }
    BattleServices::PlayEffect(attackClip);
    float angle = UnsignedAngle(transform().position() - otherPos, transform().right());
    if (attackEffect) {
      engine::GameObject& fx = engine::Instantiate(attackEffect, other.transform().parent());
      fx.transform.localRotation += angle;
      fx.transform.SetPosition(otherPos);
      float burst = HitFeedback::BurstScale(model.Damage, killed);
      fx.transform.localScale = fx.transform.localScale * burst;
    }
    HitFeedback::Landed(otherPos, model.Damage, killed, endsLayer);
  }
  if (other.CompareTag("MagicMissle")) {
    engine::Debug::Log("碰到了");
    if (auto* m = other.gameObject().GetComponent<EnemyMissileBase>()) {
      if (isRebound)
        m->Rebound();
      else
        m->Damage();
    }
  }
}

}  // namespace game
