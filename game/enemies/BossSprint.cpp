// SPDX-License-Identifier: MIT
#include "game/enemies/BossSprint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/enemies/BossCommon.h"

namespace game {

// Drives a boss that warns with an arrow and then dashes in a straight line. Start shows the
// health bar and applies the weak-card damage; Attack starts Sprint, which runs the whole attack
// up to ExitAttack and the clean-up after it. Sprint alters the warning objects and the collider
// as it goes and resets them itself, so a change to one side needs its counterpart on the other.
void BossSprint::Start() {
  EnemyHaveReady::Start();
  Boss::ShowBar(*this);
  if (Boss::IsWeak()) {
    Boss::TakeQuarter(*this);
    engine::Debug::Log("减少血量");
  }
}

void BossSprint::Attack() {
  AttackStart();
  StartCoroutine(Sprint());
}

engine::Routine BossSprint::Sprint() {
  engine::GameObject* warn = warningObj.get();
  engine::GameObject* img = warningImg.get();
  // Dir as an angle in degrees: (0, 1) gives 90. The value is kept so that exactly the same turn
  // is taken back after the warning, even if Dir has changed by then.
  float angle = std::atan2(Dir.y, Dir.x) * engine::Mathf::Rad2Deg;
  if (warn) {
    warn->SetActive(true);
    warn->transform.localRotation += angle;
  }
  // Fixes the heading as the arrow appears; the target is computed from it, so the player can step
  // out of the line during the warning.
  _dirReady = Dir;
  float scale = 0;
  while (scale < kArrowLength) {
    scale += kArrowGrowth * engine::Time::deltaTime;
    if (img) {
      if (auto* r = img->GetComponent<engine::SpriteRenderer>()) SetDrawSize(*r, {scale, 1});
      // The arrow takes about 0.875 s to reach 3.5 and drifts 1.75 in that time, half its length.
      // For a sprite centred on its pivot, this keeps the tail in place while the tip moves out.
      img->transform.localPosition.x += kArrowDrift * engine::Time::deltaTime;
    }
    co_await engine::NextFrame();
  }
  if (warn) warn->transform.localRotation -= angle;
  if (img) {
    if (auto* r = img->GetComponent<engine::SpriteRenderer>()) SetDrawSize(*r, {1, 1});
    img->transform.localPosition = {0, 0};
  }
  if (warn) warn->SetActive(false);
  ShowSprite(attackSprite);
  engine::Ref<engine::GameObject> effect;
  if (enemyMove) {
    effect = &engine::Instantiate(enemyMove, &transform());
    effect->transform.localScale = {2, 2};
  }
  _dir = Dir;
  MirrorEffect(effect.get(), _dir.x > 0);
  SetBox({5, 2}, {-1, -0.5f});
  // From Position (2, 0) with _dirReady (-1, 0) the target is (-8, 0).
  targetPos = Position + _dirReady * kDistance;
  const engine::Bounds bounds = ArenaBounds();
  while (SprintStep(bounds, targetPos, sprintSpeed, _dir)) co_await engine::NextFrame();
  ExitAttack();
  if (effect) engine::Destroy(*effect);
  SetBox({2.5f, 2.5f}, {0, -0.5f});
}

}  // namespace game
