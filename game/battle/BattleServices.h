// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

// The calls the battle simulation (battle, player, enemies) and the battle windows make into the
// shared managers (sound, pop-ups, toasts) and across the battle's own managers, gathered so the
// rules read as one sentence per call. Nothing here reaches above the battle: the windows and the
// HUD hear the battle through its events.
namespace BattleServices {
// Plays a clip once on the shared effects player (layered over what is playing); null plays nothing.
void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
// A short shake of the player's pads (nothing with vibration off in the settings).
void Rumble(float strength, int ms);
void Toast(const std::string& text);
// Opens a battle pop-up by name on the battle's pop-up canvas.
void LoadPop(const std::string& name);
// The battle scene's canvases ("Canvas/Dlg", "Canvas/Pop", "Canvas/Hud") and the HUD on its canvas.
void InitBattleCanvases();
void LoadHud();
void WinPopShow();

// The battle managers, for the player and the enemies.
void PlayerDead();
// The battle has its result: a death is being handled (revive offer or defeat) or the victory has
// begun. Whatever still runs of the other ending (an injury's zoom) leaves time and camera alone.
bool BattleOver();
void ChangeMonsterNum(int delta);
// The enemy dying now is the last one of the last level of its layer (or of the battle): its kill
// starts the layer's or the win's slow motion.
bool LastEnemyOfLayer();
// The battle manager's scene flag that holds the rotating enemies and the power gauge.
bool IsMove();
}  // namespace BattleServices

}  // namespace game
