// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/EquipData.h"

namespace game {

// An owned piece of equipment at its current level, with a copy of its table row.
struct EquipDataSave {
  std::optional<std::string> Id;
  bool IsUse = false;
  EquipData Data;
};

// Members in field order; an absent string is written as null.
inline void to_json(JsonData& j, const EquipDataSave& r) {
  j = JsonData::object();
  j["Id"] = r.Id ? JsonData(*r.Id) : JsonData(nullptr);
  j["IsUse"] = r.IsUse;
  j["Data"] = r.Data;
}

// Unknown members are ignored and missing ones keep their defaults; a value of another JSON type
// throws the reader's type error.
inline void from_json(const JsonData& j, EquipDataSave& r) {
  r = EquipDataSave{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = it->get<std::string>();
  if (auto it = j.find("IsUse"); it != j.end() && !it->is_null()) r.IsUse = it->get<bool>();
  if (auto it = j.find("Data"); it != j.end() && !it->is_null()) r.Data = it->get<EquipData>();
}

}  // namespace game
