// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/foundation/EventAction.h"
#include "game/foundation/SelfRegistered.h"

namespace game {

// The interface language of one scene, "chinese" or "english", kept in the preference "Language".
// A change of language reloads the home scene so every label starts again.
class LocalizationManager : public SelfRegistered<LocalizationManager> {
 public:
  static constexpr int kHomeScene = 1;

  void Awake() override;
  void Start() override;

  // Reads the preference (the single source of truth) and remembers it.
  std::string LanguageState();
  // Saves a different language and reloads the home scene; the same language does nothing.
  void SetLanguageState(const std::string& value);

  // Before play (the sign-in panel, over the loading scene, which is never loaded again): saves a
  // different language and relabels every label and picture now in the scenes, hidden ones too,
  // on the spot; then raises languageChanged for the texts that code writes. The same language
  // does nothing.
  void ChangeInPlace(const std::string& value);
  EventAction languageChanged;

  // The text of row `id` in the current language; nothing for an unknown language or row.
  std::optional<std::string> GetLocalText(const std::string& id);

 private:
  // Saves a language different from the stored one; false (nothing done) for the same.
  bool Store(const std::string& value);
  std::string _languageState;
};

}  // namespace game
