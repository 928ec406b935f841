// SPDX-License-Identifier: MIT
#include "game/foundation/FileManager.h"

#include <system_error>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace fs = std::filesystem;

namespace game {

// Wraps reading, writing, listing and removing of text files, and the reading of packaged text
// resources. Failures come back as false or nothing, and the file-system calls use the error_code
// overloads, so a disk error does not surface as a filesystem exception. SaveText prepares the
// folder and leaves the writing to SaveTextToFile.
std::optional<std::string> FileManager::ReadResourceText(std::string_view resPath) const {
  auto asset = engine::Resources::Load<engine::TextAsset>(resPath);
  if (!asset) return std::nullopt;  // the loader has logged which path is missing
  return asset->text;
}

std::optional<std::string> FileManager::ReadTextFile(const fs::path& path) const {
  if (!IsFileExists(path)) return std::nullopt;
  return engine::Files::ReadAll(path);
}

// False for a directory and also when the path cannot be examined.
bool FileManager::IsFileExists(const fs::path& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileManager::IsDirectorExists(const fs::path& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool FileManager::SaveTextToFile(const fs::path& path, std::string_view text) const {
  std::string data(text);
  data += '\n';
  std::string err;
  const std::string name = path.string();
  // Holds its own copy of the name, so the handler does not depend on this function's locals.
  auto failed = [name](const std::string& why) {
    engine::Debug::LogError("FileManager: cannot write " + name + ": " + why);
  };
  if (!engine::Files::Save(path, std::move(data), &err, failed)) {
    failed(err);
    return false;
  }
  return true;
}

bool FileManager::SaveText(const fs::path& folder, std::string_view fileName, std::string_view text) const {
  std::error_code ec;
  if (!IsDirectorExists(folder)) fs::create_directories(folder, ec);
  // ec stays clear when the folder already exists, so this catches just a failed creation.
  if (ec) {
    engine::Debug::LogError("FileManager: cannot create " + folder.string() + ": " + ec.message());
    return false;
  }
  return SaveTextToFile(folder / fs::path(std::string(fileName)), text);
}

void FileManager::RemoveFile(const fs::path& path) const {
  std::error_code ec;
  // A missing file is no error: ec stays clear and nothing is logged.
  if (IsFileExists(path)) fs::remove(path, ec);
  if (ec) engine::Debug::LogError("FileManager: cannot remove " + path.string() + ": " + ec.message());
}

void FileManager::RemoveDirector(const fs::path& path) const {
  std::error_code ec;
  if (!IsDirectorExists(path)) return;
  fs::remove(path, ec);  // not remove_all: a folder with content is the caller's mistake
  if (ec) engine::Debug::LogError("FileManager: cannot remove " + path.string() + ": " + ec.message());
}

std::optional<std::vector<std::string>> FileManager::CheckFilesInDirector(const fs::path& folder,
                                                                          std::string_view extension) const {
  if (!IsDirectorExists(folder)) return std::nullopt;
  std::string suffix(1, '.');
  suffix += extension;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec so that one unreadable entry is passed over without ending the loop.
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    std::string name = it->path().filename().string();
    // The length test keeps the subtraction from wrapping below zero and drops a file named just
    // ".json", whose name would be empty. With extension "json", "save1.json" has 10 characters
    // and the suffix 5, leaving "save1".
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    names.push_back(name.substr(0, name.size() - suffix.size()));
  }
  return names;
}

}  // namespace game
