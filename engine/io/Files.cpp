// SPDX-License-Identifier: MIT
#include "engine/io/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/io/Background.h"
#include "engine/io/Durability.h"

namespace engine::Files {
namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// The content of a save held for the end of its batch, or nullopt (defined with the saves below).
std::optional<std::string> HeldContent(const std::filesystem::path& file);

}  // namespace

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
  ReadResult r = Read(file);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return std::move(r.text);
}

ReadResult Read(const std::filesystem::path& file, size_t maxBytes) {
  ReadResult r;
  auto fail = [&](ReadStatus status, std::string why) {
    r.status = status;
    r.error = std::move(why);
    r.text.clear();
    return r;
  };
  // A save held for the end of the frame is the file's content as the game knows it.
  if (auto held = HeldContent(file)) {
    if (held->size() > maxBytes)
      return fail(ReadStatus::TooLarge, file.filename().string() + " holds " + std::to_string(held->size()) +
                                            " bytes, more than " + std::to_string(maxBytes));
    r.status = ReadStatus::Ok;
    r.text = std::move(*held);
    return r;
  }
  // Only "no such file" may mean missing; any other answer of the file system is a failure.
  std::error_code ec;
  std::filesystem::file_status st = std::filesystem::status(file, ec);
  if (st.type() == std::filesystem::file_type::not_found) {
    // Android assets are not on the file system; SDL opens them by relative path.
    if (file.is_absolute()) return r;
  } else if (ec) {
    return fail(ReadStatus::Failed, "cannot read " + file.string() + ": " + ec.message());
  } else if (st.type() == std::filesystem::file_type::directory) {
    return fail(ReadStatus::Failed, "cannot read " + file.string() + ": it is a folder");
  } else if (st.type() != std::filesystem::file_type::regular) {
    return fail(ReadStatus::NotAFile, "cannot read " + file.string() + ": it is not a regular file");
  }
  const bool onDisk = st.type() != std::filesystem::file_type::not_found;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    if (!onDisk) return r;
    return fail(ReadStatus::Failed, "cannot open " + file.string() + ": " + SDL_GetError());
  }
  Sint64 size = SDL_RWsize(rw);
  if (size > 0 && static_cast<uint64_t>(size) > maxBytes) {
    SDL_RWclose(rw);
    return fail(ReadStatus::TooLarge, file.filename().string() + " holds " + std::to_string(size) +
                                          " bytes, more than " + std::to_string(maxBytes));
  }
  if (size > 0) r.text.reserve(static_cast<size_t>(size));
  char buf[64 * 1024];
  bool failed = false;
  for (;;) {
    size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
    if (n == 0) {
      // SDL_RWread gives 0 both at the end and on error; a short total against the known size is an error.
      failed = size > 0 && static_cast<Sint64>(r.text.size()) < size;
      break;
    }
    r.text.append(buf, n);
    if (r.text.size() > maxBytes) {
      SDL_RWclose(rw);
      return fail(ReadStatus::TooLarge,
                  file.filename().string() + " holds more than " + std::to_string(maxBytes) + " bytes");
    }
  }
  SDL_RWclose(rw);
  if (failed) return fail(ReadStatus::Failed, "cannot read " + file.string() + ": read error");
  r.status = ReadStatus::Ok;
  return r;
}

namespace {

// One file of a group write and its outcome.
struct Job {
  std::filesystem::path file;
  std::string_view data;
  std::filesystem::path tmp;
  std::string error;  // empty while all goes well
};

std::mutex g_faultMutex;
FaultHook g_fault;

// The injected errno for a step, or 0.
int Fault(WriteStep step, const std::filesystem::path& path) {
  std::lock_guard lock(g_faultMutex);
  return g_fault ? g_fault(step, path) : 0;
}

// Unique per process and call, so two writers never share a temporary file.
std::atomic<unsigned> g_tmpCounter{0};

std::filesystem::path TempFor(const std::filesystem::path& file) {
  std::filesystem::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tmpCounter++);
  return tmp;
}

