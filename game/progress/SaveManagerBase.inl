// Template definitions of SaveManagerBase; included by its header only.
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"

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
  if (!engine::Files::WriteAtomic(_localName, "", &err)) {
    engine::Debug::LogError("Save: cannot create " + _localName.string() + ": " + err);
    return;
  }
  engine::Debug::Log("创建一个");
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::ReadDataJson() {
  Init();
  if (!engine::Files::Exists(_localName)) {
    engine::Debug::Log("找不到存档文件");
    CreateFile();
  }
  // A file that cannot be created (read-only folder) is not waited for: the game plays on without it.
  std::string text = engine::Files::ReadAll(_localName).value_or("");
  engine::Debug::Log("读取的数据为:" + text);
  if (text.empty()) {
    OnEmptyFile();
    return;
  }
  engine::Debug::Log("数据不为空");
  Map parsed;
  try {
    parsed = Parse(text);
  } catch (const JsonData::exception& e) {
    KeepAside(e.what());
    OnEmptyFile();
    return;
  }
  ContainerMap() = std::move(parsed);
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::SaveDataJson() {
  if (_localName.empty()) Init();  // a write before any read still lands in the data folder
  const std::string text = Serialize(ContainerMap());
  std::string err;
  if (!engine::Files::WriteAtomic(_localName, text + "\n", &err)) {
    engine::Debug::LogError("Save: cannot write " + _localName.string() + ": " + err);
    return;
  }
  engine::Debug::Log("新数据为：" + text);
  engine::Debug::Log("保存成功");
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
  return j.dump();
}

template <class Derived, class Record>
typename SaveManagerBase<Derived, Record>::Map SaveManagerBase<Derived, Record>::Parse(const std::string& text) {
  JsonData j = JsonData::parse(text);
  if (!j.is_object()) throw JsonData::type_error::create(302, "the save file must hold one object", &j);
  Map map;
  for (auto it = j.begin(); it != j.end(); ++it) map.Set(it.key(), it.value().template get<Record>());
  return map;
}

template <class Derived, class Record>
void SaveManagerBase<Derived, Record>::KeepAside(const std::string& reason) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::filesystem::path aside = _localName;
  aside += std::string(".corrupt-") + stamp;
  std::error_code ec;
  for (int i = 1; std::filesystem::exists(aside, ec); ++i) {  // never overwrite an earlier copy
    aside = _localName;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(i);
  }
  std::filesystem::rename(_localName, aside, ec);
  if (ec) {
    engine::Debug::LogError("Save: " + _fileName + " is unreadable (" + reason + ") and could not be kept aside (" +
                            ec.message() + "); going on without its data");
    return;
  }
  engine::Debug::LogError("Save: " + _fileName + " is unreadable (" + reason + "); kept as " +
                          aside.filename().string() + ", going on as for an empty file");
  CreateFile();
}

}  // namespace game
