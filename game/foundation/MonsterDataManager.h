// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/MonsterDataModel.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"

namespace game {

// The table "Jsons/Monster", read once at boot; rows keyed by `Id`, in file order.
class MonsterDataManager : public Singleton<MonsterDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/Monster";

  // Never replaced, so other objects may keep a reference to it.
  OrderedMap<std::string, MonsterDataModel> MonsterDataDic;

  void LoadJson();
  void LoadData();
  // Loads rows from JSON text instead of the resource (tests, tools).
  void LoadText(std::string_view json);
  void Clear() { MonsterDataDic.clear(); }

 private:
  std::optional<JsonData> _data;
};

}  // namespace game
