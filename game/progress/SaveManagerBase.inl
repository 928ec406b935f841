// Template definitions of SaveManagerBase; included by its header only.
#include <system_error>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace game {

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::Init() {
  _path = engine::DataFolder::Path() / "JsonData";
  _fileName = FileName();
  _localName = _path / _fileName;
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::CreateFile() {
  std::error_code ec;
  if (!std::filesystem::is_directory(_path, ec)) {
    engine::Debug::Log("创建一个");
    std::filesystem::create_directories(_path, ec);
    if (ec) engine::Debug::LogError("Save: cannot create " + _path.string() + ": " + ec.message());
  }
  _localName = _path / _fileName;
  if (engine::Files::Exists(_localName)) return;
  std::string err;
  const std::string name = _localName.string();
  auto failed = [name](const std::string& why) {
    engine::Debug::LogError("Save: cannot create " + name + ": " + why);
  };
  if (!engine::Files::Save(_localName, "", &err, failed)) {
    failed(err);
    return;
  }
  engine::Debug::Log("创建一个");
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::ReadDataJson() {
  Init();
  _writeBlocked = false;
  _onDisk.reset();
  engine::Files::ReadResult read = engine::Files::Read(_localName, kMaxFileBytes);
  if (read.status == engine::Files::ReadStatus::Missing) {
    engine::Debug::Log("找不到存档文件");
    CreateFile();
    // A file that cannot be created (read-only folder) is not waited for: the game plays on without it.
    read = engine::Files::Read(_localName, kMaxFileBytes);
  }
  if (read.status == engine::Files::ReadStatus::TooLarge ||
      read.status == engine::Files::ReadStatus::NotAFile) {
    KeepAside(read.error);
    OnEmptyFile();
    return;
  }
  if (read.status == engine::Files::ReadStatus::Failed) {
    // The player's file is there but cannot be read: never take that for an empty one.
    _writeBlocked = true;
    engine::Debug::LogError("Save: " + read.error + "; " + _fileName +
                            " is left as it is and not written in this run, playing on with its defaults");
    OnEmptyFile();
    return;
  }
  const std::string& text = read.text;
  _onDisk = text;
  engine::Debug::Log("读取的数据为:" + text);
  if (text.empty()) {
    OnEmptyFile();
    return;
  }
  engine::Debug::Log("数据不为空");
  Map parsed;
  std::vector<std::string> bad;
  try {
    parsed = Parse(text, &bad);
  } catch (const JsonData::exception& e) {
    KeepAside(e.what());
    OnEmptyFile();
    return;
  }
  ContainerMap() = std::move(parsed);
  if (!bad.empty()) SetAsideRecords(text, bad);
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::SetAsideRecords(const std::string& text,
                                                       const std::vector<std::string>& bad) {
  // One bad record costs only itself: the whole original is kept beside, the good records stay.
  std::string keys;
  for (const std::string& k : bad) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
  const std::string kept = std::to_string(ContainerMap().size());
  std::string error;
  auto aside = engine::Files::CopyAside(_localName, text, &error);
  if (!aside) {
    _writeBlocked = true;  // without its copy the original must not be replaced
    engine::Debug::LogError("Save: " + _fileName + " has bad records (" + keys +
                            ") and could not be kept aside (" + error + "); the other " + kept +
                            " are read, the file is not written in this run");
    return;
  }
  engine::Debug::LogError("Save: " + _fileName + " has bad records (" + keys +
                          "), set aside; kept the file as " + aside->filename().string() + ", the other " +
                          kept + " records stay");
  SaveDataJson();
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::SaveDataJson() {
  if (_localName.empty()) Init();  // a write before any read still lands in the data folder
  if (_writeBlocked) return;       // said once, when the file could not be read
  const std::string text = Serialize(ContainerMap()) + "\n";
  // The same bytes as the file already holds: nothing to write (a battle's start and its end both
  // empty the cards, a window closed without a change writes what it read). A file whose last write
  // failed is written again whatever it holds.
  if (text == _onDisk && engine::Files::Exists(_localName) && !engine::Files::LastFailure(_localName)) return;
  std::string err;
  const std::string name = _localName.string();
  // The outcome comes back at a later frame: the manager may be gone by then, so the handlers hold
  // only the file's name.
  auto failed = [name](const std::string& why) {
    engine::Debug::LogError("Save: cannot write " + name + ": " + why);
  };
  auto landed = [] { engine::Debug::Log("保存成功"); };
  engine::Debug::Log("新数据为：" + text.substr(0, text.size() - 1));
  if (!engine::Files::Save(_localName, text, &err, failed, landed)) {
    failed(err);
    _onDisk.reset();
    return;
  }
  _onDisk = text;
}

template <class Derived, class Record>
bool SaveManagerBase<Derived, Record>::CanWrite() const {
  if (_writeBlocked) return false;
  return _localName.empty() || !engine::Files::LastFailure(_localName);
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::SaveMerged(const Map& map) {
  if (map.empty()) {
    engine::Debug::LogError(std::string("Save: ") + FileName() + ": nothing to merge");
  } else {
    const auto& first = map.EntryAt(0);
    engine::Debug::Log("传入的id = " + first.first);
    Map& mine = ContainerMap();
    engine::Debug::Log(mine.ContainsKey(first.first) ? "修改" : "新增");
    mine.Set(first.first, first.second);
  }
  SaveDataJson();
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::OnEmptyFile() {
  engine::Debug::Log("数据为空,初始化數據");
}

template <class Derived, class Record>
std::string SaveManagerBase<Derived, Record>::Serialize(const Map& map) {
  JsonData j = JsonData::object();
  for (const auto& e : map) j[e.first] = e.second;
  return engine::JsonText(j);
}

template <class Derived, class Record>
typename SaveManagerBase<Derived, Record>::Map SaveManagerBase<Derived, Record>::Parse(
    const std::string& text, std::vector<std::string>* bad) {
  JsonData j = JsonData::parse(text);
  if (!j.is_object()) throw JsonData::type_error::create(302, "the save file must hold one object", &j);
  Map map;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!bad) {
      map.Set(it.key(), it.value().template get<Record>());
      continue;
    }
    try {
      map.Set(it.key(), it.value().template get<Record>());
    } catch (const JsonData::exception&) {
      bad->push_back(it.key());
    }
  }
  return map;
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::KeepAside(const std::string& reason) {
  _onDisk.reset();
  std::string error;
  auto aside = engine::Files::MoveAside(_localName, &error);
  if (!aside) {
    engine::Debug::LogError("Save: " + _fileName + " is unreadable (" + reason +
                            ") and could not be kept aside (" + error + "); going on without its data");
    return;
  }
  engine::Debug::LogError("Save: " + _fileName + " is unreadable (" + reason + "); kept as " +
                          aside->filename().string() + ", going on as for an empty file");
  CreateFile();
}

}  // namespace game
