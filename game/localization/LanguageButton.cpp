// SPDX-License-Identifier: MIT
#include "game/localization/LanguageButton.h"

#include "game/localization/LocalizationManager.h"

namespace game {

// Wires the tap and colours the side once, at start. Choose does not recolour it; the scene reload
// that follows a change does.
void LanguageButton::Start() {
  if (button) button->onClick.AddListener([this] { Choose(); });
  if (background) background->color = IsActive() ? activeColor : inactiveColor;
}

bool LanguageButton::IsActive() const {
  LocalizationManager* m = LocalizationManager::Registered();
  // Without a registered manager neither side counts as active.
  return m && m->LanguageState() == language;
}

void LanguageButton::Choose() {
  if (LocalizationManager* m = LocalizationManager::Registered()) m->SetLanguageState(language);
}

}  // namespace game
