// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/SkinDataSave.h"

namespace game {

// The in-memory SkinDataSave records, keyed by identifier; mirrored in "SkinData.json".
class SkinDataContainer : public Singleton<SkinDataContainer> {
 public:
  OrderedMap<std::string, SkinDataSave> DataSavesDic;
};

}  // namespace game
