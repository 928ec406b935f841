// SPDX-License-Identifier: MIT
#include "game/localization/LanguageSwitch.h"

#include "engine/io/SystemLocale.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationManager.h"

namespace game {

// Offers both languages as buttons and marks the system's own. Start wires the taps and sets the
// marks once, while Show recolours the sides at start and after each choice.
std::string LanguageSwitch::SystemLanguage() {
  // The first match wins: "fr", "en", "zh" gives "english".
  for (const std::string& code : engine::SystemLocale::PreferredLanguages()) {
    if (code == "zh") return "chinese";
    if (code == "en") return "english";
  }
  return "";
}

void LanguageSwitch::Start() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    std::string language = kLanguages[i];
    if (buttons[i]) buttons[i]->onClick.AddListener([this, language] { Choose(language); });
  }
  const std::string system = SystemLanguage();
  // An empty result equals neither language, so both marks are hidden.
  for (size_t i = 0; i < systemMarks.size(); ++i)
    if (systemMarks[i]) systemMarks[i]->SetActive(system == kLanguages[i]);
  Show();
}

void LanguageSwitch::Choose(const std::string& language) {
  if (LocalizationManager* m = LocalizationManager::Registered()) m->ChangeInPlace(language);
  Show();
}

void LanguageSwitch::Show() {
  const bool english = IsEnglish();
  // Side 1 lights for English, side 0 for anything else, an unset preference included.
  for (size_t i = 0; i < backgrounds.size(); ++i)
    if (backgrounds[i]) backgrounds[i]->color = (english == (i == 1)) ? activeColor : inactiveColor;
}

}  // namespace game
