// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace game {

// A localized text. A translation missing from its row is nothing, not an empty text.
struct LanguageData {
  std::optional<std::string> id;
  std::optional<std::string> chinese;
  std::optional<std::string> english;
};

}  // namespace game
