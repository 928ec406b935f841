// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/battle/GameLevelModel.h"
#include "game/battle/ModeRun.h"
#include "game/foundation/EventAction.h"
#include "game/foundation/GameLvDataModel.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/SelfRegistered.h"

namespace engine {
class AudioClip;
class VirtualCamera;
}  // namespace engine

namespace game {

// Walks the level rows of the chosen difficulty: starts each level by its type (fight, card choice,
// boss fight), moves on when a level ends, changes layers with a slow-motion zoom and ends the
// battle with the victory. One per battle scene; a second one destroys its object.
class GameStateManager : public SelfRegistered<GameStateManager> {
 public:
  EventAction lvChangeEvent;  // raised after every level or layer advance
  // Raised when the next level of the same layer begins, just before lvChangeEvent: the HUD shows
  // its next-level notice.
  EventAction nextLvEvent;
  std::shared_ptr<engine::AudioClip> _warningClip;
  float diffRate = 1;  // multiplies every enemy's health
  engine::Ref<engine::VirtualCamera> _camera;
  std::unique_ptr<GameLevelModel> lvModel;
  OrderedMap<std::string, GameLvDataModel> _dic;
  bool isHaveCoinDoubleCard = false;
  bool isBossWeak = false;
  // The mode this battle plays instead of the level table (null for a level run).
  engine::Ref<ModeRun> mode;

  void Awake() override;

  void GameStartState();
  void DiffRateSet();
  void CheckType();
  // The level start after `seconds` of game time, on the manager's level-start timer.
  void CheckTypeAfter(float seconds);
  // The next level's start (or a boss fight's spawn) waits on a timer of this manager.
  bool LevelStartPending() const;
  void CreateMonster();
  void ChooseCard();
  void CurrentLvEnd();
  int CalculateCurrentLvMax();
  int CalculateCurrentLayerMax();
  engine::Routine BossWin();
  engine::Routine GameWin();

  // The lens size the camera routines animate (5 when the scene has no virtual camera).
  float LensSize() const;
  void SetLensSize(float size);

 private:
  int _levelStart = 0;  // engine::Timers::Id
  float _fallbackLens = 5;
};

}  // namespace game
