// SPDX-License-Identifier: MIT
#include "engine/io/Resources.h"

#include <SDL.h>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Maps extensionless resource paths to files under one root folder and loads text from them. The
// root lives in a function-local static that is filled on first use unless SetRoot came earlier.
// Find checks the path, then probes the extensions, and the text loader reads whichever file it
// returns.
std::filesystem::path& RootStorage() {
  static std::filesystem::path root;
  return root;
}

// `assets` beside the executable (a build folder), else the installed place relative to the
// executable (bin/../share/<game>/assets), so an installed tree can be moved as a whole.
std::filesystem::path DefaultRoot() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path dir(base);
    // SDL allocated this string and the caller must free it; dir already holds its own copy.
    SDL_free(base);
    std::error_code ec;
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
#ifdef FLAIL_ASSETS_FROM_BIN
    std::filesystem::path installed = (dir / FLAIL_ASSETS_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
#endif
  }
  return "assets";
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  RootStorage() = root;
}

const std::filesystem::path& Resources::Root() {
  std::filesystem::path& root = RootStorage();
  // An empty root means not chosen yet, so setting an empty path brings the default search back on
  // the next call.
  if (root.empty()) root = DefaultRoot();
  return root;
}

bool Resources::IsSafePath(std::string_view resPath) {
  if (resPath.empty()) return false;
  if (resPath.front() == '/') return false;
  if (resPath.size() >= 2 && resPath[1] == ':') return false;  // drive letter
  if (resPath.find('\\') != std::string_view::npos) return false;
  if (resPath.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= resPath.size()) {
    size_t end = resPath.find('/', start);
    if (end == std::string_view::npos) end = resPath.size();
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
    if (resPath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resPath,
                                                     std::initializer_list<std::string_view> exts) {
  if (!IsSafePath(resPath)) {
    Debug::LogError("Resources: refused unsafe path " + std::string(resPath));
    return std::nullopt;
  }
  auto tryOne = [&](std::string_view ext) -> std::optional<std::filesystem::path> {
    // The extension is appended to the text, so a dot already in the name survives: "v1.2" becomes
    // "v1.2.json".
    std::filesystem::path candidate = Root() / (std::string(resPath) + std::string(ext));
    if (Files::Exists(candidate)) return candidate;
    return std::nullopt;
  };
  if (exts.size() == 0) {
    if (auto p = tryOne("")) return p;
  }
  // Order matters, as the first existing file wins.
  for (std::string_view ext : exts) {
    if (auto p = tryOne(ext)) return p;
  }
  Debug::LogError("Resources: missing " + std::string(resPath));
  return std::nullopt;
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(std::string_view resPath) {
  auto file = Resources::Find(resPath, {".json", ".txt"});
  // Find has already logged the reason, so a second line is written only when a found file cannot
  // be read.
  if (!file) return nullptr;
  auto text = Files::ReadAll(*file);
  if (!text) {
    Debug::LogError("Resources: cannot read " + std::string(resPath));
    return nullptr;
  }
  return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

}  // namespace engine
