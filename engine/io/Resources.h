// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources are addressed by a path without extension under the assets root, with forward slashes:
// "Jsons/Card" names Jsons/Card.json. Each resource kind knows its extensions through its
// ResourceLoader specialisation; Resources::Load<T>(path) forwards to it. A missing resource logs one
// error line and yields null; a path that could leave the assets root is refused.
template <class T>
struct ResourceLoader;  // specialised per kind (text here; sprites, clips, templates elsewhere)

struct TextAsset {
  std::string text;
};

struct Resources {
  // Default root: the "assets" folder beside the executable if it exists, else "assets" relative to
  // the working directory (on Android, the package's asset root).
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // Refuses empty paths, ".." components, absolute paths (also "C:..."), backslashes and NUL bytes.
  static bool IsSafePath(std::string_view resPath);

  // root/resPath + the first extension in `exts` whose file exists ("" or an empty list = the path
  // as given). Logs "Resources: missing <path>" or "Resources: refused unsafe path <path>" and
  // returns nullopt on failure.
  static std::optional<std::filesystem::path> Find(std::string_view resPath,
                                                   std::initializer_list<std::string_view> exts);

  template <class T>
  static auto Load(std::string_view resPath) {
    return ResourceLoader<T>::Load(resPath);
  }
};

// Text resources: .json, then .txt. Not cached: tables are read once at boot.
template <>
struct ResourceLoader<TextAsset> {
  static std::shared_ptr<TextAsset> Load(std::string_view resPath);
};

}  // namespace engine
