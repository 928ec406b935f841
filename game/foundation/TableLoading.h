// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Debug.h"
#include "game/foundation/AssistMethods.h"
#include "game/foundation/OrderedMap.h"

// Shared walk of the table managers. A broken table is reported in one error line naming the table
// and the row, and its loading stops there; the rows read before stay loaded.
namespace game::tables {

// Calls `row(index, element)` for each element of the root array in order until one returns false.
// A missing document or a root that is not an array loads nothing; a JSON type error in a row stops
// the loading at that row.
void ForEachRow(const std::optional<JsonData>& doc, std::string_view table,
                const std::function<bool(size_t, const JsonData&)>& row);

// Files `value` under `key`; a key already present is a data error that stops the table.
template <class V>
bool AddRow(OrderedMap<std::string, V>& map, const std::string& key, V value, std::string_view table,
            size_t index) {
  if (map.TryAdd(key, std::move(value))) return true;
  engine::Debug::LogError("Table " + std::string(table) + ": duplicate key \"" + key + "\" at row " +
                          std::to_string(index) + "; loading of the table stopped");
  return false;
}

// A row's price, cost or reward (`field`): a whole number from 0 to the 32-bit limit, or absent (0).
// A negative one would pay the player for buying, and one past the range wraps round, so such a row
// is set aside: false, with an error line naming the table, the row and the value; the loading goes
// on with the next row.
bool AmountInRange(const JsonData& row, std::string_view field, std::string_view table,
                   const std::string& rowKey);

// A row without its string key cannot be filed: a data error that stops the table.
bool MissingId(std::string_view table, size_t index);

}  // namespace game::tables
