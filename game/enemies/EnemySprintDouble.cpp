// SPDX-License-Identifier: MIT
#include "game/enemies/EnemySprintDouble.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"

namespace game {

// Runs a two-stage dash as a coroutine: Attack starts it and returns, and Sprints then moves the
// enemy a step per frame towards a fixed target. Both stages share targetPos, while each keeps its
// own direction and trail object. The routine ends once isAttack is cleared or the enemy leaves
// the arena bounds.
void EnemySprintDouble::Attack() {
  AttackStart();
  StartCoroutine(Sprints());
}

engine::Ref<engine::GameObject> EnemySprintDouble::Trail(engine::Vector2 dir) {
  // An empty Ref stands for "no trail", which is why each Destroy call tests its Ref first.
  if (!enemyMove) return {};
  engine::GameObject& fx = engine::Instantiate(enemyMove, &transform());
  MirrorEffect(&fx, dir.x > 0);
  return &fx;
}

void EnemySprintDouble::EndEffects() {
  if (_effect1) engine::Destroy(*_effect1);
  if (_effect2) engine::Destroy(*_effect2);
}

engine::Routine EnemySprintDouble::Sprints() {
  co_await engine::WaitForSeconds(kWindUp);
  ShowSprite(attackSprite);
  targetPos = Position + Dir * disTrigger;
  // Stored apart from Dir so that the facing stays fixed for the whole first sprint even if Dir
  // changes meanwhile.
  _dir1 = Dir;
  _effect1 = Trail(_dir1);
  const engine::Bounds bounds = ArenaBounds();
  bool second = false, skipCheck = false;
  for (;;) {
    if (!skipCheck && (!isAttack || !bounds.Contains(transform().position()))) {
      engine::Debug::Log("出界了");
      EndEffects();
      ExitAttack();
      co_return;
    }
    skipCheck = false;
    if (!second) {
      if (engine::Vector2::Distance(transform().position(), targetPos) < 0.2f) {
        if (_effect1) engine::Destroy(*_effect1);
        engine::Debug::Log("第一次冲刺结束了，进入第二次冲刺");
        co_await engine::WaitForSeconds(kPause);
        // The second sprint aims at the player as it stands after the pause.
        targetPos = Position + Dir * disTrigger;
        _dir2 = Dir;
        _effect2 = Trail(_dir2);
        SetBox({2.5f, 1});
        // The next pass follows without a frame wait and leaves out the stop test once, so the
        // second sprint begins before isAttack and the bounds are tested again.
        second = skipCheck = true;
        continue;
      }
      FaceAlong(_dir1);
      StepToward(targetPos, sprintSpeed);
      co_await engine::NextFrame();
      continue;
    }
    if (engine::Vector2::Distance(transform().position(), targetPos) < 0.2f) {
      ExitAttack();
      if (_effect2) engine::Destroy(*_effect2);
      SetBox({1, 1});
    } else {
      FaceAlong(_dir2);
      StepToward(targetPos, sprintSpeed);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
