/*
 * Walks the root array of a parsed table and hands each element to the manager's callback, which
 * files it; a false return or a JSON exception ends the walk.
 */
#include "game/foundation/TableLoading.h"

namespace game::tables {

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
      // AddRow and MissingId log before returning false, so nothing is added here.
      if (!row(i, (*doc)[i])) return;
    } catch (const JsonData::exception& e) {
      engine::Debug::LogError("Table " + name + ": row " + std::to_string(i) + ": " + e.what() +
                              "; loading of the table stopped");
      return;
    }
  }
}

// The constant false lets a row callback return this call directly to stop the walk.
bool MissingId(std::string_view table, size_t index) {
  engine::Debug::LogError("Table " + std::string(table) + ": row " + std::to_string(index) +
                          " has no \"Id\"; loading of the table stopped");
  return false;
}

}  // namespace game::tables
