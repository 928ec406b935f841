// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "game/battle/EndlessRun.h"

namespace game {

// The daily challenge: ten waves of the endless arena, the same for every player on the same
// network day (the waves from a seed of the date, each card draw from the date and the card
// level), with one modifier of the day that works through speeds and counts. Its result counts
// when it is the day's first completed attempt (the modes window then offers no second one), and
// finishing all ten waves pays the day's reward.
class DailyRun : public EndlessRun {
 public:
  static constexpr int kWaves = 10;
  static constexpr int kReward = 300;  // coins for finishing, times the coin rate

  enum class Modifier { FastEnemies = 0, OneHeart = 1, StartCard = 2, MoreEnemies = 3 };
  static constexpr int kModifiers = 4;
  static constexpr float kFastRate = 1.3f;  // enemies' speed on the fast day
  static constexpr int kMoreEnemies = 2;    // more in every regular wave on the crowded day

  // FNV-1a of the date's text: the same on every device.
  static uint64_t SeedOf(const std::string& date);
  static Modifier ModifierOf(const std::string& date);
  // The seed of one card draw: the day, the card level (1 for the first card choice) and the
  // draw within it (0, then 1 for the advert's re-deal).
  static uint64_t CardSeed(const std::string& date, int cardLevel, int draw);
  // The card the start-card day gives, drawn from the card table by the day's seed.
  static std::string StartCardOf(const std::string& date);
  // "敌人速度提升" and the others, in the player's language.
  static std::string ModifierText(Modifier modifier);

  RunKind kind() const override { return RunKind::Daily; }
  void Start() override;
  void StartLevel() override;
  void LevelEnded() override;
  std::string Caption() const override;
  std::optional<uint64_t> NextCardSeed() override;
  float EnemySpeedRate() const override;

  const std::string& date() const { return _date; }
  Modifier modifier() const { return _modifier; }

 protected:
  void Settle(Outcome& outcome) override;
  int Size(int wave) const override;

 private:
  void ApplyStartModifier();

  std::string _date;
  Modifier _modifier = Modifier::FastEnemies;
  bool _started = false;
  int _cardLevel = 0;
  int _draws = 0;
};

}  // namespace game
