// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/progress/CardSave.h"

namespace game {

// The in-memory CardSave records, keyed by identifier; mirrored in "CardSave.json".
class CardContainer : public Singleton<CardContainer> {
 public:
  OrderedMap<std::string, CardSave> DataSavesDic;
};

}  // namespace game
