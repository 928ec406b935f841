// SPDX-License-Identifier: MIT
#include "game/foundation/ItemDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the shop item table from the shipped resource or from given text. The parsed document goes
// into _data, from which LoadData builds an ItemData per accepted row and passes it to
// ItemDataDic.
void ItemDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

// Skips the Clear that LoadJson does, so earlier items remain alongside the new ones.
void ItemDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void ItemDataManager::LoadData() {
  tables::ForEachRow(_data, "Item", [this](size_t index, const JsonData& row) {
    // Must come before the range check, which dereferences the Id to name the row. A present Id
    // that is not a string throws instead.
    if (!AssistMethods::ReadString(row, "Id")) return tables::MissingId("Item", index);
    if (!tables::AmountInRange(row, "Sale", "Item", *AssistMethods::ReadString(row, "Id"))) return true;
    ItemData m;
    m.Id = AssistMethods::ReadString(row, "Id").value_or("");
    m.Icon = AssistMethods::ReadString(row, "Icon").value_or("");
    m.Name = AssistMethods::ReadString(row, "Name").value_or("");
    m.Des = AssistMethods::ReadString(row, "Des").value_or("");
    m.Type = AssistMethods::ReadInt(row, "Type");
    m.Sale = AssistMethods::ReadInt(row, "Sale");
    m.ItemType = AssistMethods::ReadString(row, "ItemType").value_or("");
    // Taken before the move, as m.Id cannot be relied on afterwards.
    std::string key = m.Id;
    return tables::AddRow(ItemDataDic, key, std::move(m), "Item", index);
  });
}

}  // namespace game
