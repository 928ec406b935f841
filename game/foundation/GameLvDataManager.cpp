// SPDX-License-Identifier: MIT
#include "game/foundation/GameLvDataManager.h"

#include <string>

#include "game/foundation/TableLoading.h"

namespace game {

// Fills the level table from the shipped resource or from given text, by way of _data. LoadData
// copies each row into a model and files it under its numeric Id written as text.
void GameLvDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

// Adds to whatever GameLvDataDic already holds, as it does not call Clear.
void GameLvDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void GameLvDataManager::LoadData() {
  tables::ForEachRow(_data, "GameLv", [this](size_t index, const JsonData& row) {
    if (!tables::AmountInRange(row, "RewardGold", "GameLv",
                               std::to_string(AssistMethods::ReadInt(row, "Id"))))
      return true;
    GameLvDataModel m;
    // Taken as written in the row, not computed from the other fields: difficulty 1, layer 2,
    // level 3 has to arrive as 1203.
    m.Id = AssistMethods::ReadInt(row, "Id");
    m.Difficult = AssistMethods::ReadInt(row, "Difficult");
    m.Layer = AssistMethods::ReadInt(row, "Layer");
    m.Lv = AssistMethods::ReadInt(row, "Lv");
    m.Type = AssistMethods::ReadInt(row, "Type");
    m.MonsterGroup = AssistMethods::ReadString(row, "MonsterGroup").value_or("");
    m.RewardGold = AssistMethods::ReadInt(row, "RewardGold");
    // A row without an Id reads as 0 and so gets the key "0".
    std::string key = std::to_string(m.Id);
    return tables::AddRow(GameLvDataDic, key, std::move(m), "GameLv", index);
  });
}

}  // namespace game
