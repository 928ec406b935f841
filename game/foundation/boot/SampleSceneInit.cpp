// SPDX-License-Identifier: MIT
#include "game/foundation/boot/SampleSceneInit.h"

#include "game/battle_ui/pop/UIManager.h"

namespace game {

// Hands the scene's pop-up setup to the shared UIManager on waking.
void SampleSceneInit::Awake() {
  UIManager::Instance().InitSimpleScene();
}

}  // namespace game
