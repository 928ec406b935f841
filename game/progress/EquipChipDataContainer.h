// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/EquipChipDataSave.h"

namespace game {

// The in-memory EquipChipDataSave records, keyed by identifier; mirrored in "EquipChipData.json".
class EquipChipDataContainer : public Singleton<EquipChipDataContainer> {
 public:
  OrderedMap<std::string, EquipChipDataSave> DataSavesDic;
};

}  // namespace game
