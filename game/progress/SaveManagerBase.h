// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// What the six save managers share: one JSON file in "JsonData" under the persistent data folder,
// holding one container's map as a single-line object, member per entry in the map's order. Writes
// replace the file atomically. A file that cannot be read as that form is kept aside unchanged
// ("NAME.corrupt-<UTC time>"), reported in one error line, and the game goes on as for an empty file.
// A file with some records that do not read keeps the others: the whole original is copied aside,
// the bad records are named in one error line, and the file is rewritten with the good ones.
// Only a missing file means a fresh start: a file that is there but cannot be read (access denied,
// an I/O error) is logged once and never written in this run, and the game plays on with the
// container's defaults in memory.
template <class Derived, class Record>
class SaveManagerBase : public MonoSingleton<Derived> {
 public:
  using Map = OrderedMap<std::string, Record>;
  // A save file larger than this is no file the game wrote: it is kept aside like a damaged one.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Sets the folder, the file name and the full path from the data folder as it is now.
  void Init();
  // Creates the folder and an empty file when they are missing.
  void CreateFile();
  // Loads the file into the container, creating it first when missing. An empty (or unreadable) file
  // leaves the container empty; otherwise the file's map replaces the container's content.
  void ReadDataJson();
  // Writes the whole container map. "保存成功" is logged when the file has landed; a failed write is
  // logged and tried again with the next batch.
  void SaveDataJson();
  // False while the file cannot be kept: it could not be read at boot (and is never replaced this
  // run), or its last write failed and none has landed since. What holds goods refuses to grant then.
  bool CanWrite() const;

  const std::filesystem::path& LocalName() const { return _localName; }

  // The file text of `map` (without the final line break), and back; Parse throws the reader's
  // exceptions on text that is not that form. Given `bad`, a record that does not read is left out
  // and its key listed there instead of throwing.
  static std::string Serialize(const Map& map);
  static Map Parse(const std::string& text, std::vector<std::string>* bad = nullptr);

 protected:
  virtual const char* FileName() const = 0;
  virtual Map& ContainerMap() = 0;
  // Called when the file is empty; the base logs that the data starts empty.
  virtual void OnEmptyFile();
  void SaveMerged(const Map& map);

  std::filesystem::path _path;
  std::string _fileName;
  std::filesystem::path _localName;

 private:
  bool _writeBlocked = false;          // the file could not be read at boot: this run never replaces it
  std::optional<std::string> _onDisk;  // the file's bytes as last read or written by this run
  void KeepAside(const std::string& reason);
  void SetAsideRecords(const std::string& text, const std::vector<std::string>& bad);
};

}  // namespace game

#include "game/progress/SaveManagerBase.inl"
