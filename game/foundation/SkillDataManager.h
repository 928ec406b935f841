// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SkillData.h"

namespace game {

// The table "Jsons/Skill", read once at boot; rows keyed by `Id` in decimal, in file order.
class SkillDataManager : public Singleton<SkillDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/Skill";

  // Never replaced, so other objects may keep a reference to it.
  OrderedMap<std::string, SkillData> SkillDataDic;

  void LoadJson();
  void LoadData();
  // Loads rows from JSON text instead of the resource (tests, tools).
  void LoadText(std::string_view json);
  void Clear() { SkillDataDic.clear(); }

 private:
  std::optional<JsonData> _data;
};

}  // namespace game
