// SPDX-License-Identifier: MIT
#include "game/battle_ui/GuidePop.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/foundation/TimeScale.h"

namespace game {

// Wires the close button to ClosePop, which gives back the time scale, sets the battle's state to
// 1 if there is a GameManager, and removes the window.
void GuidePop::Start() {
  if (close) close->onClick.AddListener([this] { ClosePop(); });
}

void GuidePop::ClosePop() {
  TimeScale::GiveBack();
  if (GameManager::HasInstance()) GameManager::Instance().state = 1;
  engine::Destroy(gameObject());
}

}  // namespace game
