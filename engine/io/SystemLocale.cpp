// SPDX-License-Identifier: MIT
#include "engine/io/SystemLocale.h"

#include <SDL.h>

#include <cctype>

namespace engine {

namespace {
// Answers from a replaceable function when one is set, else from SDL's locale list; both methods
// share the one function-local static, built on first use.
std::function<std::vector<std::string>()>& Source() {
  static std::function<std::vector<std::string>()> source;
  return source;
}
}  // namespace

std::vector<std::string> SystemLocale::PreferredLanguages() {
  if (Source()) return Source()();
  std::vector<std::string> out;
#if SDL_VERSION_ATLEAST(2, 0, 14)
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // A null language ends the array. The country is dropped, so en_US and en_GB yield "en" twice.
  for (SDL_Locale* l = list; l->language; ++l) {
    std::string code = l->language;
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.push_back(code);
  }
  SDL_free(list);
#endif
  return out;
}

void SystemLocale::SetSource(std::function<std::vector<std::string>()> source) {
  Source() = std::move(source);
}

}  // namespace engine
