#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/progress/SkinDataSave.h"

namespace game {

// The in-memory SkinDataSave records, keyed by identifier; mirrored in "SkinData.json".
class SkinDataContainer {
 public:
  static SkinDataContainer& Instance() {
    static SkinDataContainer instance;
    return instance;
  }

  OrderedMap<std::string, SkinDataSave> DataSavesDic;
};

}  // namespace game
