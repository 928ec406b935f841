// SPDX-License-Identifier: MIT
#include "game/foundation/EquipDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the equipment table from the shipped resource or from given text. Each loader parses into
// _data, and LoadData then checks each row and hands it to EquipDataDic under its Id.
void EquipDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

// Leaves existing rows in place; call Clear beforehand to start from an empty table.
void EquipDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void EquipDataManager::LoadData() {
  tables::ForEachRow(_data, "Equip", [this](size_t index, const JsonData& row) {
    // Covers a missing and a null Id; an empty string passes. The dereference on the next line
    // relies on this early return.
    if (!AssistMethods::ReadString(row, "Id")) return tables::MissingId("Equip", index);
    if (!tables::AmountInRange(row, "Cost", "Equip", *AssistMethods::ReadString(row, "Id"))) return true;
    EquipData m;
    m.Id = AssistMethods::ReadString(row, "Id").value_or("");
    m.Icon = AssistMethods::ReadString(row, "Icon").value_or("");
    m.Type = AssistMethods::ReadString(row, "Type").value_or("");
    m.Name = AssistMethods::ReadString(row, "Name").value_or("");
    m.Des = AssistMethods::ReadString(row, "Des").value_or("");
    m.Cost = AssistMethods::ReadInt(row, "Cost");
    m.Value = AssistMethods::ReadDouble(row, "Value");
    // A separate string, since the move in the next call may empty m.Id.
    std::string key = m.Id;
    return tables::AddRow(EquipDataDic, key, std::move(m), "Equip", index);
  });
}

}  // namespace game