void FlushFolder(const std::filesystem::path& dir) {
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

void AddFolder(std::vector<std::filesystem::path>& folders, std::filesystem::path dir) {
  if (std::find(folders.begin(), folders.end(), dir) == folders.end()) folders.push_back(std::move(dir));
}

// Writes the job's data to a fresh temporary file beside its target and flushes it to disk.
// On failure the temporary file is gone and `error` says why.
void WriteTemporary(Job& j) {
  if (j.file.empty() || !j.file.has_filename()) {
    j.error = "invalid file name";
    return;
  }
  std::error_code ec;
  std::filesystem::path dir = j.file.parent_path();
  if (!dir.empty()) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      j.error = "cannot create folder " + dir.string() + ": " + ec.message();
      return;
    }
  }
  j.tmp = TempFor(j.file);
  int fd = -1;
  if (int e = Fault(WriteStep::Create, j.tmp))
    errno = e;
  else
    fd = ::open(j.tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    j.error = ErrnoText("cannot create", j.tmp);
    j.tmp.clear();
    return;
  }
  const char* p = j.data.data();
  size_t left = j.data.size();
  while (left > 0 && j.error.empty()) {
    ssize_t n = -1;
    if (int e = Fault(WriteStep::Write, j.tmp))
      errno = e;
    else
      n = ::write(fd, p, left);
    if (n < 0) {
      if (errno != EINTR) j.error = ErrnoText("cannot write", j.tmp);
      continue;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Without fsync a power loss after the rename could leave the new name pointing at empty blocks.
  // An empty file has no blocks to lose: the folder's flush after the rename makes its name and its
  // inode durable, and the worst a power loss can leave is the old file, as for any other save.
  if (j.error.empty() && !j.data.empty()) {
    int e = Fault(WriteStep::Flush, j.tmp);
    if (e) errno = e;
    if (e || ::fsync(fd) != 0) j.error = ErrnoText("cannot flush", j.tmp);
  }
  if (::close(fd) != 0 && j.error.empty()) j.error = ErrnoText("cannot close", j.tmp);
  if (!j.error.empty()) {
    ::unlink(j.tmp.c_str());
    j.tmp.clear();
  }
}

// Renames each written temporary file over its target, then flushes each folder that got a new
// name once. A rename that fails leaves its target untouched and its temporary file removed.
void RenameAll(std::vector<Job>& jobs) {
  std::vector<std::filesystem::path> folders;
  for (Job& j : jobs) {
    if (!j.error.empty() || j.tmp.empty()) continue;
    int e = Fault(WriteStep::Rename, j.file);
    if (e) errno = e;
    if (e || ::rename(j.tmp.c_str(), j.file.c_str()) != 0) {
      j.error = ErrnoText("cannot replace", j.file);
      ::unlink(j.tmp.c_str());
      continue;
    }
    AddFolder(folders, j.file.parent_path());
  }
  // Make the renames themselves durable; failure here does not undo a completed replacement.
  for (const std::filesystem::path& dir : folders) FlushFolder(dir);
}

// The journal of a batch of several files: which temporary file goes over which target, written
// and flushed after every temporary file and before the first rename, removed after the last. A
// process killed among the renames leaves it behind, and the next start finishes the renames, so a
// batch is found either all old or all new. Its paths are relative to its own folder.
std::filesystem::path CommonFolder(const std::vector<Job>& jobs) {
  std::filesystem::path common = jobs.front().file.parent_path();
  for (const Job& j : jobs) {
    while (!common.empty()) {
      auto rel = j.file.lexically_relative(common);
      if (!rel.empty() && *rel.begin() != "..") break;
      if (common == common.root_path() || !common.has_relative_path()) break;
      common = common.parent_path();
    }
  }
  return common;
}

bool WriteJournal(const std::vector<Job>& jobs, std::filesystem::path* journal, std::string* error) {
  const std::filesystem::path folder = CommonFolder(jobs);
  nlohmann::json files = nlohmann::json::array();
  for (const Job& j : jobs) {
    auto tmp = j.tmp.lexically_relative(folder), target = j.file.lexically_relative(folder);
    if (tmp.empty() || target.empty() || *target.begin() == "..") {
      *error = "the batch's files share no folder";
      return false;
    }
    files.push_back({tmp.generic_string(), target.generic_string()});
  }
  // The temporary files' names must be on disk before the journal that names them.
  std::vector<std::filesystem::path> folders;
  for (const Job& j : jobs) AddFolder(folders, j.file.parent_path());
  for (const std::filesystem::path& dir : folders) FlushFolder(dir);
  nlohmann::json doc = {{"batch", files}};
  const std::string text = doc.dump();
  std::vector<Job> one(1);
  one[0].file = folder / kSaveJournalName;
  one[0].data = text;
  WriteTemporary(one[0]);
  RenameAll(one);
  if (!one[0].error.empty()) {
    *error = "cannot write the journal: " + one[0].error;
    return false;
  }
  *journal = one[0].file;
  return true;
}

// Writes a batch: every temporary file first, and only when all of them are on disk, the renames.
// A file that cannot be written fails the whole batch (no target is touched); a rename that fails
// fails that file alone, the others being already in place.
void WriteBatchFiles(std::vector<Job>& jobs) {
  // Storage the platform refuses (a browser's, refused or full) is a folder that cannot be written.
  if (std::string refused = Durability::Refusal(); !refused.empty()) {
    for (Job& j : jobs) j.error = refused;
    return;
  }
  for (Job& j : jobs) {
    WriteTemporary(j);
    if (!j.error.empty()) break;
  }
  auto failed = std::find_if(jobs.begin(), jobs.end(), [](const Job& j) { return !j.error.empty(); });
  std::string why;
  std::filesystem::path journal;
  if (failed == jobs.end() && jobs.size() > 1 && !WriteJournal(jobs, &journal, &why)) {
    for (Job& j : jobs) j.error = why;
  } else if (failed != jobs.end()) {
    why = failed->error;
    for (Job& j : jobs)
      if (j.error.empty())
        j.error = "not written with " + failed->file.filename().string() + " (" + why + ")";
  }
  if (!why.empty()) {
    for (Job& j : jobs)
      if (!j.tmp.empty()) ::unlink(j.tmp.c_str());
    return;
  }
  RenameAll(jobs);
  if (!journal.empty()) ::unlink(journal.c_str());
}

struct Held {
  std::filesystem::path file;  // lexically normal, the key
  std::string data;
  SaveFailure onFailure;
  SaveLanded onLanded;
  int attempts = 0;  // failed writes of this content so far
  std::chrono::steady_clock::time_point retryAt{};
};

// A closed batch on its way to the disk.
struct Batch {
  std::vector<Held> files;
  bool atOnce = false;  // a save outside a batch: its caller waits and is told the outcome itself
  std::vector<std::string> errors;
};

// What the writer tells the game thread about one file.
struct Outcome {
  std::filesystem::path file;
  std::string error;  // empty: landed
  SaveFailure onFailure;
  SaveLanded onLanded;
};

std::mutex g_heldMutex;
std::vector<Held> g_held;                      // the open batch's saves, in first-save order
std::deque<std::shared_ptr<Batch>> g_writing;  // closed batches not yet written, oldest first
std::vector<Held> g_retry;                     // failed files waiting for the next batch
std::vector<Outcome> g_outcomes;               // told on the game thread at the next frame
std::function<void()> g_batchWritten;
SaveFailureListener g_failureListener;
std::vector<std::pair<std::filesystem::path, std::string>> g_failing;  // file, reason: not landed since
thread_local int t_batchDepth = 0;
std::atomic<size_t> g_handedOver{0};

std::filesystem::path Key(const std::filesystem::path& file) {
  return file.lexically_normal();
}

template <class List>
auto FindHeld(List& list, const std::filesystem::path& key) {
  return std::find_if(list.begin(), list.end(), [&](const Held& h) { return h.file == key; });
}

// The newest content the game gave `file` that may not be on disk yet, or nullptr. Locked.
const std::string* NewestLocked(const std::filesystem::path& key) {
  if (auto it = FindHeld(g_held, key); it != g_held.end()) return &it->data;
  for (auto b = g_writing.rbegin(); b != g_writing.rend(); ++b)
    if (auto it = FindHeld((*b)->files, key); it != (*b)->files.end()) return &it->data;
  if (auto it = FindHeld(g_retry, key); it != g_retry.end()) return &it->data;
  return nullptr;
}

std::optional<std::string> HeldContent(const std::filesystem::path& file) {
  std::lock_guard lock(g_heldMutex);
  if (g_held.empty() && g_writing.empty() && g_retry.empty()) return std::nullopt;
  if (const std::string* data = NewestLocked(Key(file))) return *data;
  return std::nullopt;
}

double RetryDelay(int attempts) {
  return std::min(30.0, 0.5 * double(1 << std::min(attempts, 8)));
}

// The writer's job for one batch.
void WriteBatch(const std::shared_ptr<Batch>& batch) {
  std::vector<Job> jobs(batch->files.size());
  for (size_t i = 0; i < jobs.size(); ++i) {
    jobs[i].file = batch->files[i].file;
    jobs[i].data = batch->files[i].data;
  }
  WriteBatchFiles(jobs);
  std::function<void()> written;
  {
    std::lock_guard lock(g_heldMutex);
    g_writing.erase(std::find(g_writing.begin(), g_writing.end(), batch));
    for (size_t i = 0; i < jobs.size(); ++i) {
      Held& h = batch->files[i];
      auto f =
          std::find_if(g_failing.begin(), g_failing.end(), [&](const auto& e) { return e.first == h.file; });
      if (jobs[i].error.empty()) {
        if (f != g_failing.end()) g_failing.erase(f);
      } else if (f != g_failing.end()) {
        f->second = jobs[i].error;
      } else {
        g_failing.emplace_back(h.file, jobs[i].error);
      }
      if (batch->atOnce) {
        batch->errors.push_back(jobs[i].error);
        continue;
      }
      if (!jobs[i].error.empty()) {
        // Kept for the next batch unless a newer content of the file is already on its way.
        const bool superseded = NewestLocked(h.file) != nullptr;
        jobs[i].error += superseded ? "; a newer save of it follows" : "; tried again with the next save";
        if (!superseded) {
          h.retryAt = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(RetryDelay(h.attempts)));
          ++h.attempts;
          g_retry.push_back({h.file, h.data, h.onFailure, h.onLanded, h.attempts, h.retryAt});
        }
      }
      g_outcomes.push_back({h.file, std::move(jobs[i].error), std::move(h.onFailure), std::move(h.onLanded)});
    }
    written = g_batchWritten;
  }
  Durability::Written();
  if (written) written();
}

