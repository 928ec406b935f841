// SPDX-License-Identifier: MIT
#include "game/progress/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/ui/Text.h"
#include "game/foundation/AssistMethods.h"

namespace game {

namespace {

// Holds the player's settings in memory and mirrors them in a JSON file. Loading starts from the
// defaults, lets Apply lay the file's values over them, and keeps a copy of the original before a
// corrected version is written. Setters bring a value into range and, if it differs from the
// current one, store it before raising Changed. _onDisk remembers the last text known to be in the
// file, which spares needless writes, and _writeBlocked protects a file that could not be read or
// copied. The names here follow the order of KeyAction, because both are used with the same index.
constexpr std::array<std::string_view, kKeyActionCount> kActionNames = {"MoveLeft", "MoveRight", "MoveUp",
                                                                        "MoveDown", "Throw",     "Pause"};

std::string TypeName(const JsonData& v) {
  return v.type_name();
}

// A whole number from a JSON number, or nothing for any other type or a number too large to mean one.
std::optional<long long> WholeNumber(const JsonData& v) {
  if (v.is_number_integer()) {
    // Tested while still unsigned, since a value beyond the signed range would not survive the
    // conversion below.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > 1'000'000'000ULL) return 1'000'000'000LL;
    long long n = v.get<long long>();
    return std::clamp(n, -1'000'000'000LL, 1'000'000'000LL);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // Clamped before rounding so the result fits; halves round away from zero, so 2.5 gives 3 and
    // -2.5 gives -3.
    return static_cast<long long>(std::llround(std::clamp(d, -1e9, 1e9)));
  }
  return std::nullopt;
}

}  // namespace

PlayerSettings::PlayerSettings() {
  Load();
}

PlayerSettings::~PlayerSettings() {
  engine::Text::SetScale(1);  // a reset leaves no scale behind for the next one
}

std::filesystem::path PlayerSettings::FilePath() const {
  return engine::DataFolder::Path() / kFileName;
}

std::string_view PlayerSettings::ActionName(KeyAction a) {
  size_t i = static_cast<size_t>(a);
  // A value outside the enumeration gives an empty name instead of reading past the table.
  return i < kActionNames.size() ? kActionNames[i] : std::string_view{};
}

// Returns the first action holding the code. The answer is unambiguous while no two actions share
// a code, which is why BindKey and Apply swap codes instead of just overwriting one.
std::optional<KeyAction> PlayerSettings::ActionOf(int scanCode) const {
  for (size_t i = 0; i < _keys.size(); ++i)
    if (_keys[i] == scanCode) return static_cast<KeyAction>(i);
  return std::nullopt;
}

void PlayerSettings::SetDefaults() {
  _musicVolume = kVolumeMax;
  _effectsVolume = kVolumeMax;
  _textSize = 100;
  _screenShake = true;
  _hitStop = true;
  _joystickSize = kJoystickSizeDefault;
  _joystickOpacity = kJoystickOpacityDefault;
  _vibration = true;
  _networkTime = true;
  _keys = kDefaultKeys;
}

int PlayerSettings::NearestTextSize(int v) {
  int best = kTextSizes[0];
  for (int s : kTextSizes)
    if (std::abs(s - v) < std::abs(best - v)) best = s;
  return best;
}

std::string PlayerSettings::Serialize() const {
  JsonData j = JsonData::object();
  j["musicVolume"] = _musicVolume;
  j["effectsVolume"] = _effectsVolume;
  j["textSize"] = _textSize;
  j["screenShake"] = _screenShake;
  j["hitStop"] = _hitStop;
  j["joystickSize"] = _joystickSize;
  j["joystickOpacity"] = _joystickOpacity;
  j["vibration"] = _vibration;
  j["networkTime"] = _networkTime;
  JsonData keys = JsonData::object();
  for (size_t i = 0; i < _keys.size(); ++i) keys[std::string(kActionNames[i])] = _keys[i];
  j["keys"] = keys;
  return j.dump();
}

void PlayerSettings::Load() {
  LoadFile();
  // Runs whichever way LoadFile returned, so the text scale also matches when the defaults are in
  // use.
  engine::Text::SetScale(TextScale());
}

void PlayerSettings::LoadFile() {
  // Defaults go in first because Apply touches only the members the file names; a file with a
  // volume alone leaves the rest at their defaults.
  SetDefaults();
  _writeBlocked = false;
  _onDisk.reset();
  const std::filesystem::path path = FilePath();
  engine::Files::ReadResult read = engine::Files::Read(path, kMaxFileBytes);
  if (read.status == engine::Files::ReadStatus::Missing) return;  // a first start: the defaults
  if (read.status == engine::Files::ReadStatus::Failed) {
    _writeBlocked = true;
    engine::Debug::LogError("Settings: " + read.error + "; " + kFileName +
                            " is left as it is and not written in this run, using the defaults");
    return;
  }
  // Moves the unreadable file out of the way. On success writing stays allowed, since the next
  // Store creates a new file; on failure it is blocked so that the original survives.
  auto keepAside = [&](const std::string& reason) {
    std::string error;
    auto aside = engine::Files::MoveAside(path, &error);
    if (!aside) {
      _writeBlocked = true;
      engine::Debug::LogError(std::string("Settings: ") + kFileName + " is unreadable (" + reason +
                              ") and could not be kept aside (" + error + "); using the defaults");
      return;
    }
    engine::Debug::LogError(std::string("Settings: ") + kFileName + " is unreadable (" + reason +
                            "); kept as " + aside->filename().string() + ", using the defaults");
  };
  if (read.status == engine::Files::ReadStatus::TooLarge) {
    keepAside(read.error);
    return;
  }
  const std::string& text = read.text;
  // Blank text would make the JSON parser throw and the file would be moved aside as unreadable,
  // so it is caught before that.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Debug::Log(std::string("Settings: ") + kFileName + " is empty, using the defaults");
    _onDisk = text;
    return;
  }
  std::string problems;
  try {
    Apply(text, &problems);
  } catch (const JsonData::exception& e) {
    // Clears whatever Apply may have assigned before it threw, so a refused file leaves no partial
    // settings.
    SetDefaults();
    keepAside(e.what());
    return;
  }
  // From here on the text counts as the file's content, and Store below compares with it before
  // deciding to write.
  _onDisk = text;
  if (problems.empty()) return;
  std::string error;
  auto aside = engine::Files::CopyAside(path, text, &error);
  if (!aside) {
    _writeBlocked = true;  // without its copy the original must not be replaced
    engine::Debug::LogError(std::string("Settings: ") + kFileName + ": " + problems +
                            "; the rest is read; the original could not be kept aside (" + error +
                            ") and is not written in this run");
    return;
  }
  engine::Debug::LogError(std::string("Settings: ") + kFileName + ": " + problems +
                          "; the rest is read, the original kept as " + aside->filename().string());
  // Writes the corrected settings at once, so the same problems are not reported and copied aside
  // again on the next start.
  Store();
}

