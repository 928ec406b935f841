// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "game/battle/ModeRun.h"

namespace game {

// The boss rush: the three bosses back to back at one difficulty, each after its warning, timed in
// game time from the first warning to the last boss's fall. No card levels; a revive as in a run.
// Beating all three is the result; the local best is the lowest time per difficulty.
class BossRushRun : public ModeRun {
 public:
  static constexpr int kBosses = 3;
  static constexpr float kWarning = 3;  // the warning banner before each boss, as a boss level has
  static constexpr float kNext = 1.5f;  // from a boss's fall to the next warning
  static constexpr float kResult = 1;   // from the last boss's fall to the result window

  RunKind kind() const override { return RunKind::BossRush; }
  void Start() override;
  void Update() override;
  void StartLevel() override;
  void LevelEnded() override;
  std::string Caption() const override;

  // The three bosses, one monster group each, in the order they come: the boss levels of the
  // normal difficulty, the one difficulty that meets every boss kind. Shared with the endless arena.
  static std::vector<std::string> BossGroups();

  int beaten() const { return _beaten; }
  float seconds() const { return _seconds; }
  int difficulty() const { return _difficulty; }

 protected:
  void Settle(Outcome& outcome) override;

 private:
  void SpawnBoss();

  int _difficulty = 1;
  int _beaten = 0;
  float _seconds = 0;
  bool _timing = false;
  int _shownSecond = -1;
  std::vector<std::string> _groups;
};

}  // namespace game
