// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace engine {

// The persistent per-application data folder: preferences, save files, the log. By default the
// platform's preference path for "FlailArena" (SDL_GetPrefPath, which creates it); `--data-dir`
// overrides it through SetPath. Falls back to the working directory if the platform gives none.
struct DataFolder {
  static void SetPath(const std::filesystem::path& p);  // empty = back to the platform default
  static std::filesystem::path Path();
};

}  // namespace engine
