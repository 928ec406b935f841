#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The interface language of one scene, "chinese" or "english", kept in the preference "Language".
// A change of language reloads the home scene so every label starts again.
class LocalizationManager : public engine::Component {
 public:
  static constexpr int kHomeScene = 1;

  // This scene's manager, or null.
  static LocalizationManager* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Reads the preference (the single source of truth) and remembers it.
  std::string LanguageState();
  // Saves a different language and reloads the home scene; the same language does nothing.
  void SetLanguageState(const std::string& value);

  // The text of row `id` in the current language; nothing for an unknown language or row.
  std::optional<std::string> GetLocalText(const std::string& id);

 private:
  std::string _languageState;
  static inline engine::Ref<LocalizationManager> _instance;
};

}  // namespace game
