// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace game {

class ChainBall;
class PlayerManager;

// What each battle card does, registered by card id, one line per card (in CardEffects.cpp).
// `onBall` is the card's share on one ball: it runs on the ball of every chain-ball set the player
// has, and a set created later replays it for every card the first ball took. `onPlayer` runs once
// on the player. Either may be empty.
namespace CardEffects {

struct Effect {
  std::function<void(ChainBall&)> onBall;
  std::function<void(PlayerManager&)> onPlayer;
};

// Registers `effect` under card `id` from a static initialiser; a second registration of an id
// replaces the first.
struct Registration {
  Registration(const std::string& id, Effect effect);
};

// The effect registered for `id`, or null.
const Effect* Find(const std::string& id);
// Applies card `id` to every ball of `player`, then to `player`; false, doing nothing, for an id
// with no registered effect.
bool Apply(const std::string& id, PlayerManager& player);
// The ball share of card `id` on one ball; false for an id without one.
bool ApplyToBall(const std::string& id, ChainBall& ball);

}  // namespace CardEffects

}  // namespace game
