// SPDX-License-Identifier: MIT
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  std::recursive_mutex mutex;
  bool loaded = false;
  std::map<std::string, Value> values;
  bool writeBlocked = false;  // the file could not be read: this run never replaces it
  // What the last save wrote, and where: a save of the same values to a file still there writes
  // (and syncs) nothing, so the several saves of one moment (a level's end) cost one write.
  std::string savedText;
  std::filesystem::path savedFile;
};

PrefsState& State() {
  static PrefsState s;
  return s;
}

constexpr const char* kFileName = "prefs.json";

std::filesystem::path PrefsFile() {
  return DataFolder::Path() / kFileName;
}

// JSON has no NaN or infinity; written as numbers they would come back as null and spoil the file.
nlohmann::json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return static_cast<double>(f);
}

bool FloatFromJson(const nlohmann::json& v, float& out) {
  if (v.is_number()) {
    out = static_cast<float>(v.get<double>());
    return true;
  }
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "nan")
      out = std::nanf("");
    else if (s == "inf")
      out = INFINITY;
    else if (s == "-inf")
      out = -INFINITY;
    else
      return false;
    return true;
  }
  return false;
}

std::string Serialize(const std::map<std::string, Value>& values) {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) {
    nlohmann::ordered_json entry;
    if (auto* i = std::get_if<int>(&value)) {
      entry["t"] = "i";
      entry["v"] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
      entry["t"] = "f";
      entry["v"] = FloatToJson(*f);
    } else {
      entry["t"] = "s";
      entry["v"] = std::get<std::string>(value);
    }
    root[key] = std::move(entry);
  }
  return JsonText(root, 1) + "\n";
}

// Fills `out` with the good entries, lists the keys of the bad ones in `bad`, or returns a short
// reason why the text is not a prefs file at all.
std::string Parse(const std::string& text, std::map<std::string, Value>& out, std::vector<std::string>& bad) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) return "not valid JSON";
  if (!root.is_object()) return "not a JSON object";
  for (const auto& [key, entry] : root.items()) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string()) {
      bad.push_back(key);
      continue;
    }
    const std::string& t = entry["t"].get_ref<const std::string&>();
    const nlohmann::json& v = entry["v"];
    float f = 0;
    if (t == "i" && v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
      out[key] = static_cast<int>(v.get<int64_t>());
    else if (t == "f" && FloatFromJson(v, f))
      out[key] = f;
    else if (t == "s" && v.is_string())
      out[key] = v.get<std::string>();
    else
      bad.push_back(key);
  }
  return {};
}

std::string Quoted(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "\"" : ", \"") + k + "\"";
  return out;
}

void LoadLocked(PrefsState& s) {
  s.loaded = true;
  s.values.clear();
  s.savedText.clear();
  s.savedFile.clear();
  s.writeBlocked = false;
  std::filesystem::path file = PrefsFile();
  Files::ReadResult read = Files::Read(file, PlayerPrefs::kMaxFileBytes);
  if (read.status == Files::ReadStatus::Missing) return;  // first run: no prefs yet
  const std::string name = file.filename().string();
  if (read.status == Files::ReadStatus::Failed) {
    // The player's file is there but cannot be read: never take that for a fresh install.
    s.writeBlocked = true;
    Debug::LogError("PlayerPrefs: " + read.error + "; " + name +
                    " is left as it is and not written in this run, playing on with default preferences");
    return;
  }
  std::map<std::string, Value> parsed;
  std::vector<std::string> bad;
  std::string reason =
      read.status == Files::ReadStatus::TooLarge || read.status == Files::ReadStatus::NotAFile
          ? read.error
          : Parse(read.text, parsed, bad);
  if (reason.empty()) {
    s.values = std::move(parsed);
    if (bad.empty()) return;
    // One bad entry costs only itself: the whole original is kept beside, the good entries stay.
    std::string error;
    auto aside = Files::CopyAside(file, read.text, &error);
    if (!aside) {
      s.writeBlocked = true;  // without its copy the original must not be replaced
      Debug::LogError("PlayerPrefs: " + name + " has bad entries (" + Quoted(bad) +
                      ") and could not be kept aside (" + error + "); the other " +
                      std::to_string(s.values.size()) + " are read, the file is not written in this run");
      return;
    }
    Debug::LogError("PlayerPrefs: " + name + " has bad entries (" + Quoted(bad) +
                    "), set aside; kept the file as " + aside->filename().string() + ", the other " +
                    std::to_string(s.values.size()) + " entries stay");
    std::string werr;
    if (!Files::WriteAtomic(file, Serialize(s.values), &werr))
      Debug::LogError("PlayerPrefs: cannot save: " + werr);
    return;
  }
  std::string error;
  if (auto aside = Files::MoveAside(file, &error)) {
    Debug::LogError("PlayerPrefs: " + name + " is unreadable (" + reason + "); kept as " +
                    aside->filename().string() + ", starting with empty preferences");
  } else {
    Debug::LogError("PlayerPrefs: " + name + " is unreadable (" + reason + ") and could not be kept aside (" +
                    error + "); starting with empty preferences");
  }
}

// Locks the store and makes sure it has been loaded.
struct Access {
  PrefsState& s = State();
  std::lock_guard<std::recursive_mutex> lock{s.mutex};
  Access() {
    if (!s.loaded) LoadLocked(s);
  }
};

template <class T>
T Get(const std::string& key, const T& def) {
  Access a;
  auto it = a.s.values.find(key);
  if (it == a.s.values.end()) return def;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

template <class T>
void Set(const std::string& key, T v) {
  Access a;
  a.s.values[key] = std::move(v);
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
  return Get<int>(key, def);
}
void PlayerPrefs::SetInt(const std::string& key, int v) {
  Set<int>(key, v);
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
  return Get<float>(key, def);
}
void PlayerPrefs::SetFloat(const std::string& key, float v) {
  Set<float>(key, v);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Get<std::string>(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
  Set<std::string>(key, v);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  Access a;
  return a.s.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Access a;
  a.s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
  Access a;
  a.s.values.clear();
}

std::string PlayerPrefs::Snapshot() {
  Access a;
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, value] : a.s.values) {
    if (auto* i = std::get_if<int>(&value))
      root[key] = *i;
    else if (auto* f = std::get_if<float>(&value))
      root[key] = FloatToJson(*f);
    else
      root[key] = std::get<std::string>(value);
  }
  return JsonText(root);
}

void PlayerPrefs::Save() {
  Access a;
  if (a.s.writeBlocked) return;  // said once, when the file could not be read
  std::string text = Serialize(a.s.values);
  std::filesystem::path file = PrefsFile();
  if (text == a.s.savedText && file == a.s.savedFile && Files::Exists(file)) return;
  std::string error;
  // Held to the end of the frame when a batch is open; a write that fails then is said, and the next
  // save writes again whatever it holds.
  auto failed = [](const std::string& why) {
    Debug::LogError("PlayerPrefs: cannot save: " + why);
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.savedText.clear();
    s.savedFile.clear();
  };
  if (!Files::Save(file, text, &error, failed)) {
    failed(error);
    return;
  }
  a.s.savedText = std::move(text);
  a.s.savedFile = std::move(file);
}

bool PlayerPrefs::CanWrite() {
  Access a;
  return !a.s.writeBlocked && !Files::LastFailure(PrefsFile());
}

void PlayerPrefs::Load() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s);
}

}  // namespace engine
