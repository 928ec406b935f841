// SPDX-License-Identifier: MIT
#include "engine/io/OpenUrl.h"

#include <SDL.h>

#include <cctype>
#include <mutex>

#include "engine/io/Debug.h"

namespace engine {
namespace {

// Checks an address, then hands it to a replaceable handler or, when none is set, to SDL. The
// handler is the only shared state, and the mutex guards both its replacement and its reading.
std::mutex g_mutex;
std::function<bool(const std::string&)> g_handler;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  // Only the address is lowercased, so the prefix must be given in lower case.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool OpenUrl::IsAllowed(std::string_view url) {
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (rest >= url.size() || url[rest] == '/') return false;  // no host
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool OpenUrl::Open(std::string_view url) {
  // The address itself is not logged: it may carry account parameters.
  if (!IsAllowed(url)) {
    Debug::LogError("OpenUrl: refused an address that is not http or https");
    return false;
  }
  std::function<bool(const std::string&)> handler;
  {
    // The handler is copied under the lock and called after its release, so it may itself call
    // SetHandler without deadlocking.
    std::lock_guard lock(g_mutex);
    handler = g_handler;
  }
  std::string u(url);
  if (handler) return handler(u);
  if (SDL_OpenURL(u.c_str()) != 0) {
    Debug::LogError(std::string("OpenUrl: the system could not open the address: ") + SDL_GetError());
    return false;
  }
  return true;
}

void OpenUrl::SetHandler(std::function<bool(const std::string&)> handler) {
  std::lock_guard lock(g_mutex);
  g_handler = std::move(handler);
}

}  // namespace engine
