// SPDX-License-Identifier: MIT
#include "game/battle/GameStateManager.h"

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/BossRushRun.h"
#include "game/battle/DailyRun.h"
#include "game/battle/EndlessRun.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle/RunStats.h"
#include "game/foundation/TimeScale.h"
#include "game/progress/CardContainer.h"
#include "game/progress/CardSaveManager.h"
#include "game/progress/GameBaseModel.h"

namespace game {

using engine::Debug;
using engine::Ref;
using engine::Time;

// Runs a battle from one level to the next. GameStartState sets up the level position and, for run
// kinds other than Levels, a mode component, then starts a one-second timer to CheckType.
// CheckType hands the start to the mode if there is one; otherwise the level's row decides between
// a card choice, a spawn and a warning followed by a spawn. CurrentLvEnd, which the spawner calls
// after its enemy count returns to zero, advances the level, then the layer, and at last starts
// the victory. In a table run GameStartState has to come first, since the later steps read lvModel
// without a null check.
void GameStateManager::Awake() {
  Register();
}

void GameStateManager::GameStartState() {
  _dic = GameBaseModel::Instance().currentDiffDic;
  _warningClip = engine::Resources::Load<engine::AudioClip>("Music/Warning");
  _camera = engine::FindObjectOfType<engine::VirtualCamera>();

  lvModel = std::make_unique<GameLevelModel>();
  lvModel->SetLv(1);
  lvModel->SetDifficultLv(GameBaseModel::Instance().currentDiff);
  lvModel->SetLayer(1);
  lvModel->SetId(GameLevelModel::MakeId(lvModel->DifficultLv(), lvModel->Layer(), lvModel->Lv()));

  BattleServices::InitBattleCanvases();
  BattleServices::LoadHud();

  // The cards of the previous battle are forgotten.
  CardContainer::Instance().DataSavesDic.clear();
  CardSaveManager::Instance().SaveDataJson();

  DiffRateSet();
  gameObject().AddComponent<RunStats>();
  // Levels adds no component and leaves mode null, which is what sends CheckType and CurrentLvEnd
  // down the level-table path.
  switch (RunModeChoice::Instance().kind) {
    case RunKind::BossRush:
      mode = Ref<ModeRun>(gameObject().AddComponent<BossRushRun>());
      break;
    case RunKind::Endless:
      mode = Ref<ModeRun>(gameObject().AddComponent<EndlessRun>());
      break;
    case RunKind::Daily:
      mode = Ref<ModeRun>(gameObject().AddComponent<DailyRun>());
      break;
    case RunKind::Levels:
      break;
  }
  BattleServices::LoadPop("GameStartPop");
  CheckTypeAfter(1);
}

// The spawner multiplies each enemy's Hp by this rate, so a row with 50 Hp spawns with 100 at
// difficulty 2. A difficulty outside 0 to 2 keeps the rate already held.
void GameStateManager::DiffRateSet() {
  switch (lvModel ? lvModel->DifficultLv() : GameBaseModel::Instance().currentDiff) {
    case 0:
    case 1:
      diffRate = 1;
      break;
    case 2:
      diffRate = 2;
      break;
    default:
      break;
  }
}

void GameStateManager::CheckTypeAfter(float seconds) {
  _levelStart = engine::Timers::After(*this, seconds, [this] { CheckType(); });
}

bool GameStateManager::LevelStartPending() const {
  return engine::Timers::IsRunning(_levelStart);
}

void GameStateManager::CheckType() {
  if (ModeRun* m = mode.get()) {
    m->StartLevel();
    return;
  }
  int id = lvModel->Id();
  Debug::Log(std::to_string(id));
  const GameLvDataModel* row = _dic.Find(std::to_string(id));
  if (!row) {
    Debug::LogError("Level " + std::to_string(id) +
                    " has no row in the level table; the run ends as a defeat");
    // Nothing is scheduled after this, so the battle does not go on to another level.
    if (GameManager::HasInstance()) GameManager::Instance().EndRunAsDefeat();
    return;
  }
  switch (row->Type) {
    case 3:
      BattleServices::LoadPop("WarningPop");
      BattleServices::PlayEffect(_warningClip);
      // The wait reuses the level-start id, so LevelStartPending also reports true during the
      // three seconds of warning.
      _levelStart = engine::Timers::After(*this, 3, [this] { CreateMonster(); });
      break;
    case 2:
      ChooseCard();
      break;
    case 1:
      CreateMonster();
      break;
    default:
      Debug::LogError("Level " + std::to_string(id) + " has type " + std::to_string(row->Type) +
                      ": nothing to play, the level ends");
      // No enemy will come to bring the spawner's count back to zero, so the level has to be ended
      // here.
      CurrentLvEnd();
      break;
  }
}

void GameStateManager::CreateMonster() {
  // The row is looked up afresh because a boss spawn arrives from a timer, long after CheckType's
  // own lookup.
  const GameLvDataModel* row = _dic.Find(std::to_string(lvModel->Id()));
  if (!row) return;
  if (auto* spawner = engine::FirstActive<MonsterCreateManager>())
    spawner->CreateEnemy(row->MonsterGroup);
  else
    Debug::LogError("没有找到MonsterCreateManager");
}

void GameStateManager::ChooseCard() {
  BattleServices::LoadPop("ChooseCardPop");
}

void GameStateManager::CurrentLvEnd() {
  if (ModeRun* m = mode.get()) {
    m->LevelEnded();
    return;
  }
  // With 5 rows in the layer, ending level 4 leads to level 5; ending level 5 leads to level 1 of
  // the next layer, or to the victory if this was the last.
  int lvMax = CalculateCurrentLvMax();
  Debug::Log("当前最高lv" + std::to_string(lvMax));
  if (lvModel->Lv() < lvMax) {
    // The level moves before the events are raised, so listeners that read lvModel see the new
    // one.
    lvModel->SetLv(lvModel->Lv() + 1);
    nextLvEvent.Invoke();
    lvChangeEvent.Invoke();
    CheckTypeAfter(1.5f);
    return;
  }
  int layerMax = CalculateCurrentLayerMax();
  Debug::Log("当前最高layer" + std::to_string(layerMax));
  if (lvModel->Layer() < layerMax) {
    Debug::Log("进入下一层了");
    lvModel->SetLayer(lvModel->Layer() + 1);
    lvModel->SetLv(1);
    BattleServices::LoadPop("NextLayerStartPop");
    lvChangeEvent.Invoke();
    // BossWin schedules the next level itself once its zoom is over; a CheckTypeAfter here as well
    // would start that level twice.
    StartCoroutine(BossWin());
  } else {
    StartCoroutine(GameWin());
  }
}

// Counts rows instead of reading the highest Lv, so it relies on each layer's levels being
// numbered from 1 without gaps.
int GameStateManager::CalculateCurrentLvMax() {
  int diff = lvModel->DifficultLv();
  int layer = lvModel->Layer();
  int n = 0;
  for (const auto& e : _dic)
    if (e.second.Difficult == diff && e.second.Layer == layer) ++n;
  return n;
}

// Counts distinct layer numbers over the whole of _dic, with no filter on difficulty: rows in
// layers 1, 1, 2 and 3 give 3.
int GameStateManager::CalculateCurrentLayerMax() {
  std::set<int> layers;
  for (const auto& e : _dic) layers.insert(e.second.Layer);
  return static_cast<int>(layers.size());
}

float GameStateManager::LensSize() const {
  if (auto* cam = _camera.get()) return cam->lensOrthoSize;
  return _fallbackLens;
}

// Without a camera the size is kept in _fallbackLens, so the zoom loops still see their own steps
// and come to an end.
void GameStateManager::SetLensSize(float size) {
  if (auto* cam = _camera.get())
    cam->lensOrthoSize = size;
  else
    _fallbackLens = size;
}

// The zooms step in real time and move by the scaled delta, so at 0.2 speed the view closes in by
// about one unit per real second.
engine::Routine GameStateManager::BossWin() {
  TimeScale::Request(0.2f);
  while (LensSize() > 4) {
    SetLensSize(LensSize() - 5 * Time::deltaTime);
    co_await engine::WaitForSecondsRealtime(0.02f);
  }
  // Normal speed returns before the view opens again, so the way out runs about five times as fast
  // as the way in.
  TimeScale::Request(1);
  while (LensSize() < 5) {
    SetLensSize(LensSize() + 5 * Time::deltaTime);
    co_await engine::WaitForSecondsRealtime(0.02f);
  }
  Debug::Log("镜头拉近完成");
  CheckTypeAfter(1);
}

engine::Routine GameStateManager::GameWin() {
  // A battle ends once, with one result window. A death already handled keeps its window; from
  // here on a death (an injury still running) is not reported over the victory.
  if (GameManager::HasInstance()) {
    GameManager& gm = GameManager::Instance();
    if (gm.state == GameManager::kStopped) {
      Debug::LogWarning("战斗已经结束，不再显示胜利");
      co_return;
    }
    // Set before the first co_await, so the state already reads as stopped throughout the zoom.
    gm.state = GameManager::kStopped;
  }
  TimeScale::Request(0.2f);
  while (LensSize() > 4) {
    SetLensSize(LensSize() - 5 * Time::deltaTime);
    co_await engine::WaitForSecondsRealtime(0.02f);
  }
  Debug::Log("镜头拉近完成");
  TimeScale::Request(1);
  BattleServices::LoadPop("WinPop");
  // With DiffMax at 2, a win on difficulty 2 passes the test (2 < 3) and raises it to 3, while a
  // win on difficulty 1 (2 < 2) changes nothing.
  GameBaseModel& model = GameBaseModel::Instance();
  // Only clearing the highest unlocked difficulty opens the next one.
  if (model.DiffMax() < lvModel->DifficultLv() + 1) model.SetDiffMax(model.DiffMax() + 1);
}

}  // namespace game
