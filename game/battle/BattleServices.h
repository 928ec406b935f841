#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

// The few calls the battle makes into the shared managers (sound, pop-ups, toasts, the scene fader),
// gathered so the battle code reads as one sentence per call.
namespace BattleServices {
// Plays a clip once on the shared effects player (layered over what is playing).
void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
// Opens a battle pop-up by name on the battle's pop-up canvas.
void LoadPop(const std::string& name);
// The battle scene's canvases ("Canvas/Dlg", "Canvas/Pop", "Canvas/Hud") and the HUD on its canvas.
void InitBattleCanvases();
void LoadHud();
void WinPopShow();
void Toast(const std::string& text);
// Asks the scene's fader to fade out and load `buildIndex` (1 home, 2 battle).
void FadeToScene(int buildIndex);
}  // namespace BattleServices

}  // namespace game
