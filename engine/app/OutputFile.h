// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// Why `path` may not be the target of a dump or a screenshot, or nothing when it may: a new file, or
// a regular file to replace. Anything else that stands there (a device such as /dev/full, a FIFO, a
// folder) is refused, never renamed over.
inline std::string UnfitOutputFile(const std::string& path) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (ec || st.type() == std::filesystem::file_type::not_found) return {};
  if (st.type() == std::filesystem::file_type::regular) return {};
  return path + " exists and is not a regular file";
}

}  // namespace engine
