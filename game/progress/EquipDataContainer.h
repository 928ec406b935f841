#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/progress/EquipDataSave.h"

namespace game {

// The in-memory EquipDataSave records, keyed by identifier; mirrored in "EquipData.json".
class EquipDataContainer {
 public:
  static EquipDataContainer& Instance() {
    static EquipDataContainer instance;
    return instance;
  }

  OrderedMap<std::string, EquipDataSave> DataSavesDic;
};

}  // namespace game
