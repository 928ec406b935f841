#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Death, the one-time revive offer and the revive itself. One per battle scene; a second one
// destroys its object. Starts the battle when it starts.
class GameManager : public engine::Component {
 public:
  bool isMove = false;      // scene setting; nothing writes it
  bool isUsedItem = false;  // the revive offer was shown in this battle
  static constexpr int kStopped = 2;
  int state = 0;  // 0 set up, 1 running, 2 stopped (a death is handled, or the battle is won)

  // The registered manager; throws engine::NullRefError when none is alive.
  static GameManager& Instance();
  static bool HasInstance() { return static_cast<bool>(_registered); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayerDead();
  void EndGamePopShow();
  void Restart();
  void FindEnemy();
  void Init();
  void GameStart();
  void WinShow();

 private:
  static inline engine::Ref<GameManager> _registered;
};

}  // namespace game
