/*
 * Fills a label from the language table at start, and again whenever OnModifiedProperties is
 * called.
 */
#include "game/localization/LocalizationText.h"

#include "game/localization/LocalizationManager.h"

namespace game {

void LocalizationText::Start() {
  OnModifiedProperties();
}

void LocalizationText::OnModifiedProperties() {
  if (!Text) Text = GetComponent<engine::Text>();
  if (!Text) return;
  std::optional<std::string> value;
  if (LocalizationManager* m = LocalizationManager::Registered()) value = m->GetLocalText(LanguageID);
  // No manager, no row and an empty text all end in the same visible placeholder.
  Text->text = (value && !value->empty()) ? *value : kNotFound;
}

}  // namespace game
