// SPDX-License-Identifier: MIT
#include "game/battle/MonsterCreateManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MissileManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"

namespace game {

using engine::Debug;
using engine::GameObject;
using engine::Vector2;

void MonsterCreateManager::CreateEnemy(const std::string& monsterGroup) {
  const auto rows = GetAllEnemyData(monsterGroup);
  if (rows.empty()) {
    // Nothing would ever lower the count: end the level instead of leaving the player in an empty arena.
    Debug::LogError("Monster group \"" + monsterGroup +
                    "\" has no rows: the level has nothing to spawn and ends");
    LevelEndAfter(kEndWait);
    return;
  }
  // Every row starts in this frame, so the whole group comes in together.
  for (const auto& e : rows) {
    std::shared_ptr<EnemyModel> model = SetEnemyModel(GetEnemyModel(e.second.MonsterId));
    model->CreatePos = GetEnemyPos(e.second);
    StartCoroutine(CreateEnemyObj(model));
  }
}

void MonsterCreateManager::CreateEnemyInsById(const std::string& id, Vector2 pos) {
  std::shared_ptr<EnemyModel> model = SetEnemyModel(GetEnemyModel(id));
  model->CreatePos = pos;
  StartCoroutine(CreateEnemyObj(model));
}

void MonsterCreateManager::LevelEndAfter(float seconds) {
  engine::Timers::After(*this, seconds, [] {
    if (GameStateManager::HasInstance()) GameStateManager::Instance().CurrentLvEnd();
  });
}

// The level-end check: a timer of the spawner rather than a routine, so a count that reaches zero
// while the scene is being torn down leaves nothing running behind it.
void MonsterCreateManager::ChangeMonsterNum(int num) {
  monsterNum += num;
  if (monsterNum != 0) return;
  // Read once: missiles fired during the wait do not stretch it.
  auto* missiles = engine::FirstActive<MissileManager>();
  LevelEndAfter((missiles && missiles->missileNum != 0) ? kEndWaitMissiles : kEndWait);
}

OrderedMap<std::string, MonsterGroupDataModel> MonsterCreateManager::GetAllEnemyData(
    const std::string& monsterGroup) const {
  return MonsterGroupDataManager::Instance().GetNeedData(monsterGroup);
}

MonsterDataModel MonsterCreateManager::GetEnemyModel(const std::string& id) const {
  if (const MonsterDataModel* row = MonsterDataManager::Instance().MonsterDataDic.Find(id)) return *row;
  return MonsterDataModel{};
}

std::shared_ptr<EnemyModel> MonsterCreateManager::SetEnemyModel(const MonsterDataModel& row) const {
  auto model = std::make_shared<EnemyModel>();
  model->Id = row.Id;
  if (!row.Prefab.empty()) model->Obj = engine::Resources::Load<GameObject>("Prefabs/Role/" + row.Prefab);
  float rate = GameStateManager::HasInstance() ? GameStateManager::Instance().diffRate : 1.f;
  model->Health = static_cast<float>(rate * row.Hp);
  return model;
}

Vector2 MonsterCreateManager::GetEnemyPos(const MonsterGroupDataModel& row) const {
  return {static_cast<float>(row.MonsterPosX), static_cast<float>(row.MonsterPosY)};
}

engine::Routine MonsterCreateManager::CreateEnemyObj(std::shared_ptr<EnemyModel> enemyModel) {
  // The enemy counts from now on, before it exists, so the level cannot end in between.
  ChangeMonsterNum(1);
  engine::Transform* parent = field ? &field->transform : nullptr;
  Vector2 pos = enemyModel->CreatePos;
  if (monsterCreateEffect) engine::Instantiate(monsterCreateEffect, pos, parent);
  BattleServices::PlayEffect(createClip);
  co_await engine::WaitForSeconds(kSpawnDelay);
  if (!enemyModel->Obj) {
    // Broken data: nothing will come to be killed, so count it as killed at once, or the level
    // would wait for it for ever. Said once per monster id, however often it is asked for.
    if (_missingLogged.insert(enemyModel->Id).second) Debug::LogError("怪物没有模板: " + enemyModel->Id);
    ChangeMonsterNum(-1);
    co_return;
  }
  parent = field ? &field->transform : nullptr;
  GameObject& enemy = engine::Instantiate(enemyModel->Obj, pos, parent);
  if (auto* manager = enemy.GetComponent<EnemyManager>()) manager->enemyModel = enemyModel;
  co_await engine::NextFrame();
}

}  // namespace game
