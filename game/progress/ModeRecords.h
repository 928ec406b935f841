// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/Singleton.h"

namespace game {

// The player's records beside the level runs: the bests of the endless arena and the boss rush,
// the daily challenge's last days, and totals over every battle. Kept in "ModeRecords.json" in the
// data folder, a file of its own, so nothing here can touch the save files the progress lives in.
// Read on first use; a file that cannot be parsed is kept aside with a log line and the records
// start empty, a file that cannot be read at all is left as it is and not written in this run.
class ModeRecords : public Singleton<ModeRecords> {
 public:
  static constexpr const char* kFileName = "ModeRecords.json";
  static constexpr size_t kMaxFileBytes = 1 << 18;
  static constexpr size_t kDailyDays = 30;

  struct Endless {
    int waves = 0;
    float seconds = 0;
    int kills = 0;
  };
  struct Daily {
    std::string date;  // "2027-01-04", the network day
    int waves = 0;
    float seconds = 0;
    int kills = 0;
    bool finished = false;
    int coins = 0;
  };

  // Every battle's result window adds one run.
  void AddRun(int kills, int bestStreak);
  // Returns whether the run beats the best (more waves; with as many, more kills, then less time).
  bool OfferEndless(const Endless& run);
  // The boss rush's time at a difficulty; returns whether it is a new best (a lower time).
  bool OfferBossRush(int difficulty, float seconds);
  // The day's first completed attempt; later ones of the same day change nothing (false).
  bool OfferDaily(const Daily& day);

  int runs() { return Data().runs; }
  int kills() { return Data().kills; }
  int bestStreak() { return Data().bestStreak; }
  const Endless& bestEndless() { return Data().endless; }
  // 0 when the difficulty has no cleared boss rush.
  float bestBossRush(int difficulty);
  // Newest first, at most kDailyDays.
  const std::vector<Daily>& dailyHistory() { return Data().daily; }
  const Daily* DailyOf(const std::string& date);

  std::filesystem::path Path() const;
  // Nothing more is written in this process (a replay plays against the records it found).
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

  // The whole file's content.
  struct Store {
    int runs = 0;
    int kills = 0;
    int bestStreak = 0;
    Endless endless;
    std::map<int, float> bossRush;
    std::vector<Daily> daily;
  };
  // The file's text to records; throws (the JSON reader's exception, or std::invalid_argument or
  // std::out_of_range for a difficulty that is no number) on anything that is not a records file.
  static Store Parse(const std::string& text);
  static std::string Serialize(const Store& store);

 private:
  Store& Data();
  void Load();
  void Save();

  bool _loaded = false;
  bool _writeBlocked = false;
  bool _readOnly = false;
  Store _store;
};

}  // namespace game
