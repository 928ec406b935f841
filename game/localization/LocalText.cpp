// SPDX-License-Identifier: MIT
#include "game/localization/LocalText.h"

#include "engine/io/PlayerPrefs.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/progress/PrefKeys.h"

namespace game {

// Picks between the Chinese text passed by the caller and an English row looked up by id. The
// preference is read on each call, so a change of language shows in the next text built.
bool IsEnglish() {
  return engine::PlayerPrefs::GetString(PrefKeys::Language) == "english";
}

std::string Local(std::string_view id, std::string_view chinese) {
  if (IsEnglish()) {
    std::optional<std::string> english = LanguageDataManager::Instance().GetEnglishValue(id);
    if (english && !english->empty()) return *english;
  }
  return std::string(chinese);
}

std::string TableTextId(std::string_view table, std::string_view id, std::string_view field) {
  std::string out;
  // The 2 is for the underscores: "Card_DamageAdd_Name" needs 4 + 9 + 4 + 2 = 19.
  out.reserve(table.size() + id.size() + field.size() + 2);
  out.append(table).append("_").append(id).append("_").append(field);
  return out;
}

std::string TableText(std::string_view table, std::string_view id, std::string_view field,
                      std::string_view chinese) {
  // Returns early so that no row id is built in Chinese.
  if (!IsEnglish()) return std::string(chinese);
  return Local(TableTextId(table, id, field), chinese);
}

}  // namespace game
