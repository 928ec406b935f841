/*
 * Passes the player's and enemies' requests on to the battle manager, the monster spawner, the
 * missiles and the result pop-ups. Each target is looked up at the time of the call and nothing is
 * kept between calls, so a call whose manager or pop-up is absent does nothing.
 */
#include "game/player/BattleCalls.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle_ui/EndPop.h"
#include "game/battle_ui/WinPop.h"

// Missiles are their own family; until their component exists, the named calls reach whatever
// component on the object registered "Damage", "Rebound" or "Init".
#if __has_include("game/enemies/EnemyMissileBase.h")
#include "game/enemies/EnemyMissileBase.h"
// Chooses at compile time which body the three missile calls get: a typed call on the component,
// or a message by name.
#define FLAIL_HAVE_MISSILES 1
#endif
namespace game {

void BattleCalls::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) BattleServices::PlayEffect(clip);
}

void BattleCalls::ShowToast(const std::string& text) {
  BattleServices::Toast(text);
}

void BattleCalls::PlayerDead() {
  if (GameManager::HasInstance()) GameManager::Instance().PlayerDead();
}

void BattleCalls::ChangeMonsterNum(int delta) {
  if (auto* m = engine::FindObjectOfType<MonsterCreateManager>()) m->ChangeMonsterNum(delta);
}

bool BattleCalls::IsMove() {
  // With no battle manager the answer is false, the same as a flag that is off.
  return GameManager::HasInstance() && GameManager::Instance().isMove;
}

bool BattleCalls::MissileDamage(engine::GameObject& missile) {
#ifdef FLAIL_HAVE_MISSILES
  if (auto* m = missile.GetComponent<EnemyMissileBase>()) {
    m->Damage();
    return true;
  }
  return false;
#else
  missile.SendMessage("Damage");
  // The named call gives no answer to pass on, so this branch returns true even for an object
  // without a missile.
  return true;
#endif
}

bool BattleCalls::MissileRebound(engine::GameObject& missile) {
#ifdef FLAIL_HAVE_MISSILES
  if (auto* m = missile.GetComponent<EnemyMissileBase>()) {
    m->Rebound();
    return true;
  }
  return false;
#else
  missile.SendMessage("Rebound");
  return true;
#endif
}

bool BattleCalls::MissileInit(engine::GameObject& missile) {
#ifdef FLAIL_HAVE_MISSILES
  if (auto* m = missile.GetComponent<EnemyMissileBase>()) {
    m->Init();
    return true;
  }
  return false;
#else
  missile.SendMessage("Init");
  return true;
#endif
}

void BattleCalls::SetResultPopEquipRate(float rate) {
  // The two pop-ups are looked up separately, so both get the rate when both exist. One created
  // later does not receive it from this call.
  if (auto* end = engine::FindObjectOfType<EndPop>()) {
    end->equipRate = rate;
    engine::Debug::Log(fmt::format("{}", rate));
  }
  if (auto* win = engine::FindObjectOfType<WinPop>()) {
    win->equipRate = rate;
    engine::Debug::Log(fmt::format("{}", rate));
  }
}

}  // namespace game
