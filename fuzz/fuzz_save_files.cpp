// SPDX-License-Identifier: MIT
// The six save-file readers: any text either reads (every good record kept, the bad ones listed) or
// throws the JSON reader's exception; what reads writes back to text that reads to the same records.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/io/Debug.h"
#include "game/progress/CardSaveManager.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataSaveManager.h"

namespace {

template <class Manager>
void RoundTrip(const std::string& text) {
  std::vector<std::string> bad;
  typename Manager::Map map;
  try {
    map = Manager::Parse(text, &bad);
  } catch (const game::JsonData::exception&) {
    return;  // not a save file at all: the reader keeps it aside whole
  }
  const std::string once = Manager::Serialize(map);
  std::vector<std::string> badAgain;
  const typename Manager::Map again = Manager::Parse(once, &badAgain);
  FUZZ_CHECK(badAgain.empty());
  FUZZ_CHECK(again.size() == map.size());
  FUZZ_CHECK(Manager::Serialize(again) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetQuiet(true);
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      RoundTrip<game::CardSaveManager>(text);
      break;
    case 1:
      RoundTrip<game::EquipChipDataSaveManager>(text);
      break;
    case 2:
      RoundTrip<game::EquipDataSaveManager>(text);
      break;
    case 3:
      RoundTrip<game::ItemDataSaveManager>(text);
      break;
    case 4:
      RoundTrip<game::SevenDaysDataSaveManager>(text);
      break;
    default:
      RoundTrip<game::SkinDataSaveManager>(text);
      break;
  }
  return 0;
}
