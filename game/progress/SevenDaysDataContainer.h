#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/progress/SevenDaysDataSave.h"

namespace game {

// The in-memory SevenDaysDataSave records, keyed by identifier; mirrored in "SevenDaysData.json".
class SevenDaysDataContainer {
 public:
  static SevenDaysDataContainer& Instance() {
    static SevenDaysDataContainer instance;
    return instance;
  }

  OrderedMap<std::string, SevenDaysDataSave> DataSavesDic;
};

}  // namespace game
