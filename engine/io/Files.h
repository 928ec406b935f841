// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// A read that tells a missing file (a first run may start fresh) from one that is there but cannot be
// read (access denied, an I/O error, a folder or a symlink loop in its place), whose content must
// never be taken for "nothing" and overwritten.
enum class ReadStatus { Ok, Missing, Failed, TooLarge };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;   // the content when Ok
  std::string error;  // a one-line reason when Failed or TooLarge
};
// `maxBytes`: a larger file is not read and gives TooLarge.
ReadResult Read(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);

// Keeps a damaged `file` for the player as "NAME.corrupt-<UTC time>" (never over an earlier copy)
// and keeps only the newest `kKeptCopies` copies of that file. MoveAside renames the file away;
// CopyAside writes `content` (the file's text as read) beside it and leaves the file in place.
// Both return the copy's path, or nullopt with a reason in `error`.
inline constexpr size_t kKeptCopies = 5;
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string* error = nullptr);
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view content,
                                               std::string* error = nullptr);

// Removes the temporary files ("NAME.tmp-PID-N") that WriteAtomic left in `folder` (and its
// sub-folders) when a process
// was killed between creating and renaming them: those of other processes, last written before
// `notAfter` (this process's start), so a writer still running elsewhere is left alone.
// Returns how many were removed.
int SweepTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type notAfter);

// Writes `data` to a temporary file in the same folder, flushes it to disk (fsync) and renames it over
// `file`; missing parent folders are created. On failure the target is left untouched, the temporary
// file is removed, `error` (if given) gets a one-line reason and false is returned.
bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);

// A save of the player's data, replaced as WriteAtomic replaces a file. Made while a SaveBatch is
// open on this thread (the game opens one around each frame), it is held in memory, the newest
// content of each file only, and written when the batch closes: every held file to its temporary
// file and flushed, then each renamed over its target, then each folder flushed once. So the saves
// of one frame cost one write per file, and the frame still ends with all of them on disk. A save of
// a file that is held (from any thread) replaces the held content, so an older content can never
// land over a newer one. Read, ReadAll and Exists see a held file's new content at once.
// Returns false with `error` when the write was made at once and failed; a held write that fails
// when the batch closes leaves the old file and calls `onFailure` with the reason, on the thread
// that closes the batch.
using SaveFailure = std::function<void(const std::string& error)>;
bool Save(const std::filesystem::path& file, std::string data, std::string* error = nullptr,
          SaveFailure onFailure = {});

// Holds this thread's saves from its construction to its destruction (batches nest: the outermost
// one writes). Flush() writes what is held now, for a moment that must not wait for the batch's end
// (going to the background, where the system may end the process).
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  static void Flush();
  // How many saves are held, waiting for the batch's end.
  static size_t HeldCount();
};

bool Exists(const std::filesystem::path& file);

}  // namespace Files
}  // namespace engine
