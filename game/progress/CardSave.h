// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/AssistMethods.h"

namespace game {

// A card taken in the current battle.
struct CardSave {
  std::optional<std::string> Id;
};

// Members in field order; an absent string is written as null.
inline void to_json(JsonData& j, const CardSave& r) {
  j = JsonData::object();
  j["Id"] = r.Id ? JsonData(*r.Id) : JsonData(nullptr);
}

// Unknown members are ignored and missing ones keep their defaults; a value of another JSON type
// throws the reader's type error.
inline void from_json(const JsonData& j, CardSave& r) {
  r = CardSave{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = it->get<std::string>();
}

}  // namespace game
