// SPDX-License-Identifier: MIT
#include "engine/io/Durability.h"

#include <emscripten.h>

// The page's side (engine/app/web/pre.js) mounts the data folder's IndexedDB mirror, keeps the
// refusal, and runs the syncs; under node the files are the machine's own and nothing is needed.
namespace engine {

std::string Durability::Refusal() {
  const int length = EM_ASM_INT({
    var r = Module.flailStorageRefused;
    return typeof r == 'string' ? lengthBytesUTF8(r) : 0;
  });
  if (length <= 0) return {};
  std::string why(static_cast<size_t>(length) + 1, '\0');
  EM_ASM({ stringToUTF8(Module.flailStorageRefused, $0, $1); }, why.data(), length + 1);
  why.resize(static_cast<size_t>(length));
  return why;
}

void Durability::Written() {
  EM_ASM({
    if (Module.flailSync) Module.flailSync();
  });
}

}  // namespace engine
