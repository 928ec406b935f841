// SPDX-License-Identifier: MIT
#include "game/foundation/SkinDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

void SkinDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

void SkinDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void SkinDataManager::LoadData() {
  tables::ForEachRow(_data, "Skin", [this](size_t index, const JsonData& row) {
    SkinData m;
    m.Id = AssistMethods::ReadInt(row, "Id");
    m.Icon = AssistMethods::ReadString(row, "Icon").value_or("");
    m.Type = AssistMethods::ReadInt(row, "Type");
    m.Name = AssistMethods::ReadString(row, "Name").value_or("");
    // Plain decimal without padding, so Id 11 becomes "11", the form TableCheck looks up.
    std::string key = std::to_string(m.Id);
    return tables::AddRow(SkinDataDic, key, std::move(m), "Skin", index);
  });
}

}  // namespace game
