// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The key-value preference store: typed ints, floats and strings, kept in memory and written to
// "prefs.json" in the data folder by Save() (atomically). The file is one JSON object of typed
// entries: {"PlayerCoin": {"t": "i", "v": 120}, "CoinRate": {"t": "f", "v": 1.5}, "Language":
// {"t": "s", "v": "chinese"}}.
//
// A key read with the wrong type gives the default, as the common engines do. Any access before
// Load() loads the file first. Only a missing file means a fresh start. A file that is there but
// cannot be read (access denied, an I/O error) is logged once and never written in this run: the game
// plays on with the defaults in memory. A prefs file that cannot be read as that form is renamed to
// "prefs.json.corrupt-<UTC time>" (as is one over kMaxFileBytes) with one error line, and the store
// starts empty; only the newest few such copies are kept.
// Main thread use is expected; calls are nonetheless serialised.
struct PlayerPrefs {
  // A prefs file larger than this is no file the game wrote: it is kept aside like a damaged one.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int v);
  static float GetFloat(const std::string& key, float def = 0.f);
  static void SetFloat(const std::string& key, float v);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& v);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Every key with its current (possibly unsaved) value, as plain JSON text: {"key": value}.
  static std::string Snapshot();

  static void Save();  // errors are logged; the in-memory values stay
  // False while the file cannot be kept: it could not be read (never replaced in this run), or its
  // last write failed and none has landed since.
  static bool CanWrite();
  static void Load();  // (re)reads DataFolder::Path()/prefs.json, dropping unsaved writes
};

}  // namespace engine
