#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace game {

// The calls the player and the enemies make into the battle, the audio and the interface, kept in
// one place so the player code reads as the game's rules and not as plumbing.
struct BattleCalls {
  // One shot on the shared effects player.
  static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  static void ShowToast(const std::string& text);
  static void PlayerDead();
  static void ChangeMonsterNum(int delta);
  // The battle manager's scene flag that holds the rotating enemies and the power gauge.
  static bool IsMove();
  // The missile component of `missile`, if it has one: false when it has none.
  static bool MissileDamage(engine::GameObject& missile);
  static bool MissileRebound(engine::GameObject& missile);
  static bool MissileInit(engine::GameObject& missile);
  // Sets `equipRate` on the result pop-ups that exist now (defeat, then victory).
  static void SetResultPopEquipRate(float rate);
};

}  // namespace game
