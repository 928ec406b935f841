// SPDX-License-Identifier: MIT
#include "engine/io/Settings.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Keeps a flat map of text settings merged from two JSON files, loaded on the first Get or on
// Reload. Both entry points take the mutex before LoadLocked, which rebuilds the map from nothing.
// A file that cannot be used adds nothing, so the other one still counts.
struct SettingsState {
  std::mutex mutex;
  bool loaded = false;
  std::map<std::string, std::string> values;
};

SettingsState& State() {
  static SettingsState s;
  return s;
}

// Merges one file into `out`. Only the file name and byte position are logged on error: the parser's
// own message quotes the text near the fault, which may be a token.
void MergeFile(const std::filesystem::path& file, const char* shownName,
               std::map<std::string, std::string>& out) {
  auto text = Files::ReadAll(file);
  // An unreadable or absent file is passed over silently, since the override is optional.
  if (!text) return;
  nlohmann::json root;
  try {
    // The whole text is parsed before the map is touched, so a broken file cannot leave half its
    // values behind.
    root = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError(std::string("Settings: ") + shownName + " is not valid JSON (byte " +
                    std::to_string(e.byte) + "); ignored");
    return;
  } catch (const nlohmann::json::exception&) {  // a number past the range of a double
    Debug::LogError(std::string("Settings: ") + shownName +
                    " is not valid JSON (a number out of range); ignored");
    return;
  }
  if (!root.is_object()) {
    Debug::LogError(std::string("Settings: ") + shownName + " is not a JSON object; ignored");
    return;
  }
  for (const auto& [key, v] : root.items()) {
    // Scalars are stored as text, so 42 becomes "42" and true becomes "true". A null erases the
    // key, which lets the later file withdraw a value set by the earlier one.
    if (v.is_string())
      out[key] = v.get<std::string>();
    else if (v.is_number() || v.is_boolean())
      out[key] = v.dump();
    else if (v.is_null())
      out.erase(key);
    else
      Debug::LogWarning(std::string("Settings: ") + shownName + ": \"" + key +
                        "\" is not a plain value; ignored");
  }
}

void LoadLocked(SettingsState& s) {
  s.values.clear();
  // The later merge overwrites equal keys, so this order makes the data folder win over the
  // assets.
  MergeFile(Resources::Root() / "config" / "services.json", "config/services.json", s.values);
  MergeFile(DataFolder::Path() / "services.json", "services.json in the data folder", s.values);
  // Set even when neither file could be read, so Get does not retry the disk on each call; Reload
  // does.
  s.loaded = true;
}

}  // namespace

std::string Settings::Get(const std::string& key, const std::string& def) {
  SettingsState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.loaded) LoadLocked(s);
  auto it = s.values.find(key);
  if (it == s.values.end() || it->second.empty()) return def;
  return it->second;
}

void Settings::Reload() {
  SettingsState& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s);
}

}  // namespace engine
