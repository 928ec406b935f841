// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/EquipDataSave.h"

namespace game {

// The in-memory EquipDataSave records, keyed by identifier; mirrored in "EquipData.json".
class EquipDataContainer : public Singleton<EquipDataContainer> {
 public:
  OrderedMap<std::string, EquipDataSave> DataSavesDic;
};

}  // namespace game
