// SPDX-License-Identifier: MIT
#pragma once
#include "game/foundation/SelfRegistered.h"

namespace game {

// Death, the one-time revive offer and the revive itself. One per battle scene; a second one
// destroys its object. Starts the battle when it starts.
class GameManager : public SelfRegistered<GameManager> {
 public:
  bool isMove = false;      // scene setting; nothing writes it
  bool isUsedItem = false;  // the revive offer was shown in this battle
  static constexpr int kStopped = 2;
  int state = 0;  // 0 set up, 1 running, 2 stopped (a death is handled, or the battle is won)

  void Awake() override;
  void Start() override;

  void PlayerDead();
  // The run cannot go on (a level the table lacks): it ends as a defeat, with the defeat window and
  // no revive offer, unless a result is already on screen.
  void EndRunAsDefeat();
  void EndGamePopShow();
  void Restart();
  void FindEnemy();
  void Init();
  void GameStart();
  void WinShow();
};

}  // namespace game