// Closes the saves held now into a batch and hands it to the writer. The files that failed before
// go with it; with no new save they go on their own once their wait is over (or `force`).
void CloseHeld(bool force) {
  std::shared_ptr<Batch> batch;
  {
    std::lock_guard lock(g_heldMutex);
    const auto now = std::chrono::steady_clock::now();
    const bool due =
        std::any_of(g_retry.begin(), g_retry.end(), [&](const Held& h) { return h.retryAt <= now; });
    if (g_held.empty() && !(!g_retry.empty() && (force || due))) return;
    batch = std::make_shared<Batch>();
    for (Held& r : g_retry)
      if (FindHeld(g_held, r.file) == g_held.end()) batch->files.push_back(std::move(r));
    g_retry.clear();
    for (Held& h : g_held) batch->files.push_back(std::move(h));
    g_held.clear();
    g_writing.push_back(batch);
  }
  ++g_handedOver;
  Background::Post([batch] { WriteBatch(batch); });
}

}  // namespace

bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
  std::vector<Job> one(1);
  one[0].file = file;
  one[0].data = data;
  WriteTemporary(one[0]);
  RenameAll(one);
  if (one[0].error.empty()) return true;
  if (error) *error = std::move(one[0].error);
  return false;
}

bool Save(const std::filesystem::path& file, std::string data, std::string* error, SaveFailure onFailure,
          SaveLanded onLanded) {
  std::shared_ptr<Batch> batch;
  {
    std::lock_guard lock(g_heldMutex);
    const std::filesystem::path key = Key(file);
    auto it = FindHeld(g_held, key);
    if (it != g_held.end()) {
      it->data = std::move(data);
      it->attempts = 0;
      if (onFailure) it->onFailure = std::move(onFailure);
      if (onLanded) it->onLanded = std::move(onLanded);
      return true;
    }
    if (t_batchDepth > 0) {
      g_held.push_back({key, std::move(data), std::move(onFailure), std::move(onLanded)});
      return true;
    }
    // At once: a batch of its own, behind those on their way, and its caller waits for it. An older
    // content waiting to be tried again must not follow it.
    if (auto r = FindHeld(g_retry, key); r != g_retry.end()) g_retry.erase(r);
    batch = std::make_shared<Batch>();
    batch->atOnce = true;
    batch->files.push_back({key, std::move(data), {}, {}});
    g_writing.push_back(batch);
  }
  Background::Post([batch] { WriteBatch(batch); });
  Background::Drain();
  const std::string& why = batch->errors.empty() ? std::string("not written") : batch->errors.front();
  if (!why.empty()) {
    if (error) *error = why;
    SaveFailureListener listener;
    {
      std::lock_guard lock(g_heldMutex);
      listener = g_failureListener;
    }
    if (listener) listener(Key(file), why);
    return false;
  }
  if (onLanded) onLanded();
  return true;
}

