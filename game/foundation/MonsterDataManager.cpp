// SPDX-License-Identifier: MIT
#include "game/foundation/MonsterDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the monster table from the shipped resource or from given JSON text. Both routes keep the
// parsed document in _data, where LoadData picks it up; only this one empties the table first.
void MonsterDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

void MonsterDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void MonsterDataManager::LoadData() {
  tables::ForEachRow(_data, "Monster", [this](size_t index, const JsonData& row) {
    // Tested before the row is built, since value_or below would turn a missing Id into an empty
    // key.
    if (!AssistMethods::ReadString(row, "Id")) return tables::MissingId("Monster", index);
    MonsterDataModel m;
    m.Id = AssistMethods::ReadString(row, "Id").value_or("");
    m.Hp = AssistMethods::ReadDouble(row, "Hp");
    m.Prefab = AssistMethods::ReadString(row, "Prefab").value_or("");
    // A copy, because the next line gives m away.
    std::string key = m.Id;
    return tables::AddRow(MonsterDataDic, key, std::move(m), "Monster", index);
  });
}

}  // namespace game
