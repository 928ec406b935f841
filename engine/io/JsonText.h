// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {

// The text of a JSON document for a file or a dump. Never throws on the strings it holds: a byte
// that is not valid UTF-8 (a name from a platform bridge, say) is written as U+FFFD, so a save, the
// account file or a state dump is always written.
template <class Json>
std::string JsonText(const Json& j, int indent = -1) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
