// SPDX-License-Identifier: MIT
#include "game/foundation/TableLoading.h"

#include <cstdint>

namespace game::tables {

// Walks a parsed table row by row and offers the checks its row callbacks share. ForEachRow hands
// each element to the callback, whose false ends the walk. MissingId logs and yields that false,
// while AmountInRange yields a verdict on one row, so its caller can skip that row and go on.
void ForEachRow(const std::optional<JsonData>& doc, std::string_view table,
                const std::function<bool(size_t, const JsonData&)>& row) {
  const std::string name(table);
  if (!doc) {
    engine::Debug::LogError("Table " + name + ": no document to load");
    return;
  }
  if (!doc->is_array()) {
    engine::Debug::LogError("Table " + name + ": the root is not an array");
    return;
  }
  for (size_t i = 0; i < doc->size(); ++i) {
    try {
      // A false return adds no message here: the helpers that return it have already logged the
      // cause.
      if (!row(i, (*doc)[i])) return;
    } catch (const JsonData::exception& e) {
      // Only JSON errors are caught; any other exception from the callback leaves the walk.
      engine::Debug::LogError("Table " + name + ": row " + std::to_string(i) + ": " + e.what() +
                              "; loading of the table stopped");
      return;
    }
  }
}

bool AmountInRange(const JsonData& row, std::string_view field, std::string_view table,
                   const std::string& rowKey) {
  // A row that is not an object counts as lacking the field, so it passes here.
  const JsonData* v = row.is_object() && row.contains(field) ? &row.at(field) : nullptr;
  if (!v || v->is_null()) return true;
  bool ok = false;
  // Each number is compared in its stored type before any narrowing: 3000000000 fails here and -5
  // fails in the signed branch. A string or boolean matches no branch and stays refused.
  if (v->is_number_unsigned())
    ok = v->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  else if (v->is_number_integer())
    ok = v->get<int64_t>() >= 0 && v->get<int64_t>() <= INT32_MAX;
  else if (v->is_number_float())
    ok = v->get<double>() >= 0 && v->get<double>() < 2147483648.0;
  if (!ok)
    engine::Debug::LogError("Table " + std::string(table) + ": row \"" + rowKey + "\" has " +
                            std::string(field) + " " + v->dump() +
                            ", not a whole number from 0 to 2147483647; the row is set aside");
  return ok;
}

bool MissingId(std::string_view table, size_t index) {
  engine::Debug::LogError("Table " + std::string(table) + ": row " + std::to_string(index) +
                          " has no \"Id\"; loading of the table stopped");
  return false;
}

}  // namespace game::tables