void PlayerSettings::Apply(std::string_view text, std::string* problems) {
  const JsonData j = JsonData::parse(text);
  if (!j.is_object()) throw JsonData::type_error::create(302, "the settings file must hold one object", &j);
  std::vector<std::string> clamped, dropped;

  // Reads one number into its field. A value of another type goes to the dropped list and the
  // field keeps what it had; a value that had to change is used and goes to the clamped list.
  auto number = [&](const char* key, const JsonData& v, int lo, int hi, int& out,
                    int (*snap)(int) = nullptr) {
    std::optional<long long> n = WholeNumber(v);
    if (!n) {
      dropped.push_back(std::string(key) + " (" + TypeName(v) + ")");
      return;
    }
    long long c = std::clamp<long long>(*n, lo, hi);
    // The snap runs after the clamp, so it never sees a number outside lo to hi.
    int value = snap ? snap(static_cast<int>(c)) : static_cast<int>(c);
    // 7.0 counts as exact and passes silently, while 7.4 is read as 7 and reported, although the
    // rounded number itself was in range.
    bool exact = v.is_number_integer() || (v.is_number_float() && v.get<double>() == static_cast<double>(*n));
    if (value != *n || !exact)
      clamped.push_back(std::string(key) + " " + v.dump() + " -> " + std::to_string(value));
    out = value;
  };
  auto flag = [&](const char* key, const JsonData& v, bool& out) {
    if (!v.is_boolean()) {
      dropped.push_back(std::string(key) + " (" + TypeName(v) + ")");
      return;
    }
    out = v.get<bool>();
  };
  auto keys = [&](const JsonData& v) {
    if (!v.is_object()) {
      dropped.push_back("keys (" + TypeName(v) + ")");
      return;
    }
    // Marks the actions this file has bound so far, which tells a default that may be swapped away
    // from a choice that must stay.
    std::array<bool, kKeyActionCount> given{};
    for (auto it = v.begin(); it != v.end(); ++it) {
      auto name = std::find(kActionNames.begin(), kActionNames.end(), it.key());
      if (name == kActionNames.end()) {
        dropped.push_back("keys." + it.key() + " (unknown)");
        continue;
      }
      size_t i = static_cast<size_t>(name - kActionNames.begin());
      const JsonData& code = it.value();
      if (!code.is_number_integer() || code.get<long long>() < kScanMin || code.get<long long>() > kScanMax) {
        dropped.push_back("keys." + it.key() + " (" + code.dump() + ")");
        continue;
      }
      // Read as a row of rebindings over the defaults: a key another action holds swaps with it,
      // unless the file gave that action the key already (bound twice: the first one stays).
      const int scan = static_cast<int>(code.get<long long>());
      // Say MoveLeft holds code 4 and MoveRight code 7. A file with MoveLeft 7 finds MoveRight as
      // the holder, hands it 4 and gives MoveLeft 7. If the file also has MoveRight 7, the holder
      // is now MoveLeft, already given, so that entry is dropped and MoveRight keeps 4.
      std::optional<KeyAction> holder = ActionOf(scan);
      if (holder && static_cast<size_t>(*holder) != i && given[static_cast<size_t>(*holder)]) {
        dropped.push_back("keys." + it.key() + " (" + code.dump() + ", bound twice)");
        continue;
      }
      // The holder takes the old code of this action before it is overwritten, so no code is lost
      // or shared. If the action already holds the code, this assigns it to itself.
      if (holder) _keys[static_cast<size_t>(*holder)] = _keys[i];
      _keys[i] = scan;
      given[i] = true;
    }
  };

  // Members are matched by name, and an unknown one is reported as dropped. Serialize does not
  // write it back, so after the rewrite it remains only in the copy kept aside.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const JsonData& v = it.value();
    if (key == "musicVolume")
      number("musicVolume", v, 0, kVolumeMax, _musicVolume);
    else if (key == "effectsVolume")
      number("effectsVolume", v, 0, kVolumeMax, _effectsVolume);
    else if (key == "textSize")
      number("textSize", v, kTextSizes.front(), kTextSizes.back(), _textSize, &NearestTextSize);
    else if (key == "screenShake")
      flag("screenShake", v, _screenShake);
    else if (key == "hitStop")
      flag("hitStop", v, _hitStop);
    else if (key == "joystickSize")
      number("joystickSize", v, kJoystickSizeMin, kJoystickSizeMax, _joystickSize);
    else if (key == "joystickOpacity")
      number("joystickOpacity", v, kJoystickOpacityMin, kJoystickOpacityMax, _joystickOpacity);
    else if (key == "vibration")
      flag("vibration", v, _vibration);
    else if (key == "networkTime")
      flag("networkTime", v, _networkTime);
    else if (key == "keys")
      keys(v);
    else
      dropped.push_back(key + " (unknown)");
  }
  auto join = [](const std::vector<std::string>& list) {
    std::string s;
    for (const std::string& e : list) s += (s.empty() ? "" : ", ") + e;
    return s;
  };
  if (!clamped.empty()) *problems += "clamped " + join(clamped);
  if (!dropped.empty())
    *problems += (problems->empty() ? "" : "; ") + std::string("dropped ") + join(dropped);
}

