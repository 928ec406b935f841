#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/AssistMethods.h"

namespace game {

// Chips of one equipment kind held beyond the one that unlocked it.
struct EquipChipDataSave {
  std::optional<std::string> Id;
  int32_t Num = 0;
};

// Members in field order; an absent string is written as null.
inline void to_json(JsonData& j, const EquipChipDataSave& r) {
  j = JsonData::object();
  j["Id"] = r.Id ? JsonData(*r.Id) : JsonData(nullptr);
  j["Num"] = r.Num;
}

// Unknown members are ignored and missing ones keep their defaults; a value of another JSON type
// throws the reader's type error.
inline void from_json(const JsonData& j, EquipChipDataSave& r) {
  r = EquipChipDataSave{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = it->get<std::string>();
  if (auto it = j.find("Num"); it != j.end() && !it->is_null()) r.Num = it->get<int32_t>();
}

}  // namespace game
