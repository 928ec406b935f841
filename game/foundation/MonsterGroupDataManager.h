// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/MonsterGroupDataModel.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"

namespace game {

// The table "Jsons/MonsterGroup", read once at boot; rows keyed by `Id` in decimal, in file order.
class MonsterGroupDataManager : public Singleton<MonsterGroupDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/MonsterGroup";

  // Never replaced, so other objects may keep a reference to it.
  OrderedMap<std::string, MonsterGroupDataModel> MonsterGroupDataDic;

  void LoadJson();
  void LoadData();
  // Loads rows from JSON text instead of the resource (tests, tools).
  void LoadText(std::string_view json);
  void Clear() { MonsterGroupDataDic.clear(); }

  // A new map of the rows of group `monsterGroup` (exact match), keyed and ordered as the table;
  // empty for a name no row has.
  OrderedMap<std::string, MonsterGroupDataModel> GetNeedData(std::string_view monsterGroup) const;

 private:
  std::optional<JsonData> _data;
};

}  // namespace game
