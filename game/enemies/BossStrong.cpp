// SPDX-License-Identifier: MIT
#include "game/enemies/BossStrong.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/enemies/BossCommon.h"
#include "game/enemies/BossStrongGun.h"

namespace game {

// Runs a boss that slides in, stays put and fires lanes of bullets while two guns shield it. Start
// launches Entry, creates the guns as children and puts all three on the health bar; Attack starts
// Lanes, which marks the lanes, grows the warnings and then creates bullets at the stored
// positions. _bulletPos and _warningObjList belong to the attack in progress: CreateWarnings fills
// them and ClearWarnings empties them. _gunNum holds back the base contact handling until it
// reaches zero.
BossStrong::BossStrong() {
  attackCdTime = 2;
  disTrigger = 5;
}

void BossStrong::Start() {
  speed = 0;  // it never chases
  EnemyHaveReady::Start();
  StartCoroutine(Entry());
  // Set after the base Start, so these values replace the constructor's 2 and 5.
  attackCdTime = 3;
  disTrigger = 20;
  _warningObjList.clear();
  _bulletPos.clear();
  BossStrongGun* guns[2] = {nullptr, nullptr};
  const engine::Vector2 at[2] = {{0, 2}, {0, -2}};
  for (int i = 0; i < 2 && bossStrongGun; ++i) {
    engine::GameObject& g = engine::Instantiate(bossStrongGun, &transform());
    g.transform.localPosition = at[i];
    guns[i] = g.GetComponent<BossStrongGun>();
  }
  if (guns[0] && guns[0]->enemyModel)
    engine::Debug::Log(fmt::format("{} {}", guns[0]->gameObject().name, guns[0]->enemyModel->Health));
  // This overload takes references, so it is called only when both guns exist.
  if (guns[0] && guns[1]) Boss::ShowBar(*this, *guns[0], *guns[1]);
  if (Boss::IsWeak()) {
    Boss::TakeQuarter(*this);
    for (BossStrongGun* g : guns)
      if (g) Boss::TakeQuarter(*g);
    engine::Debug::Log("减少血量");
  }
}

engine::Routine BossStrong::Entry() {
  // Moves one unit per second, so a start at x = 12 takes about 4 s. The last step may end
  // slightly left of kStopX.
  while (transform().position().x > kStopX) {
    transform().Translate({-engine::Time::deltaTime, 0});
    co_await engine::NextFrame();
  }
}

void BossStrong::BeatBack() {
  engine::Debug::Log("不击退");
}

void BossStrong::Attack() {
  AttackStart();
  StartCoroutine(Lanes());
}

// Set 1 gives 6.3, 0.8 and -4.7; any other value gives 3.6, -1.9 and -7.4. At a lane height of
// 2.8, the lanes of one set fill the gaps between those of the other.
std::vector<float> BossStrong::LaneYs(int set) {
  float base = set == 1 ? 6.3f : 3.6f;
  return {base, base - 5.5f, base - 11.f};
}

void BossStrong::CreateWarnings() {
  for (float y : LaneYs(type)) {
    engine::Vector2 p{kLaneX, y};
    if (warningObj) _warningObjList.emplace_back(&engine::Instantiate(warningObj, p, transform().parent()));
    // Stored even without a warning prefab, since the bullets are created from this list.
    _bulletPos.push_back(p);
  }
  // Flipped as soon as the lanes are marked; the running attack relies on _bulletPos from here on.
  type = type == 1 ? 2 : 1;
}

// Also runs with empty lists, when the boss is destroyed between attacks. Each Ref is tested
// because its warning may already be gone.
void BossStrong::ClearWarnings() {
  for (auto& w : _warningObjList)
    if (w) engine::Destroy(*w);
  _warningObjList.clear();
  _bulletPos.clear();
}

engine::Routine BossStrong::Lanes() {
  CreateWarnings();
  BattleServices::PlayEffect(warningClip);
  float scale = 0;
  while (scale < kFullWidth) {
    scale += engine::Time::deltaTime * kGrowth;
    _laneWidth = scale;
    for (auto& w : _warningObjList) {
      engine::GameObject* g = w.get();
      if (!g) continue;
      if (auto* r = g->GetComponentInChildren<engine::SpriteRenderer>())
        SetDrawSize(*r, {scale, kLaneHeight});
      // Growth to 30.5 at 12 per second takes about 2.5 s, and the drift of 6 per second is half
      // the growth. For a centred sprite, the right edge therefore stays put while the left edge
      // sweeps across.
      g->transform.localPosition.x -= kDrift * engine::Time::deltaTime;
    }
    co_await engine::NextFrame();
  }
  // Has to come before ClearWarnings, which empties _bulletPos.
  for (engine::Vector2 p : _bulletPos)
    if (bulletObj) engine::Instantiate(bulletObj, p, transform().parent());
  ClearWarnings();
  ExitAttack();
}

void BossStrong::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_gunNum != 0) {
    engine::Debug::Log("无法攻击");
    return;
  }
  // The tag is set before the base handler, so that handler already runs on an object tagged as an
  // enemy. Later contacts set the same tag again.
  gameObject().tag = "Enemy";
  EnemyHaveReady::OnTriggerEnter2D(other);
}

// The warnings live beside the boss, under its parent; a boss that dies mid-warning takes them
// along, since its routine that would have ended them stops with it.
void BossStrong::OnDestroy() {
  ClearWarnings();
  EnemyHaveReady::OnDestroy();
}

}  // namespace game
