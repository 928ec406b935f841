/*
 * Waking in its scene, the component has UIManager run InitSimpleScene.
 */
#include "game/foundation/SampleSceneInit.h"

#include "game/battle_ui/UIManager.h"

namespace game {

void SampleSceneInit::Awake() {
  UIManager::Instance().InitSimpleScene();
}

}  // namespace game
