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
// NotAFile: a FIFO, a socket or a device where a file should be; it is never opened (opening a FIFO
// blocks until a writer comes), and like a damaged file it may be kept aside.
enum class ReadStatus { Ok, Missing, Failed, TooLarge, NotAFile };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;   // the content when Ok
  std::string error;  // a one-line reason when Failed, TooLarge or NotAFile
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

// A save of the player's data, replaced as WriteAtomic replaces a file, written away from the frame
// by the background writer (engine/io/Background.h) so that no frame waits for the disk.
//
// Made while a SaveBatch is open on this thread (the game opens one around each frame), it is held,
// the newest content of each file only, and when the batch closes the batch goes to the writer
// whole: every file to its temporary file and flushed, then (for several files) a small journal
// naming them written and flushed, then each renamed over its target, then each folder flushed
// once, then the journal removed. Batches are written one behind the other, in the order they
// closed. A process killed at any instant finds each batch all old or all new at its next start
// (CompleteInterruptedBatches) and loses at most the batches not yet written.
//
// Read, ReadAll and Exists see the newest content the game gave a file at once, whether it is held,
// on its way or waiting to be tried again. A save of a file that is held (from any thread) replaces
// the held content, so an older content can never land over a newer one.
//
// The outcome comes back to the thread that runs the frames, when its next batch opens (or in
// Flush): `onLanded` once the file is on disk, `onFailure` with a one-line reason when it is not.
// A file that cannot be written fails its whole batch (no file of it is touched); a rename that
// fails fails that file alone. A failed file keeps its content for reads and is tried again with
// the next batch (or on its own, after a wait that grows to half a minute), unless a newer save of
// it is already on its way; the reason says which.
//
// Without an open batch the save is written at once, behind the batches on their way, and the
// caller waits: false with `error` when it failed (nothing is retried then), `onLanded` when it
// landed.
using SaveFailure = std::function<void(const std::string& error)>;
using SaveLanded = std::function<void()>;
bool Save(const std::filesystem::path& file, std::string data, std::string* error = nullptr,
          SaveFailure onFailure = {}, SaveLanded onLanded = {});

// Holds this thread's saves from its construction to its destruction (batches nest: the outermost
// one closes the batch and hands it to the writer; the outermost one's opening tells the outcomes
// of earlier batches). Flush() closes what is held now, failed files included, waits for the writer
// to write everything and tells the outcomes: for going to the background (where the system may end
// the process) and quitting.
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  static void Flush();
  // How many saves are held, waiting for the batch's end.
  static size_t HeldCount();
  // How many batches have been handed to the writer since the start.
  static size_t HandedOver();
  // Forgets the failed files waiting to be tried again (a data folder given up; tests).
  static void DropRetries();
  // How many saves are not on disk yet: held, on their way or waiting to be tried again.
  static size_t UnwrittenCount();
};

// The reason the last write of `file` failed, while no later write of it has landed; nullopt when
// its last write landed (or none failed). Lets the game refuse what it could not keep.
std::optional<std::string> LastFailure(const std::filesystem::path& file);

// Tells the outcomes of the batches written since the last time (SaveBatch's opening does it).
void TellSaveOutcomes();

// Told on the frames' thread, after the file's own failure handler, of every save that failed (held
// or at once), e.g. to tell the player once that progress cannot be kept. Empty to remove.
using SaveFailureListener = std::function<void(const std::filesystem::path& file, const std::string& error)>;
void SetFailureListener(SaveFailureListener listener);

// Called on the writer after each batch has been written (landed or not), e.g. to make the files
// durable where the platform needs a step of its own. Empty to remove.
void SetBatchWritten(std::function<void()> hook);

// Fault injection for tests: before each step of a save's write the hook is asked, with the step and
// the path it works on (the temporary file for Create, Write and Flush, the target for Rename);
// a non-zero answer makes the step fail with that errno. Empty to remove.
enum class WriteStep { Create, Write, Flush, Rename };
using FaultHook = std::function<int(WriteStep step, const std::filesystem::path& path)>;
void SetFaultHook(FaultHook hook);

// The journal's file name, in the folder the batch's files share.
inline constexpr const char* kSaveJournalName = "saves.journal";
// Finishes the batches that a killed process left half renamed under `folder` (its journals, in
// sub-folders too) and removes the journals. Run at start-up, before SweepTemporaries. Returns how
// many files it put in place; `error` gets the last problem met.
int CompleteInterruptedBatches(const std::filesystem::path& folder, std::string* error = nullptr);

bool Exists(const std::filesystem::path& file);

}  // namespace Files
}  // namespace engine