std::optional<std::string> LastFailure(const std::filesystem::path& file) {
  std::lock_guard lock(g_heldMutex);
  const std::filesystem::path key = Key(file);
  for (const auto& [f, why] : g_failing)
    if (f == key) return why;
  return std::nullopt;
}

void SetFaultHook(FaultHook hook) {
  std::lock_guard lock(g_faultMutex);
  g_fault = std::move(hook);
}

void SetBatchWritten(std::function<void()> hook) {
  std::lock_guard lock(g_heldMutex);
  g_batchWritten = std::move(hook);
}

void SetFailureListener(SaveFailureListener listener) {
  std::lock_guard lock(g_heldMutex);
  g_failureListener = std::move(listener);
}

void TellSaveOutcomes() {
  std::vector<Outcome> told;
  SaveFailureListener listener;
  {
    std::lock_guard lock(g_heldMutex);
    told.swap(g_outcomes);
    listener = g_failureListener;
  }
  // Told with no lock held: a handler may take its own store's lock and save again.
  for (Outcome& o : told) {
    if (o.error.empty()) {
      if (o.onLanded) o.onLanded();
    } else {
      if (o.onFailure) o.onFailure(o.error);
      if (listener) listener(o.file, o.error);
    }
  }
}

SaveBatch::SaveBatch() {
  if (t_batchDepth++ == 0) TellSaveOutcomes();
}

