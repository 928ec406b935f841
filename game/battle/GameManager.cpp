// SPDX-License-Identifier: MIT
#include "game/battle/GameManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/foundation/TimeScale.h"
#include "game/player/PlayerManager.h"
#include "game/progress/ItemDataContainer.h"

namespace game {

using engine::Debug;
using engine::GameObject;
using engine::Time;

void GameManager::Awake() {
  Register();
}

void GameManager::Start() {
  if (!IsRegistered()) return;  // a duplicate on its way out
  Debug::Log("初始化战斗manager");
  GameStateManager::Instance().GameStartState();
}

void GameManager::PlayerDead() {
  // Two injuries that end together (a contact hit and a bomb, say) both report the death; the
  // battle is already stopped behind a window then, and a second one would stack on top of it.
  if (state == 2) {
    Debug::LogWarning("死亡已在处理中，忽略重复通知");
    return;
  }
  Debug::Log("通知死亡，显示UI");
  TimeScale::Stop();
  state = 2;
  EndGamePopShow();
}

void GameManager::EndRunAsDefeat() {
  if (state == kStopped) return;
  TimeScale::Stop();
  state = kStopped;
  isUsedItem = true;
  BattleServices::LoadPop("EndPop");
}

void GameManager::EndGamePopShow() {
  const ItemDataSave* item = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
  if (item && item->Num > 0 && !isUsedItem) {
    BattleServices::LoadPop("ItemUsePop");
    isUsedItem = true;
  } else if (GameStateManager::HasInstance() && GameStateManager::Instance().mode) {
    BattleServices::LoadPop("ModeResultPop");  // a mode's run ends in its own window
  } else {
    BattleServices::LoadPop("EndPop");
  }
}

void GameManager::Restart() {
  TimeScale::GiveBack();
  FindEnemy();
  if (auto* player = engine::FindObjectOfType<PlayerManager>()) player->Restart();
}

void GameManager::FindEnemy() {
  GameObject* field = GameObject::Find("Field");
  if (field) {
    // A copy: the calls below may queue destructions and spawn effects under the field.
    std::vector<engine::Ref<GameObject>> children;
    for (engine::Transform* t : field->transform.children()) children.emplace_back(&t->gameObject());
    for (auto& ref : children) {
      GameObject* child = ref.get();
      if (!child) continue;
      if (child->CompareTag("Enemy")) {
        if (auto* enemy = child->GetComponent<EnemyManager>()) enemy->BeatBack();
      } else if (child->CompareTag("MagicMissle")) {
        if (auto* missile = child->GetComponent<EnemyMissileBase>()) missile->Damage();
      }
    }
  }
  Debug::Log("全找到了");
}

void GameManager::Init() {
  if (GameObject* line = GameObject::Find("DrawLine"))
    if (engine::Transform* trail = line->transform.Find("trailrenderer"))
      trail->gameObject().SetActive(false);
  TimeScale::Stop();
  state = 0;
}

void GameManager::GameStart() {
  TimeScale::GiveBack();
  state = 1;
}

void GameManager::WinShow() {
  TimeScale::Stop();
  state = 2;
  if (GameObject* trail = GameObject::Find("trailrenderer")) trail->SetActive(false);
  BattleServices::WinPopShow();
}

}  // namespace game
