// SPDX-License-Identifier: MIT
#include "game/localization/LocalizationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/localization/LocalizationImg.h"
#include "game/localization/LocalizationText.h"
#include "game/progress/PrefKeys.h"

namespace game {

// Keeps the language in the preferences and serves texts by row id. Both ways of changing it go
// through Store, which refuses an unchanged value; then SetLanguageState reloads the home scene,
// while ChangeInPlace refreshes the existing objects.
void LocalizationManager::Awake() {
  Register(Duplicate::DestroysComponent);
}

void LocalizationManager::Start() {
  std::string stored = engine::PlayerPrefs::GetString(PrefKeys::Language);
  engine::Debug::Log("Language: " + stored);
  // The default is written back, so code that reads the preference directly sees "chinese" too.
  if (stored.empty()) {
    _languageState = "chinese";
    engine::PlayerPrefs::SetString(PrefKeys::Language, _languageState);
    engine::Debug::Log("Language: " + _languageState);
  }
}

std::string LocalizationManager::LanguageState() {
  // Read afresh on each call, so a write made elsewhere is picked up; the member is only a copy.
  _languageState = engine::PlayerPrefs::GetString(PrefKeys::Language);
  return _languageState;
}

bool LocalizationManager::Store(const std::string& value) {
  std::string current = LanguageState();
  engine::Debug::Log("Language: " + current + " -> " + value);
  if (current == value) return false;
  _languageState = value;
  engine::PlayerPrefs::SetString(PrefKeys::Language, value);
  engine::Debug::Log("Language: " + value);
  // Saved before returning true, so the choice is stored before the caller reloads or relabels.
  engine::PlayerPrefs::Save();
  return true;
}

void LocalizationManager::SetLanguageState(const std::string& value) {
  if (Store(value)) engine::SceneManager::LoadScene(kHomeScene);
}

void LocalizationManager::ChangeInPlace(const std::string& value) {
  if (!Store(value)) return;
  for (LocalizationText* label : engine::FindObjectsOfType<LocalizationText>(true))
    label->OnModifiedProperties();
  // Start reads the language again through LanguageState, which is why Store has to come first.
  for (LocalizationImg* picture : engine::FindObjectsOfType<LocalizationImg>(true)) picture->Start();
  // Raised last, when the labels and pictures have already been refreshed.
  languageChanged.Invoke();
}

std::optional<std::string> LocalizationManager::GetLocalText(const std::string& id) {
  std::string language = LanguageState();
  engine::Debug::Log("Language: " + language);
  // Stays empty for an unknown language, which callers can tell from a row whose text is empty.
  std::optional<std::string> result;
  if (language == "chinese") {
    result = LanguageDataManager::Instance().GetChineseValue(id);
  } else if (language == "english") {
    result = LanguageDataManager::Instance().GetEnglishValue(id);
  }
  engine::Debug::Log("Text " + id + ": " + result.value_or(""));
  return result;
}

}  // namespace game
