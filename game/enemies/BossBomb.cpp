// SPDX-License-Identifier: MIT
#include "game/enemies/BossBomb.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/enemies/BossCommon.h"

namespace game {

// Runs a boss whose attack drops warning circles and then holds for kHold seconds. Start prepares
// the base enemy, shows the health bar and applies the weak-card damage; Attack starts Bombs,
// which places the circles, waits and ends in ExitAttack. The circles need nothing more from the
// boss once they are placed.
BossBomb::BossBomb() {
  attackCdTime = 2;
  disTrigger = 5;
}

void BossBomb::Start() {
  EnemyHaveReady::Start();
  // Set after the base Start, so these values replace the constructor's 2 and 5.
  attackCdTime = 1.2f;
  disTrigger = 8;
  Boss::ShowBar(*this);
  if (Boss::IsWeak()) {
    Boss::TakeQuarter(*this);
    engine::Debug::Log("减少血量");
  }
}

void BossBomb::Attack() {
  AttackStart();
  StartCoroutine(Bombs());
}

engine::Routine BossBomb::Bombs() {
  PlaceWarnings();
  float scale = 0;
  for (;;) {
    if (scale >= 1) {
      engine::Debug::Log("出来了");
      ExitAttack();
      co_return;
    }
    // Counts from 0 to 1 over kHold: at 60 frames per second each frame adds 1/90, so the hold
    // lasts about 90 frames.
    scale += engine::Time::deltaTime / kHold;
    co_await engine::NextFrame();
  }
}

// The circles live under the boss's parent and explode on their own, also if the boss dies first.
void BossBomb::PlaceWarnings() {
  if (!warningCircle) return;
  for (int i = 0; i <= kRandomSpots; ++i) {
    engine::Vector2 p = transform().position();
    // The extra last pass, i == kRandomSpots, keeps the boss's own position.
    if (i < kRandomSpots)
      p = {static_cast<float>(engine::Random::Range(-11, 12)),
           static_cast<float>(engine::Random::Range(-7, 7))};
    engine::Instantiate(warningCircle, p, transform().parent());
  }
}

}  // namespace game