SaveBatch::~SaveBatch() {
  if (--t_batchDepth == 0) CloseHeld(false);
}

void SaveBatch::Flush() {
  CloseHeld(true);
  Background::Drain();
  TellSaveOutcomes();
}

size_t SaveBatch::HeldCount() {
  std::lock_guard lock(g_heldMutex);
  return g_held.size();
}

size_t SaveBatch::HandedOver() {
  return g_handedOver;
}

void SaveBatch::DropRetries() {
  std::lock_guard lock(g_heldMutex);
  g_retry.clear();
  g_failing.clear();
}

size_t SaveBatch::UnwrittenCount() {
  std::lock_guard lock(g_heldMutex);
  size_t n = g_held.size() + g_retry.size();
  for (const auto& b : g_writing) n += b->files.size();
  return n;
}

int CompleteInterruptedBatches(const std::filesystem::path& folder, std::string* error) {
  int renamed = 0;
  std::vector<std::filesystem::path> journals;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code tec;
    if (it->path().filename() == kSaveJournalName && it->is_regular_file(tec)) journals.push_back(it->path());
  }
  for (const std::filesystem::path& journal : journals) {
    const std::filesystem::path base = journal.parent_path();
    ReadResult read = Read(journal, 1 << 20);
    nlohmann::json doc = nlohmann::json::parse(read.text, nullptr, false);
    std::vector<std::filesystem::path> folders;
    const bool wellFormed =
        read.status == ReadStatus::Ok && doc.is_object() && doc.contains("batch") && doc["batch"].is_array();
    if (!wellFormed && error) *error = journal.string() + " is no journal this game wrote; removed";
    if (wellFormed) {
      for (const auto& pair : doc["batch"]) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) continue;
        const std::filesystem::path tmp(pair[0].get<std::string>()), target(pair[1].get<std::string>());
        // Only a temporary file of the target's own, inside the journal's folder, is ever renamed.
        const std::string t = tmp.generic_string(), g = target.generic_string();
        if (target.is_absolute() || tmp.is_absolute() || target.lexically_normal() != target ||
            g.find("..") != std::string::npos || !t.starts_with(g + ".tmp-") ||
            t.find('/', g.size()) != std::string::npos)
          continue;
        std::error_code sec;
        if (!std::filesystem::is_regular_file(base / tmp, sec)) continue;  // renamed before the kill
        if (::rename((base / tmp).c_str(), (base / target).c_str()) == 0) {
          ++renamed;
          AddFolder(folders, (base / target).parent_path());
        } else if (error) {
          *error = ErrnoText("cannot finish", base / target);
        }
      }
    }
    for (const std::filesystem::path& dir : folders) FlushFolder(dir);
    ::unlink(journal.c_str());
    FlushFolder(base);
  }
  return renamed;
}

