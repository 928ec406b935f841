// SPDX-License-Identifier: MIT
#include "game/player/CardEffects.h"

#include <map>

#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace CardEffects {

namespace {
// Keeps one table from card id to effect, filled by the static Registration objects below and read
// during play. The table is a function-local static, so the first registration creates it,
// whatever the order of static initialisation. PerBall and OnPlayer wrap a member function as one
// half of an Effect and leave the other half empty. Apply runs both halves for a card, while
// ApplyToBall runs only the ball half on a single ball.
std::map<std::string, Effect>& Registry() {
  static std::map<std::string, Effect> registry;
  return registry;
}

// The operation is a template argument, so the lambda captures nothing and each card gets its own
// instantiation.
template <void (ChainBall::*op)()>
Effect PerBall() {
  return {[](ChainBall& ball) { (ball.*op)(); }, {}};
}

// The cards that act on the balls.
const Registration damageAdd("DamageAdd", PerBall<&ChainBall::ChainBallDamageUp>());
const Registration chainAdd("ChainAdd", PerBall<&ChainBall::ChainAdd>());
const Registration ballBigger("BallBigger", PerBall<&ChainBall::ChangeBallSize>());
const Registration firePath("FirePath", PerBall<&ChainBall::FirePath>());
const Registration fireBallDamageUp("FireBallDamageUp", PerBall<&ChainBall::CardFireBallDamageUp>());
const Registration ballRebound("BallRebound", PerBall<&ChainBall::BallRebound>());
const Registration bombBall("BombBall", PerBall<&ChainBall::BombBall>());

template <void (PlayerManager::*op)()>
Effect OnPlayer() {
  return {{}, [](PlayerManager& player) { (player.*op)(); }};
}

// The cards that act on the player and the battle.
const Registration newBall("NewBall", OnPlayer<&PlayerManager::CreateNewBall>());
const Registration defence("Defence", OnPlayer<&PlayerManager::Defence>());
const Registration laser("Laser", OnPlayer<&PlayerManager::CreateLaser>());
const Registration fireBullet("FireBullet", OnPlayer<&PlayerManager::PlayerBullet>());
const Registration hitBomb("HitBomb", OnPlayer<&PlayerManager::HitBomb>());
const Registration smallPlayer("SmallPlayer", OnPlayer<&PlayerManager::SmallPlayer>());
const Registration coinDouble("CoinDouble", OnPlayer<&PlayerManager::CoinDouble>());
const Registration bossWeak("BossWeak", OnPlayer<&PlayerManager::BossWeak>());
// Health has no operation of its own: one heart more on the health record (the HUD follows its
// event), and the card is never recorded as taken.
const Registration hpAdd("HpAdd", {{}, [](PlayerManager& player) {
                                     // Without a roleModel no heart is added, yet Apply still
                                     // returns true because the id is registered.
                                     if (player.roleModel) player.roleModel->HealthChange(1);
                                   }});
}  // namespace

Registration::Registration(const std::string& id, Effect effect) {
  Registry()[id] = std::move(effect);
}

const Effect* Find(const std::string& id) {
  auto it = Registry().find(id);
  // Map nodes do not move, so the pointer stays good when other ids are registered later.
  return it == Registry().end() ? nullptr : &it->second;
}

bool Apply(const std::string& id, PlayerManager& player) {
  const Effect* effect = Find(id);
  if (!effect) return false;
  // Calling an empty std::function throws, so each half is tested before it runs.
  if (effect->onBall)
    for (ChainBall* ball : player.Balls()) effect->onBall(*ball);
  if (effect->onPlayer) effect->onPlayer(player);
  return true;
}

bool ApplyToBall(const std::string& id, ChainBall& ball) {
  const Effect* effect = Find(id);
  // A card with only a player half, such as "Laser", gives false here although Apply accepts it.
  if (!effect || !effect->onBall) return false;
  effect->onBall(ball);
  return true;
}

}  // namespace CardEffects
}  // namespace game
