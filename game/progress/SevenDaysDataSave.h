// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/AssistMethods.h"

namespace game {

// A claimed sign-in day (index 0 to 6).
struct SevenDaysDataSave {
  int32_t Id = 0;
  bool IsGet = false;
};

// Members in field order; an absent string is written as null.
inline void to_json(JsonData& j, const SevenDaysDataSave& r) {
  j = JsonData::object();
  j["Id"] = r.Id;
  j["IsGet"] = r.IsGet;
}

// Unknown members are ignored and missing ones keep their defaults; a value of another JSON type
// throws the reader's type error.
inline void from_json(const JsonData& j, SevenDaysDataSave& r) {
  r = SevenDaysDataSave{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = AssistMethods::ToInt32(*it);
  if (auto it = j.find("IsGet"); it != j.end() && !it->is_null()) r.IsGet = it->get<bool>();
}

}  // namespace game
