// SPDX-License-Identifier: MIT
#include "game/battle/EndlessRun.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/BossRushRun.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle/RunStats.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::Debug;
using engine::Vector2;

namespace {

// The monster groups of the normal and hard fights (type 1 levels), in the order a player meets
// them: by difficulty, layer and level.
std::vector<std::string> FightGroupsInOrder() {
  // The rows point into the shared table rather than copying it; they are used only within this
  // call.
  std::vector<const GameLvDataModel*> rows;
  for (const auto& e : GameLvDataManager::Instance().GameLvDataDic)
    if (e.second.Difficult >= 1 && e.second.Type == 1 && !e.second.MonsterGroup.empty())
      rows.push_back(&e.second);
  // Fields are compared in turn, so difficulty 1, layer 3 comes before difficulty 2, layer 1. Rows
  // equal in all three keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
    return std::tie(a->Difficult, a->Layer, a->Lv) < std::tie(b->Difficult, b->Layer, b->Lv);
  });
  std::vector<std::string> groups;
  // Only a group's first appearance is kept. The linear search preserves the order, which a set
  // would lose.
  for (auto* r : rows)
    if (std::find(groups.begin(), groups.end(), r->MonsterGroup) == groups.end())
      groups.push_back(r->MonsterGroup);
  return groups;
}

std::set<std::string> FightGroups() {
  std::vector<std::string> v = FightGroupsInOrder();
  return {v.begin(), v.end()};
}

}  // namespace

std::vector<std::string> EndlessRun::RegularKinds() {
  const auto& table = MonsterDataManager::Instance().MonsterDataDic;
  const auto& members = MonsterGroupDataManager::Instance().MonsterGroupDataDic;
  std::vector<std::string> ids;
  // Groups form the outer loop so that the result follows the order of the fights and not that of
  // the member table. PlanWave opens kinds from the front of this list, so the order decides which
  // enemies early waves can hold.
  for (const std::string& group : FightGroupsInOrder())
    for (const auto& e : members) {
      if (e.second.MonsterGroup != group) continue;
      const MonsterDataModel* row = table.Find(e.second.MonsterId);
      // rfind from position 0 tests only the start of the name, so "Boss" further in does not
      // exclude a row.
      if (!row || row->Prefab.empty() || row->Prefab.rfind("Boss", 0) == 0) continue;
      if (std::find(ids.begin(), ids.end(), row->Id) == ids.end()) ids.push_back(row->Id);
    }
  return ids;
}

std::vector<Vector2> EndlessRun::SpawnPoints() {
  const std::set<std::string> groups = FightGroups();
  std::vector<Vector2> points;
  for (const auto& e : MonsterGroupDataManager::Instance().MonsterGroupDataDic) {
    if (!groups.count(e.second.MonsterGroup)) continue;
    Vector2 p{static_cast<float>(e.second.MonsterPosX), static_cast<float>(e.second.MonsterPosY)};
    if (std::none_of(points.begin(), points.end(), [&](Vector2 q) { return q.x == p.x && q.y == p.y; }))
      points.push_back(p);
  }
  return points;
}

// splitmix64: the run's own draws, so a seed gives the same waves whatever else draws meanwhile.
uint64_t EndlessRun::Next() {
  // The state only steps by a constant and wraps around; the mixing below works on a copy and
  // never feeds back into it.
  uint64_t z = (_rng += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int EndlessRun::Below(int n) {
  // An empty range returns 0 without using up a draw. That is no valid index into an empty list,
  // so callers check for emptiness first.
  return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n));
}

