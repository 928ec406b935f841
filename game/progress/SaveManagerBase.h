#pragma once

#include <filesystem>
#include <string>

#include "game/foundation/AssistMethods.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// What the six save managers share: one JSON file in "JsonData" under the persistent data folder,
// holding one container's map as a single-line object, member per entry in the map's order. Writes
// replace the file atomically. A file that cannot be read as that form is kept aside unchanged
// ("NAME.corrupt-<UTC time>"), reported in one error line, and the game goes on as for an empty file.
template <class Derived, class Record>
class SaveManagerBase : public MonoSingleton<Derived> {
 public:
  using Map = OrderedMap<std::string, Record>;

  // Sets the folder, the file name and the full path from the data folder as it is now.
  void Init();
  // Creates the folder and an empty file when they are missing.
  void CreateFile();
  // Loads the file into the container, creating it first when missing. An empty (or unreadable) file
  // leaves the container empty; otherwise the file's map replaces the container's content.
  void ReadDataJson();
  // Writes the whole container map.
  void SaveDataJson();

  const std::filesystem::path& LocalName() const { return _localName; }

  // The file text of `map` (without the final line break), and back; Parse throws the reader's
  // exceptions on text that is not that form.
  static std::string Serialize(const Map& map);
  static Map Parse(const std::string& text);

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
  void KeepAside(const std::string& reason);
};

}  // namespace game

#include "game/progress/SaveManagerBase.inl"
