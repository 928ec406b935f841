// SPDX-License-Identifier: MIT
#include "game/battle/ModeRun.h"

#include "game/battle/GameStateManager.h"

namespace game {

// Settles a mode's run on the first request and returns the stored outcome afterwards; the flag is
// set before Settle, so a nested call cannot settle twice.
const ModeRun::Outcome& ModeRun::Conclude() {
  if (!_concluded) {
    _concluded = true;
    _outcome.cleared = _cleared;
    Settle(_outcome);
  }
  return _outcome;
}

float ModeRun::CurrentEnemySpeedRate() {
  ModeRun* mode = Current();
  return mode ? mode->EnemySpeedRate() : 1.f;
}

ModeRun* ModeRun::Current() {
  return GameStateManager::HasInstance() ? GameStateManager::Instance().mode.get() : nullptr;
}

}  // namespace game
