// SPDX-License-Identifier: MIT
#include "game/foundation/LanguageDataManager.h"

#include "game/foundation/TableLoading.h"

namespace game {

// Loads the interface texts into a list and looks translations up by id. Both loaders go through
// _data and LoadData, and both getters share FindRow.
void LanguageDataManager::LoadJson() {
  Clear();  // the shipped file replaces the table: a second load gives its rows, not duplicates
  _data = AssistMethods::ReadData(kResource);
  LoadData();
}

// Appends after the rows already present; for a repeated id the earlier row still wins.
void LanguageDataManager::LoadText(std::string_view json) {
  _data = AssistMethods::ParseData(json, kResource);
  LoadData();
}

void LanguageDataManager::LoadData() {
  tables::ForEachRow(_data, "Language", [this](size_t, const JsonData& row) {
    LanguageData d;
    // Kept optional, without value_or, so a missing translation stays distinct from an empty one.
    // A row without an id is stored too but matches no lookup.
    d.id = AssistMethods::ReadString(row, "id");
    d.chinese = AssistMethods::ReadString(row, "chinese");
    d.english = AssistMethods::ReadString(row, "english");
    languageDataList.push_back(std::move(d));
    return true;
  });
}

// A linear search; the pointer refers into languageDataList and is valid only until that list
// changes.
const LanguageData* LanguageDataManager::FindRow(std::string_view id) const {
  for (const LanguageData& d : languageDataList)
    if (d.id && *d.id == id) return &d;
  return nullptr;
}

std::optional<std::string> LanguageDataManager::GetChineseValue(std::string_view id) const {
  const LanguageData* d = FindRow(id);
  return d ? d->chinese : std::nullopt;
}

std::optional<std::string> LanguageDataManager::GetEnglishValue(std::string_view id) const {
  const LanguageData* d = FindRow(id);
  return d ? d->english : std::nullopt;
}

}  // namespace game
