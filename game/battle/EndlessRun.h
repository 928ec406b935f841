// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/ModeRun.h"

namespace game {

// The endless arena: waves of the regular kinds in growing numbers and health, drawn from the
// monster table's rows (those the normal and hard fights use, in the order they bring them in)
// at the spawn points of those fights; a card choice after every third wave; every tenth wave a boss, the
// three in turn. It goes on until the player dies (a revive as in a run). Coins by the waves cleared.
class EndlessRun : public ModeRun {
 public:
  static constexpr int kCardEvery = 3;
  static constexpr int kBossEvery = 10;
  // Coins a cleared wave pays (times the skills' coin rate). A wave takes at least its 2 s spawn,
  // the 0.5 s end wait and the 1.5 s until the next one: 4 s, so at most 90 a minute, below a normal
  // win's pay for its minutes (1000 for the last level, after six or more minutes).
  static constexpr int kCoinsPerWave = 6;
  static constexpr float kWarning = 3;
  static constexpr float kNext = 1.5f;

  struct Spawn {
    std::string id;  // a monster table row
    engine::Vector2 pos;
  };

  RunKind kind() const override { return RunKind::Endless; }
  void Start() override;
  void StartLevel() override;
  void LevelEnded() override;
  std::string Caption() const override;

  // The regular kinds in the order the normal and hard levels bring them in, so the arena opens
  // with the kinds a player met first.
  static std::vector<std::string> RegularKinds();
  // The distinct spawn points of the normal and hard fights.
  static std::vector<engine::Vector2> SpawnPoints();
  static float HealthRate(int wave) { return 1.f + 0.12f * static_cast<float>(wave - 1); }
  static int WaveSize(int wave) { return std::min(3 + (wave - 1) / 2, 9); }
  static int KindsOpen(int wave) { return 2 + (wave - 1) / 2; }
  static bool IsBossWave(int wave) { return wave > 0 && wave % kBossEvery == 0; }
  static bool CardAfter(int wave) { return wave > 0 && wave % kCardEvery == 0; }

  // The enemies of a regular wave, drawn from the run's own generator.
  std::vector<Spawn> PlanWave(int wave);
  void Seed(uint64_t seed) { _rng = seed; }

  int wave() const { return _wave; }
  int wavesCleared() const { return _wavesCleared; }
  bool inCardChoice() const { return _card; }

 protected:
  void Settle(Outcome& outcome) override;
  // The enemies of a regular wave (the daily challenge's crowded day adds to them).
  virtual int Size(int wave) const { return WaveSize(wave); }

  uint64_t Next();
  int Below(int n);

  int _wave = 0;          // the wave being fought (or last fought)
  int _wavesCleared = 0;  // waves whose last enemy fell
  bool _card = false;     // the next level is a card choice
  uint64_t _rng = 0;

 private:
  void SpawnWave();
  void SpawnBoss();
};

}  // namespace game