std::vector<EndlessRun::Spawn> EndlessRun::PlanWave(int wave) {
  const std::vector<std::string> kinds = RegularKinds();
  std::vector<Vector2> points = SpawnPoints();
  std::vector<Spawn> plan;
  // Without kinds or points there is nothing to index, and refilling the points in the loop would
  // not help. SpawnWave handles the empty plan.
  if (kinds.empty() || points.empty()) return plan;
  // Wave 1 draws from the first 2 kinds and wave 7 from the first 5, or from all of them if the
  // table has fewer.
  const int open = std::min(static_cast<int>(kinds.size()), KindsOpen(wave));
  const int size = Size(wave);
  for (int i = 0; i < size; ++i) {
    // Every enemy its own point while there are points left, so none lands on another.
    if (points.empty()) points = SpawnPoints();
    // The point is drawn before the kind. Swapping the two draws would give different waves for
    // the same seed.
    const size_t at = static_cast<size_t>(Below(static_cast<int>(points.size())));
    plan.push_back({kinds[static_cast<size_t>(Below(open))], points[at]});
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return plan;
}

void EndlessRun::Start() {
  // A seed set beforehand through Seed is kept; only zero asks for a random one.
  if (_rng == 0) _rng = static_cast<uint64_t>(engine::Random::Range(1, 1 << 30));
  if (GameStateManager::HasInstance()) GameStateManager::Instance().lvChangeEvent.Invoke();
}

void EndlessRun::StartLevel() {
  GameStateManager& gsm = GameStateManager::Instance();
  // A card choice takes a level of its own but leaves _wave alone, so the wave numbers have no
  // gaps.
  if (_card) {
    gsm.ChooseCard();
    return;
  }
  ++_wave;
  gsm.lvChangeEvent.Invoke();
  // Set before either kind of spawn below. Wave 1 has rate 1 and wave 11 has 1 + 0.12 * 10 = 2.2.
  gsm.diffRate = HealthRate(_wave);
  if (IsBossWave(_wave)) {
    BattleServices::LoadPop("WarningPop");
    BattleServices::PlayEffect(gsm._warningClip);
    engine::Timers::After(*this, kWarning, [this] { SpawnBoss(); });
  } else {
    SpawnWave();
  }
}

void EndlessRun::SpawnWave() {
  auto* spawner = engine::FirstActive<MonsterCreateManager>();
  if (!spawner) {
    Debug::LogError("没有找到MonsterCreateManager");
    return;
  }
  std::vector<Spawn> plan = PlanWave(_wave);
  if (plan.empty()) {
    Debug::LogError("Endless arena: the tables give no regular monsters to spawn; the wave ends");
    // With no enemy spawned there is no death to finish the level, so a timer ends it; otherwise
    // the run would stand still.
    engine::Timers::After(*this, MonsterCreateManager::kEndWait, [] {
      if (GameStateManager::HasInstance()) GameStateManager::Instance().CurrentLvEnd();
    });
    return;
  }
  for (const Spawn& s : plan) spawner->CreateEnemyInsById(s.id, s.pos);
}

void EndlessRun::SpawnBoss() {
  const std::vector<std::string> bosses = BossRushRun::BossGroups();
  auto* spawner = engine::FirstActive<MonsterCreateManager>();
  if (!spawner) return;
  if (bosses.empty()) {
    SpawnWave();  // no boss in the tables: a wave of the regular kinds stands in
    return;
  }
  // Wave 10 gives index 0 and wave 20 index 1; with three bosses, wave 40 returns to index 0.
  spawner->CreateEnemy(
      bosses[static_cast<size_t>((_wave / kBossEvery - 1) % static_cast<int>(bosses.size()))]);
}

void EndlessRun::LevelEnded() {
  GameStateManager& gsm = GameStateManager::Instance();
  // Levels alternate through this flag: after wave 3 it is set, the next StartLevel offers cards,
  // and the end of that choice clears it so wave 4 follows. A finished choice adds nothing to
  // _wavesCleared.
  if (_card) {
    _card = false;
  } else {
    _wavesCleared = _wave;
    _card = CardAfter(_wave);
  }
  // _card is already settled here, so a listener that asks inCardChoice learns about the coming
  // level, not the one just ended.
  gsm.nextLvEvent.Invoke();
  gsm.lvChangeEvent.Invoke();
  gsm.CheckTypeAfter(kNext);
}

std::string EndlessRun::Caption() const {
  // Before the first level _wave is 0, and the caption shows 1 instead.
  return LocalFormat("Mode_WaveCaption", "第{0}波", std::max(1, _wave));
}

void EndlessRun::Settle(Outcome& outcome) {
  outcome.waves = _wavesCleared;
  if (RunStats* stats = engine::FirstActive<RunStats>()) {
    outcome.seconds = stats->seconds;
    outcome.kills = stats->kills;
  }
  const float rate = engine::PlayerPrefs::GetFloat(PrefKeys::CoinRate);
  // Fractions are dropped and a negative result becomes 0: 7 waves at rate 1.5 pay 63 coins.
  outcome.coins =
      std::max(0, ClampPayout(std::trunc(rate * static_cast<float>(kCoinsPerWave * _wavesCleared))));
  if (outcome.coins > 0) {
    GameBaseModel& model = GameBaseModel::Instance();
    model.SetCion(SaturatingAdd(model.Cion(), outcome.coins));
  }
  // The result is offered even when no wave was cleared; the record decides whether it is a best.
  outcome.newBest = ModeRecords::Instance().OfferEndless({outcome.waves, outcome.seconds, outcome.kills});
}

}  // namespace game
