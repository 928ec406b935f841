// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/LanguageData.h"
#include "game/foundation/Singleton.h"

namespace game {

// The table "Jsons/Language": the interface texts, a list in file order.
class LanguageDataManager : public Singleton<LanguageDataManager> {
 public:
  static constexpr bool kShippedData = true;
  static constexpr const char* kResource = "Jsons/Language";

  std::vector<LanguageData> languageDataList;

  void LoadJson();
  void LoadData();
  void LoadText(std::string_view json);
  void Clear() { languageDataList.clear(); }

  // The translation of the first row whose id is exactly `id`; nothing when no row has it or the row
  // lacks that translation.
  std::optional<std::string> GetChineseValue(std::string_view id) const;
  std::optional<std::string> GetEnglishValue(std::string_view id) const;

 private:
  const LanguageData* FindRow(std::string_view id) const;
  std::optional<JsonData> _data;
};

}  // namespace game
