// SPDX-License-Identifier: MIT
#include "game/foundation/EquipData.h"

namespace game {

// Rebuilds an equipment record from its saved JSON object, resetting the target first so that a
// reused one keeps no old values.
void from_json(const JsonData& j, EquipData& d) {
  d = EquipData{};
  // Without this test an array or number would pass as a row of defaults.
  if (!j.is_object()) throw JsonData::type_error::create(302, "an equipment row must be an object", &j);
  d.Id = AssistMethods::ReadString(j, "Id").value_or("");
  d.Icon = AssistMethods::ReadString(j, "Icon").value_or("");
  d.Name = AssistMethods::ReadString(j, "Name").value_or("");
  d.Des = AssistMethods::ReadString(j, "Des").value_or("");
  d.Cost = AssistMethods::ReadInt(j, "Cost");
  d.Type = AssistMethods::ReadString(j, "Type").value_or("");
  d.Value = AssistMethods::ReadDouble(j, "Value");
}

}  // namespace game
