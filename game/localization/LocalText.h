// SPDX-License-Identifier: MIT
#pragma once
// Texts that code builds (toasts, result lines, counts, captions with numbers). They are written in
// Chinese where they are used; an English player gets the English text of a language row instead.
// In Chinese (and in any language but English) the Chinese text is returned exactly as written, so
// the Chinese game reads the same whatever the table holds.
//
//   toast.Show(Local("Toast_NoCoin", "金币不足"));
//   caption->text = LocalFormat("Hud_LayerLv", "第{0}层{1}关", layer, lv);
//   name->text = TableText("Card", card.Id, "Name", card.Name);  // row "Card_<Id>_Name"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

// True when the preference "Language" is "english".
bool IsEnglish();

// `chinese`, or in English the English text of row `id` (`chinese` when that row or text is missing).
std::string Local(std::string_view id, std::string_view chinese);

// The positional format ({0}, {1}) of `Local(id, chinese)` filled with `args`. A broken English
// format falls back to the Chinese one, so a bad row never costs the player the message.
template <class... Args>
std::string LocalFormat(std::string_view id, std::string_view chinese, const Args&... args) {
  if (IsEnglish()) {
    std::string english = Local(id, chinese);
    try {
      return fmt::format(fmt::runtime(english), args...);
    } catch (const fmt::format_error&) {
    }
  }
  return fmt::format(fmt::runtime(chinese), args...);
}

// The row id of a table field's translation: "<table>_<id>_<field>", as "Card_DamageAdd_Name".
std::string TableTextId(std::string_view table, std::string_view id, std::string_view field);
// A name or description from a game table (`chinese`, the table's own text) in the player's language.
std::string TableText(std::string_view table, std::string_view id, std::string_view field,
                      std::string_view chinese);

}  // namespace game
