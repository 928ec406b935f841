#include "engine/io/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  std::recursive_mutex mutex;
  bool loaded = false;
  std::map<std::string, Value> values;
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
  return root.dump(1) + "\n";
}

// Fills `out` or returns a short reason why the text is not a prefs file.
std::string Parse(const std::string& text, std::map<std::string, Value>& out) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) return "not valid JSON";
  if (!root.is_object()) return "not a JSON object";
  for (const auto& [key, entry] : root.items()) {
    auto bad = [&] { return "bad entry \"" + key + "\""; };
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string())
      return bad();
    const std::string& t = entry["t"].get_ref<const std::string&>();
    const nlohmann::json& v = entry["v"];
    if (t == "i") {
      if (!v.is_number_integer()) return bad();
      auto n = v.get<int64_t>();
      if (n < INT32_MIN || n > INT32_MAX) return bad();
      out[key] = static_cast<int>(n);
    } else if (t == "f") {
      float f = 0;
      if (!FloatFromJson(v, f)) return bad();
      out[key] = f;
    } else if (t == "s") {
      if (!v.is_string()) return bad();
      out[key] = v.get<std::string>();
    } else {
      return bad();
    }
  }
  return {};
}

std::filesystem::path CorruptName(const std::filesystem::path& file) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::filesystem::path aside = file;
  aside += std::string(".corrupt-") + stamp;
  // Never overwrite an earlier kept copy.
  std::error_code ec;
  for (int i = 1; std::filesystem::exists(aside, ec); ++i) {
    aside = file;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(i);
  }
  return aside;
}

void LoadLocked(PrefsState& s) {
  s.loaded = true;
  s.values.clear();
  std::filesystem::path file = PrefsFile();
  auto text = Files::ReadAll(file);
  if (!text) return;  // first run: no prefs yet
  std::map<std::string, Value> parsed;
  std::string reason = Parse(*text, parsed);
  if (reason.empty()) {
    s.values = std::move(parsed);
    return;
  }
  std::filesystem::path aside = CorruptName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: " + file.filename().string() + " is unreadable (" + reason +
                    ") and could not be kept aside (" + ec.message() + "); starting with empty preferences");
  } else {
    Debug::LogError("PlayerPrefs: " + file.filename().string() + " is unreadable (" + reason + "); kept as " +
                    aside.filename().string() + ", starting with empty preferences");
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
  return root.dump();
}

void PlayerPrefs::Save() {
  Access a;
  std::string error;
  if (!Files::WriteAtomic(PrefsFile(), Serialize(a.s.values), &error))
    Debug::LogError("PlayerPrefs: cannot save: " + error);
}

void PlayerPrefs::Load() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s);
}

}  // namespace engine
