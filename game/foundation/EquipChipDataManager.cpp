// SPDX-License-Identifier: MIT
#include "game/foundation/EquipChipDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the chip table from JSON, either the shipped resource or text handed in. Both loaders
// store the parsed document in _data and then call LoadData, which turns its rows into DataDic
// entries keyed by Id.
void EquipChipDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

// Does not clear first, so DataDic still holds its earlier rows when the new ones arrive.
void EquipChipDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void EquipChipDataManager::LoadData() {
  tables::ForEachRow(_data, "EquipChip", [this](size_t index, const JsonData& row) {
    if (!AssistMethods::ReadString(row, "Id")) return tables::MissingId("EquipChip", index);
    EquipChipData m;
    m.Id = AssistMethods::ReadString(row, "Id").value_or("");
    m.Icon = AssistMethods::ReadString(row, "Icon").value_or("");
    m.Name = AssistMethods::ReadString(row, "Name").value_or("");
    m.Des = AssistMethods::ReadString(row, "Des").value_or("");
    // Copied out because m is given up by std::move in the same call.
    std::string key = m.Id;
    return tables::AddRow(DataDic, key, std::move(m), "EquipChip", index);
  });
}

}  // namespace game
