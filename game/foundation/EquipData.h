// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/AssistMethods.h"

namespace game {

// One level of one equipment kind: `Id` is the kind's name followed by the level number, `Type` the
// effect ("hp", "coin", "damage"), `Value` its size, `Cost` the chips the next level needs. The field
// order is the order of the copy kept in the equipment save file.
struct EquipData {
  std::string Id;
  std::string Icon;
  std::string Name;
  std::string Des;
  int32_t Cost = 0;
  std::string Type;
  double Value = 0;
};

// The copy of a row inside the equipment save file: members in field order, no others.
inline void to_json(JsonData& j, const EquipData& d) {
  j = JsonData::object();
  j["Id"] = d.Id;
  j["Icon"] = d.Icon;
  j["Name"] = d.Name;
  j["Des"] = d.Des;
  j["Cost"] = d.Cost;
  j["Type"] = d.Type;
  j["Value"] = d.Value;
}
// Missing members keep their defaults; a null string reads as empty.
void from_json(const JsonData& j, EquipData& d);

}  // namespace game
