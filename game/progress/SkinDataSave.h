// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/AssistMethods.h"

namespace game {

// An owned skin: `Type` 1 ball, 2 character; `IsUse` when worn.
struct SkinDataSave {
  std::optional<std::string> Id;
  bool IsUse = false;
  int32_t Type = 0;
};

// Members in field order; an absent string is written as null.
inline void to_json(JsonData& j, const SkinDataSave& r) {
  j = JsonData::object();
  j["Id"] = r.Id ? JsonData(*r.Id) : JsonData(nullptr);
  j["IsUse"] = r.IsUse;
  j["Type"] = r.Type;
}

// Unknown members are ignored and missing ones keep their defaults; a value of another JSON type
// throws the reader's type error.
inline void from_json(const JsonData& j, SkinDataSave& r) {
  r = SkinDataSave{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = it->get<std::string>();
  if (auto it = j.find("IsUse"); it != j.end() && !it->is_null()) r.IsUse = it->get<bool>();
  if (auto it = j.find("Type"); it != j.end() && !it->is_null()) r.Type = AssistMethods::ToInt32(*it);
}

}  // namespace game
