#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File access for the whole engine. Reads go through SDL_RWops so that relative asset paths inside
// an Android package read the same way as files on a desktop. Writes replace the target atomically:
// after a crash or power loss at any instant the file holds either its old or its new content.
namespace Files {

// The whole content, or nullopt if the file is missing or cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& file);

// Writes `data` to a temporary file in the same folder, flushes it to disk (fsync) and renames it over
// `file`; missing parent folders are created. On failure the target is left untouched, the temporary
// file is removed, `error` (if given) gets a one-line reason and false is returned.
bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);

bool Exists(const std::filesystem::path& file);

}  // namespace Files
}  // namespace engine
