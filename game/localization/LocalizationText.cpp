// SPDX-License-Identifier: MIT
#include "game/localization/LocalizationText.h"

#include "game/localization/LocalizationManager.h"

namespace game {

// Writes the language-table row for LanguageID into the label, at start and whenever Relabel sets
// a different id.
void LocalizationText::Start() {
  OnModifiedProperties();
}

void LocalizationText::OnModifiedProperties() {
  if (!Text) Text = GetComponent<engine::Text>();
  if (!Text) return;
  std::optional<std::string> value;
  if (LocalizationManager* m = LocalizationManager::Registered()) value = m->GetLocalText(LanguageID);
  // No manager, no row or an empty row all end in kNotFound, so the label is not left blank.
  Text->text = (value && !value->empty()) ? *value : kNotFound;
}

void LocalizationText::Relabel(engine::GameObject& root, const std::string& id) {
  auto* words = root.GetComponentInChildren<LocalizationText>(true);
  if (!words || words->LanguageID == id) return;
  words->LanguageID = id;
  words->OnModifiedProperties();
}

}  // namespace game
