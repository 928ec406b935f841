// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/EquipData.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"

namespace game {

// The table "Jsons/Equip", read once at boot; rows keyed by `Id`, in file order.
class EquipDataManager : public Singleton<EquipDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/Equip";

  // Never replaced, so other objects may keep a reference to it.
  OrderedMap<std::string, EquipData> EquipDataDic;

  void LoadJson();
  void LoadData();
  // Loads rows from JSON text instead of the resource (tests, tools).
  void LoadText(std::string_view json);
  void Clear() { EquipDataDic.clear(); }

 private:
  std::optional<JsonData> _data;
};

}  // namespace game
