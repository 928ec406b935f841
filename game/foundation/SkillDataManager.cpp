// SPDX-License-Identifier: MIT
#include "game/foundation/SkillDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the skill table from the shipped resource or from given JSON text. Both routes keep the
// parsed document in _data for LoadData to read; only this one empties the table first.
void SkillDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

void SkillDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void SkillDataManager::LoadData() {
  tables::ForEachRow(_data, "Skill", [this](size_t index, const JsonData& row) {
    // A row whose Cost fails the range check leaves here, before the table is touched, and so gets
    // no entry.
    if (!tables::AmountInRange(row, "Cost", "Skill", std::to_string(AssistMethods::ReadInt(row, "Id"))))
      return true;
    SkillData m;
    m.Id = AssistMethods::ReadInt(row, "Id");
    m.Icon = AssistMethods::ReadString(row, "Icon").value_or("");
    m.Type = AssistMethods::ReadString(row, "Type").value_or("");
    m.Des = AssistMethods::ReadString(row, "Des").value_or("");
    m.Value = AssistMethods::ReadDouble(row, "Value");
    m.Cost = AssistMethods::ReadInt(row, "Cost");
    // The number as decimal text, so Id 7 is looked up as "7".
    std::string key = std::to_string(m.Id);
    return tables::AddRow(SkillDataDic, key, std::move(m), "Skill", index);
  });
}

}  // namespace game
