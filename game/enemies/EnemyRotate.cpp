// SPDX-License-Identifier: MIT
#include "game/enemies/EnemyRotate.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"

namespace game {

// Adds a rolling attack to the chase. Update watches the distance and the cool-down, then starts
// Roll, which shows the wind-up, works out a target and calls RollStep frame by frame. RollStep
// clears _isAttack on arrival or at the arena's edge; that flag tells Roll to finish and lets
// Update begin another attack.
const int EnemyRotate::IsAttack = engine::Animator::StringToHash("Attack");

void EnemyRotate::Start() {
  EnemyManager::Start();
  _player = engine::GameObject::Find("Player");
  if (engine::SpriteRenderer* r = Renderer()) _defaultSprite = r->sprite;
  if (engine::GameObject* p = _player.get()) FaceAlong(p->transform.position() - transform().position());
}

void EnemyRotate::Update() {
  engine::GameObject* p = _player.get();
  if (!p) return;
  engine::Vector2 me = transform().position(), them = p->transform.position();
  if (!_isAttack) FaceAlong(them - me);
  _time += engine::Time::deltaTime;
  if (engine::Vector2::Distance(me, them) < kTrigger && !_isAttack && _time > _attackCdTime) {
    // Both positions are stored before the wind-up, so a player who moves during it does not
    // change the roll's line.
    _defaultPos = me;
    _playerPos = them;
    _isAttack = true;
    StartCoroutine(Roll());
  }
}

engine::Routine EnemyRotate::Roll() {
  auto* anim = GetComponentInChildren<engine::Animator>();
  if (anim) anim->SetEnabled(false);
  ShowSprite(attackStartSprite);
  BattleServices::PlayEffect(attackStartClip);
  co_await engine::WaitForSeconds(kWindUp);
  // Looked up again because the animator may have gone during the wait.
  if ((anim = GetComponentInChildren<engine::Animator>())) {
    anim->SetEnabled(true);
    anim->SetBool(IsAttack, true);
  }
  engine::Vector2 d = _playerPos - _defaultPos;
  // If both stood on the same point, the direction is zero and the target is the stored start.
  _direction = d.Magnitude() > 1e-5f ? d.Normalized() : engine::Vector2{};
  // From (0, 0) with the player at (3, 4), the direction is (0.6, 0.8) and the target (4.8, 6.4).
  _targetPos = _defaultPos + _direction * kRoll;
  for (;;) {
    if (!_isAttack) {
      engine::Debug::Log("结束一次冲刺行为");
      co_return;
    }
    // While IsMove returns true the roll is held, not ended, and resumes later toward the same
    // target.
    if (!BattleServices::IsMove()) RollStep();
    co_await engine::NextFrame();
  }
}

void EnemyRotate::RollStep() {
  const bool arrived = StepToward(_targetPos, kRollSpeed);
  // A roll aimed past the arena's edge ends at the edge, as on arrival, where the ball can still
  // reach the roller.
  const engine::Bounds arena = ArenaBounds();
  const engine::Vector2 at = transform().position();
  const bool atEdge = !arena.Contains(at);
  if (atEdge)
    transform().SetPosition({engine::Mathf::Clamp(at.x, arena.min().x, arena.max().x),
                             engine::Mathf::Clamp(at.y, arena.min().y, arena.max().y)});
  if (!arrived && !atEdge) return;
  ShowSprite(_defaultSprite);
  if (auto* anim = GetComponentInChildren<engine::Animator>()) anim->SetBool(IsAttack, false);
  _isAttack = false;
  // Update goes on adding to _time during the roll, so zeroing it here makes the cool-down count
  // from the roll's end.
  _time = 0;
  engine::Debug::Log("距离过近，停止冲刺");
}

}  // namespace game
