// SPDX-License-Identifier: MIT
#include "game/battle/BossRushRun.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle/RunStats.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/ModeRecords.h"

namespace game {

using engine::Debug;

// Fights a fixed queue of boss groups one at a time. Start fills the queue, StartLevel shows a
// warning and schedules SpawnBoss, and LevelEnded either asks the state manager for the next level
// or closes the run. _beaten is both the count of fallen bosses and the index of the next one, so
// it moves only in LevelEnded. The clock in Update runs while _timing is set, which includes the
// pauses between bosses. Start has to run before StartLevel, which refuses an empty queue.
std::vector<std::string> BossRushRun::BossGroups() {
  std::vector<std::pair<int, std::string>> boss;  // (layer, group)
  // Layer and level are packed into one sort key: layer 2, level 5 gives 2005 and follows layer 1,
  // level 10 at 1010. This holds while levels stay below 1000.
  for (const auto& e : GameLvDataManager::Instance().GameLvDataDic)
    if (e.second.Difficult == 1 && e.second.Type == 3 && !e.second.MonsterGroup.empty())
      boss.emplace_back(e.second.Layer * 1000 + e.second.Lv, e.second.MonsterGroup);
  std::stable_sort(boss.begin(), boss.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> groups;
  for (auto& b : boss) groups.push_back(std::move(b.second));
  return groups;
}

void BossRushRun::Start() {
  _difficulty = RunModeChoice::Instance().difficulty;
  _groups = BossGroups();
  // Only a longer list is cut; resizing a shorter one would pad it with empty group names.
  if (_groups.size() > static_cast<size_t>(kBosses)) _groups.resize(kBosses);
  // The difficulty's health rate, as its own levels have it.
  GameStateManager& gsm = GameStateManager::Instance();
  gsm.diffRate = _difficulty >= 2 ? 2.f : 1.f;
  gsm.lvChangeEvent.Invoke();
}

void BossRushRun::Update() {
  if (!_timing) return;
  _seconds += engine::Time::deltaTime;
  // The HUD's caption carries the clock; it is redrawn when the whole second changes.
  int second = static_cast<int>(_seconds);
  // _shownSecond starts at -1, so the first timed frame redraws the caption even at second 0.
  if (second != _shownSecond && GameStateManager::HasInstance()) {
    _shownSecond = second;
    GameStateManager::Instance().lvChangeEvent.Invoke();
  }
}

void BossRushRun::StartLevel() {
  // This check also guards the index SpawnBoss uses later, since _beaten does not change during
  // the warning.
  if (_groups.empty() || _beaten >= static_cast<int>(_groups.size())) {
    Debug::LogError("Boss rush: the level table names no boss levels; nothing to fight");
    return;
  }
  _timing = true;
  GameStateManager& gsm = GameStateManager::Instance();
  BattleServices::LoadPop("WarningPop");
  BattleServices::PlayEffect(gsm._warningClip);
  engine::Timers::After(*this, kWarning, [this] { SpawnBoss(); });
}

void BossRushRun::SpawnBoss() {
  if (auto* spawner = engine::FirstActive<MonsterCreateManager>())
    spawner->CreateEnemy(_groups[static_cast<size_t>(_beaten)]);
  else
    Debug::LogError("没有找到MonsterCreateManager");
}

void BossRushRun::LevelEnded() {
  // Counted before the comparison: with three groups, the values 1 and 2 go on to another boss and
  // 3 falls through to the end.
  ++_beaten;
  GameStateManager& gsm = GameStateManager::Instance();
  if (_beaten < static_cast<int>(_groups.size())) {
    gsm.nextLvEvent.Invoke();
    gsm.lvChangeEvent.Invoke();
    gsm.CheckTypeAfter(kNext);
    return;
  }
  // The last boss is down: the clock stops here, and the battle is over.
  _timing = false;
  _cleared = true;
  gsm.lvChangeEvent.Invoke();
  if (GameManager::HasInstance()) {
    GameManager& gm = GameManager::Instance();
    // Leaving here keeps the result window from stacking on the one the stopped battle already
    // has; _cleared stays set.
    if (gm.state == GameManager::kStopped) return;  // a death is already being handled
    gm.state = GameManager::kStopped;
  }
  engine::Timers::After(*this, kResult, [] { BattleServices::LoadPop("ModeResultPop"); });
}

std::string BossRushRun::Caption() const {
  const int total = _groups.empty() ? kBosses : static_cast<int>(_groups.size());
  // After the last boss _beaten + 1 would be 4 of 3, so it is held at the total.
  const int boss = std::min(_beaten + 1, total);
  // 125.7 seconds become 125 and read as 2:05.
  const long s = static_cast<long>(std::floor(_seconds));
  return LocalFormat("Mode_RushCaption", "首领 {0}/{1}  {2}:{3:02}", boss, total, s / 60, s % 60);
}

void BossRushRun::Settle(Outcome& outcome) {
  outcome.waves = _beaten;
  outcome.seconds = _seconds;
  if (RunStats* stats = engine::FirstActive<RunStats>()) outcome.kills = stats->kills;
  // The time is offered only for a cleared run; otherwise an early defeat could pass for the
  // fastest time.
  outcome.newBest = outcome.cleared && ModeRecords::Instance().OfferBossRush(_difficulty, _seconds);
}

}  // namespace game
