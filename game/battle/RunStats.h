// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// The figures of one battle, shown on every result window: kills, game time, damage dealt, cards
// taken, hearts lost and the best streak (kills in a row without losing a heart). One per battle
// scene, on the battle manager's object; the battle's pieces report to it through the static calls,
// which do nothing when no battle counts (a bare test scene, a scene being torn down).
class RunStats : public engine::Component {
 public:
  RunStats() { engine::Registry<RunStats>::Add(this); }
  ~RunStats() override { engine::Registry<RunStats>::Remove(this); }

  int kills = 0;
  float damage = 0;  // health taken from enemies, never more than an enemy had left
  int cards = 0;
  int heartsLost = 0;
  int streak = 0;
  int bestStreak = 0;
  float seconds = 0;  // game time: a pause or a death's freeze does not count

  void Update() override;
  // The battle has its result: the clock stops, later reports change nothing, and the battle is
  // added to the player's records (once, however many windows ask).
  void Finish();
  bool finished() const { return _finished; }

  static RunStats* Current();
  static void Kill();
  static void Damage(float amount);
  static void HeartLost(int hearts);
  static void CardTaken();

 private:
  bool _finished = false;
};

}  // namespace game
