#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/progress/ItemDataSave.h"

namespace game {

// The in-memory ItemDataSave records, keyed by identifier; mirrored in "ItemData.json".
class ItemDataContainer {
 public:
  static ItemDataContainer& Instance() {
    static ItemDataContainer instance;
    return instance;
  }

  OrderedMap<std::string, ItemDataSave> dataSavesDic;
};

}  // namespace game
