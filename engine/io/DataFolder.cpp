// SPDX-License-Identifier: MIT
#include "engine/io/DataFolder.h"

#include <SDL.h>

#include <mutex>

namespace engine {
namespace {

// One mutex guards the path, which Path fills with the platform default when it is empty and then
// keeps for later calls.
std::mutex g_mutex;
std::filesystem::path g_path;

std::filesystem::path PlatformDefault() {
  char* pref = SDL_GetPrefPath("FlailArena", "FlailArena");
  if (!pref) return std::filesystem::current_path();
  std::filesystem::path p(pref);
  // SDL allocated this string; the path has its own copy by now.
  SDL_free(pref);
  return p;
}

}  // namespace

void DataFolder::SetPath(const std::filesystem::path& p) {
  std::lock_guard lock(g_mutex);
  g_path = p;
}

std::filesystem::path DataFolder::Path() {
  std::lock_guard lock(g_mutex);
  if (g_path.empty()) g_path = PlatformDefault();
  return g_path;
}

}  // namespace engine
