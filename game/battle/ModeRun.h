// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/Singleton.h"

namespace game {

class GameStateManager;

// What a battle plays: the level table of the chosen difficulty, or one of the modes beside it.
enum class RunKind { Levels = 0, BossRush = 1, Endless = 2, Daily = 3 };

// The mode the next battle plays, chosen at home and kept in memory as the chosen difficulty is. A
// level slot sets it back to the level table.
class RunModeChoice : public Singleton<RunModeChoice> {
 public:
  RunKind kind = RunKind::Levels;
  int difficulty = 1;      // the boss rush's difficulty (its health rate)
  std::string dailyDate;   // the daily challenge's network day, "2027-01-04"
  uint64_t dailySeed = 0;  // from that day
};

// A battle that does not walk the level table: the mode's own source of levels. The battle manager
// hands it the level start and the level end, and a death without a revive brings its own result
// window ("ModeResultPop") instead of the defeat window. It never raises "DiffMax", never opens the
// idle reward and never pays by the level table.
class ModeRun : public engine::Component {
 public:
  // What the result window shows; worked out once, when the run ends.
  struct Outcome {
    bool cleared = false;  // the boss rush beaten; the endless arena and the daily end in a death
    int waves = 0;         // waves cleared (endless, daily); bosses beaten (boss rush)
    float seconds = 0;
    int kills = 0;
    int coins = 0;
    bool newBest = false;
    bool counted = true;  // false for a daily attempt after the day's first completed one
  };

  virtual RunKind kind() const = 0;
  virtual void StartLevel() = 0;
  virtual void LevelEnded() = 0;
  // The HUD's caption ("第3波") and the pause window's line.
  virtual std::string Caption() const = 0;

  // The seed of the card choice's next draw (the daily challenge's hands match every player's);
  // nothing for a draw of the common randomness.
  virtual std::optional<uint64_t> NextCardSeed() { return std::nullopt; }
  // The enemies' speed against their template's.
  virtual float EnemySpeedRate() const { return 1; }
  // That of the mode running in this battle; 1 without one.
  static float CurrentEnemySpeedRate();

  // The run's result, paid and recorded the first time it is asked for.
  const Outcome& Conclude();
  bool concluded() const { return _concluded; }

  // The mode running in this battle (the battle manager's), or null.
  static ModeRun* Current();

 protected:
  virtual void Settle(Outcome& outcome) = 0;
  bool _cleared = false;

 private:
  bool _concluded = false;
  Outcome _outcome;
};

}  // namespace game
