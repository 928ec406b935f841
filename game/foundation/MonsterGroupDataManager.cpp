// SPDX-License-Identifier: MIT
#include "game/foundation/MonsterGroupDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the table of monster spawns and picks out the rows of one group. Both loading routes keep
// the parsed document in _data for LoadData to read; only this one empties the table first.
void MonsterGroupDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

void MonsterGroupDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void MonsterGroupDataManager::LoadData() {
  tables::ForEachRow(_data, "MonsterGroup", [this](size_t index, const JsonData& row) {
    MonsterGroupDataModel m;
    m.Id = AssistMethods::ReadInt(row, "Id");
    m.MonsterGroup = AssistMethods::ReadString(row, "MonsterGroup").value_or("");
    m.MonsterId = AssistMethods::ReadString(row, "MonsterId").value_or("");
    m.MonsterPosX = AssistMethods::ReadDouble(row, "MonsterPosX");
    m.MonsterPosY = AssistMethods::ReadDouble(row, "MonsterPosY");
    // The key is the row's own number, not its group, because several rows may share a group: Id
    // 12 gives "12".
    std::string key = std::to_string(m.Id);
    return tables::AddRow(MonsterGroupDataDic, key, std::move(m), "MonsterGroup", index);
  });
}

// Scans the whole table on each call. The rows are copied, so changing the result leaves the table
// as it was.
OrderedMap<std::string, MonsterGroupDataModel> MonsterGroupDataManager::GetNeedData(
    std::string_view monsterGroup) const {
  OrderedMap<std::string, MonsterGroupDataModel> out;
  for (const auto& e : MonsterGroupDataDic)
    if (e.second.MonsterGroup == monsterGroup) out.TryAdd(e.first, e.second);
  return out;
}

}  // namespace game
