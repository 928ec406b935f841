// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/SevenDaysDataSave.h"

namespace game {

// The in-memory SevenDaysDataSave records, keyed by identifier; mirrored in "SevenDaysData.json".
class SevenDaysDataContainer : public Singleton<SevenDaysDataContainer> {
 public:
  OrderedMap<std::string, SevenDaysDataSave> DataSavesDic;
};

}  // namespace game
