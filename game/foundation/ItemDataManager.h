// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/ItemData.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"

namespace game {

// The table "Jsons/Item", read once at boot; rows keyed by `Id`, in file order.
class ItemDataManager : public Singleton<ItemDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/Item";

  // Never replaced, so other objects may keep a reference to it.
  OrderedMap<std::string, ItemData> ItemDataDic;

  void LoadJson();
  void LoadData();
  // Loads rows from JSON text instead of the resource (tests, tools).
  void LoadText(std::string_view json);
  void Clear() { ItemDataDic.clear(); }

 private:
  std::optional<JsonData> _data;
};

}  // namespace game