namespace {

std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  const std::string base = file.filename().string() + ".corrupt-" + stamp;
  std::filesystem::path aside = file.parent_path() / base;
  std::error_code ec;
  for (int i = 1; std::filesystem::exists(aside, ec); ++i)
    aside = file.parent_path() / (base + "-" + std::to_string(i));
  return aside;
}

// The copies of one file sort by their names' time stamps; a same-second copy carries "-N" after it.
void PruneAside(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".corrupt-";
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> copies;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->path().filename().string().starts_with(prefix)) continue;
    std::error_code tec;
    copies.emplace_back(std::filesystem::last_write_time(it->path(), tec), it->path());
  }
  if (copies.size() <= kKeptCopies) return;
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first
                              : a.second.filename().string() > b.second.filename().string();
  });
  for (size_t i = kKeptCopies; i < copies.size(); ++i) std::filesystem::remove(copies[i].second, ec);
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string* error) {
  std::filesystem::path aside = AsideName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  // Copies are pruned oldest first by this time; a file last written long ago was still set aside now.
  std::filesystem::last_write_time(aside, std::filesystem::file_time_type::clock::now(), ec);
  PruneAside(file);
  return aside;
}

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view content,
                                               std::string* error) {
  std::filesystem::path aside = AsideName(file);
  if (!WriteAtomic(aside, content, error)) return std::nullopt;
  PruneAside(file);
  return aside;
}

int SweepTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type notAfter) {
  const std::string mine = ".tmp-" + std::to_string(::getpid()) + "-";
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0 || name.compare(at, mine.size(), mine) == 0) continue;
    // The shape WriteAtomic gives its temporaries: ".tmp-" digits "-" digits at the end.
    size_t dash = name.find('-', at + 5);
    auto digits = [&](size_t from, size_t to) {
      return to > from &&
             std::all_of(name.begin() + static_cast<long>(from), name.begin() + static_cast<long>(to),
                         [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(at + 5, dash) || !digits(dash + 1, name.size())) continue;
    std::error_code tec;
    if (!it->is_regular_file(tec) || tec) continue;
    auto written = std::filesystem::last_write_time(it->path(), tec);
    if (tec || written >= notAfter) continue;
    if (std::filesystem::remove(it->path(), tec)) ++removed;
  }
  return removed;
}

bool Exists(const std::filesystem::path& file) {
  if (HeldContent(file)) return true;
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(file, ec);
  if (st.type() == std::filesystem::file_type::regular) return true;
  // Anything else on the file system (a folder, a FIFO, a device) is no file; a FIFO is never opened.
  if (st.type() != std::filesystem::file_type::not_found || file.is_absolute()) return false;
  // Android assets are not on the file system; SDL opens them by relative path.
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

}  // namespace engine::Files
