// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/time/Routine.h"
#include "game/enemies/EnemyModel.h"
#include "game/foundation/MonsterDataModel.h"
#include "game/foundation/MonsterGroupDataModel.h"
#include "game/foundation/OrderedMap.h"

namespace engine {
class AudioClip;
}

namespace game {

// The spawner: turns a monster group into enemies inside the arena and counts the enemies that are
// alive or on their way; when the count comes back to zero the level ends. Every enemy's end
// changes the count: the battle's spawner is found through its registry
// (engine::FirstActive<MonsterCreateManager>()).
class MonsterCreateManager : public engine::Component {
 public:
  MonsterCreateManager() { engine::Registry<MonsterCreateManager>::Add(this); }
  ~MonsterCreateManager() override { engine::Registry<MonsterCreateManager>::Remove(this); }
  engine::Ref<engine::GameObject> field;  // "Field": parent of every enemy and spawn effect
  int monsterNum = 0;
  engine::Prefab monsterCreateEffect;
  std::shared_ptr<engine::AudioClip> createClip;

  void CreateEnemy(const std::string& monsterGroup);
  void Init(const std::string& monsterGroup) { CreateEnemy(monsterGroup); }
  void CreateEnemyInsById(const std::string& id, engine::Vector2 pos);
  void ChangeMonsterNum(int num);
  OrderedMap<std::string, MonsterGroupDataModel> GetAllEnemyData(const std::string& monsterGroup) const;
  MonsterDataModel GetEnemyModel(const std::string& id) const;
  std::shared_ptr<EnemyModel> SetEnemyModel(const MonsterDataModel& row) const;
  engine::Vector2 GetEnemyPos(const MonsterGroupDataModel& row) const;
  engine::Routine CreateEnemyObj(std::shared_ptr<EnemyModel> enemyModel);

  // Level-end wait: longer while enemy missiles are still flying.
  static constexpr float kEndWaitMissiles = 1.5f;
  static constexpr float kEndWait = 0.5f;
  static constexpr float kSpawnDelay = 2.f;

 private:
  void LevelEndAfter(float seconds);

  std::set<std::string> _missingLogged;  // monster ids without a template, already reported
};

}  // namespace game
