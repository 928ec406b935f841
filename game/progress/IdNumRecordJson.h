// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "game/foundation/AssistMethods.h"

namespace game {

// The JSON form shared by the save records that are an identifier and a count (items, chips):
// members in field order, an absent identifier written as null; on reading, unknown members are
// ignored, missing ones keep their defaults, and a value of another JSON type throws the reader's
// type error.
template <class Record>
void WriteIdNum(JsonData& j, const Record& r) {
  j = JsonData::object();
  j["Id"] = r.Id ? JsonData(*r.Id) : JsonData(nullptr);
  j["Num"] = r.Num;
}

template <class Record>
void ReadIdNum(const JsonData& j, Record& r) {
  r = Record{};
  if (!j.is_object()) throw JsonData::type_error::create(302, "a save record must be an object", &j);
  if (auto it = j.find("Id"); it != j.end() && !it->is_null()) r.Id = it->template get<std::string>();
  if (auto it = j.find("Num"); it != j.end() && !it->is_null()) r.Num = AssistMethods::ToInt32(*it);
}

}  // namespace game