void PlayerSettings::Store() {
  if (_writeBlocked) return;  // said once, when the file could not be read
  const std::filesystem::path path = FilePath();
  const std::string text = Serialize() + "\n";
  // Equal text needs no write, unless the file has been deleted meanwhile; then it is created
  // again.
  if (_onDisk && text == *_onDisk && engine::Files::Exists(path)) return;
  std::string err;
  const std::string name = path.string();
  auto failed = [name](const std::string& why) {
    engine::Debug::LogError("Settings: cannot write " + name + ": " + why);
  };
  if (!engine::Files::Save(path, text, &err, failed)) {
    failed(err);
    // _onDisk keeps its old value after a failed write, so the next Store does not mistake the new
    // text for saved.
    return;
  }
  _onDisk = text;
}

namespace {
template <class T>
bool Assign(T& field, T value) {
  // The false result for an unchanged value is what keeps setters from writing the file and
  // raising Changed for nothing.
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

// Evaluates the assignment once and stores before raising Changed, so listeners run after the
// attempt to save. The do-while makes it one statement that takes the semicolon at the call.
#define FLAIL_SETTING_CHANGED(expr) \
  do {                              \
    if (expr) {                     \
      Store();                      \
      Changed.Invoke();             \
    }                               \
  } while (0)

void PlayerSettings::SetMusicVolume(int v) {
  FLAIL_SETTING_CHANGED(Assign(_musicVolume, std::clamp(v, 0, kVolumeMax)));
}
void PlayerSettings::SetEffectsVolume(int v) {
  FLAIL_SETTING_CHANGED(Assign(_effectsVolume, std::clamp(v, 0, kVolumeMax)));
}
void PlayerSettings::SetTextSize(int v) {
  // Written out instead of using the macro because the new scale must be in place before Changed
  // is raised; listeners may lay out text in response. The comparison is made with the snapped
  // size, so a request that lands on the current size does nothing.
  if (!Assign(_textSize, NearestTextSize(v))) return;
  engine::Text::SetScale(TextScale());
  Store();
  Changed.Invoke();
}
void PlayerSettings::SetScreenShake(bool on) {
  FLAIL_SETTING_CHANGED(Assign(_screenShake, on));
}
void PlayerSettings::SetHitStop(bool on) {
  FLAIL_SETTING_CHANGED(Assign(_hitStop, on));
}
void PlayerSettings::SetJoystickSize(int v) {
  FLAIL_SETTING_CHANGED(Assign(_joystickSize, std::clamp(v, kJoystickSizeMin, kJoystickSizeMax)));
}
void PlayerSettings::SetJoystickOpacity(int v) {
  FLAIL_SETTING_CHANGED(Assign(_joystickOpacity, std::clamp(v, kJoystickOpacityMin, kJoystickOpacityMax)));
}
void PlayerSettings::SetVibration(bool on) {
  FLAIL_SETTING_CHANGED(Assign(_vibration, on));
}
void PlayerSettings::SetNetworkTime(bool on) {
  FLAIL_SETTING_CHANGED(Assign(_networkTime, on));
}

// Binds a key while keeping codes distinct: an action that already holds the code receives this
// action's old one in exchange. It returns false for an action or code out of range and changes
// nothing then. Binding the code already held is a success without a write or an event.
bool PlayerSettings::BindKey(KeyAction a, int scanCode) {
  size_t i = static_cast<size_t>(a);
  if (i >= _keys.size() || scanCode < kScanMin || scanCode > kScanMax) return false;
  if (_keys[i] == scanCode) return true;
  if (std::optional<KeyAction> holder = ActionOf(scanCode)) _keys[static_cast<size_t>(*holder)] = _keys[i];
  _keys[i] = scanCode;
  Store();
  Changed.Invoke();
  return true;
}

void PlayerSettings::ResetKeys() {
  // The arrays are compared as a whole, so a reset with the defaults already in place neither
  // writes nor raises Changed.
  FLAIL_SETTING_CHANGED(Assign(_keys, kDefaultKeys));
}

#undef FLAIL_SETTING_CHANGED

}  // namespace game
