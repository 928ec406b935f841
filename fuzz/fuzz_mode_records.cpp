// SPDX-License-Identifier: MIT
// The records file's reader: any text either reads or throws (and is then kept aside whole); what
// reads writes back to text that reads to the same records.
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzCheck.h"
#include "engine/io/Debug.h"
#include "game/progress/ModeRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::ModeRecords::Store store;
  try {
    store = game::ModeRecords::Parse(text);
  } catch (const std::exception&) {
    return 0;  // not a records file: the reader keeps it aside
  }
  FUZZ_CHECK(store.runs >= 0 && store.kills >= 0 && store.bestStreak >= 0);
  FUZZ_CHECK(store.daily.size() <= game::ModeRecords::kDailyDays);
  for (const auto& d : store.daily) FUZZ_CHECK(!d.date.empty() && d.waves >= 0 && d.seconds >= 0);
  for (const auto& [diff, t] : store.bossRush) FUZZ_CHECK(t > 0);
  const std::string once = game::ModeRecords::Serialize(store);
  const game::ModeRecords::Store again = game::ModeRecords::Parse(once);
  FUZZ_CHECK(game::ModeRecords::Serialize(again) == once);
  return 0;
}
