// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/ItemDataSave.h"

namespace game {

// The in-memory ItemDataSave records, keyed by identifier; mirrored in "ItemData.json".
class ItemDataContainer : public Singleton<ItemDataContainer> {
 public:
  OrderedMap<std::string, ItemDataSave> dataSavesDic;
};

}  // namespace game
