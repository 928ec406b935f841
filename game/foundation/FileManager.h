// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Singleton.h"

namespace game {

// File storage. Paths are file-system paths except for ReadResourceText, which takes a resource
// path without extension ("Jsons/Card").
class FileManager : public Singleton<FileManager> {
 public:
  // The text resource's text; nothing (and an error line from the loader) when it is missing.
  std::optional<std::string> ReadResourceText(std::string_view resPath) const;
  std::optional<std::string> ReadTextFile(const std::filesystem::path& path) const;
  bool IsFileExists(const std::filesystem::path& path) const;
  bool IsDirectorExists(const std::filesystem::path& path) const;
  // Replaces the file with `text` and one line break, atomically; false (logged) when it cannot.
  bool SaveTextToFile(const std::filesystem::path& path, std::string_view text) const;
  // Creates `folder` when missing, then SaveTextToFile(folder / fileName).
  bool SaveText(const std::filesystem::path& folder, std::string_view fileName, std::string_view text) const;
  void RemoveFile(const std::filesystem::path& path) const;
  // A folder that still has content is left in place (logged).
  void RemoveDirector(const std::filesystem::path& path) const;
  // Names (extension cut off) of the files directly in `folder` ending in "." + extension, in the
  // order the file system lists them; nothing when the folder is missing.
  std::optional<std::vector<std::string>> CheckFilesInDirector(const std::filesystem::path& folder,
                                                               std::string_view extension) const;
};

}  // namespace game
