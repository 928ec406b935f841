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
#include <mutex>
#include <system_error>
#include <vector>

namespace engine::Files {
namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// The content of a save held for the end of its batch, or nullopt (defined with the saves below).
std::optional<std::string> HeldContent(const std::filesystem::path& file);

bool IsDirectory(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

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

// Writes every job's data to its own temporary file and flushes it, then renames each over its
// target, then flushes each folder that got a new name once. A job that fails leaves its target
// untouched and its temporary file removed; the others go on.
void WriteGroup(std::vector<Job>& jobs) {
  // Unique per process and call, so two writers never share a temporary file.
  static std::atomic<unsigned> counter{0};
  for (Job& j : jobs) {
    if (j.file.empty() || !j.file.has_filename()) {
      j.error = "invalid file name";
      continue;
    }
    std::error_code ec;
    std::filesystem::path dir = j.file.parent_path();
    if (!dir.empty()) {
      std::filesystem::create_directories(dir, ec);
      if (ec) {
        j.error = "cannot create folder " + dir.string() + ": " + ec.message();
        continue;
      }
    }
    j.tmp = j.file;
    j.tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(j.tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      j.error = ErrnoText("cannot create", j.tmp);
      continue;
    }
    const char* p = j.data.data();
    size_t left = j.data.size();
    while (left > 0 && j.error.empty()) {
      ssize_t n = ::write(fd, p, left);
      if (n < 0) {
        if (errno != EINTR) j.error = ErrnoText("cannot write", j.tmp);
        continue;
      }
      p += n;
      left -= static_cast<size_t>(n);
    }
    // Without fsync a power loss after the rename could leave the new name pointing at empty blocks.
    // An empty file has no blocks to lose: the folder's flush below makes its name and its inode
    // durable, and the worst a power loss can leave is the old file, as for any other save.
    if (j.error.empty() && !j.data.empty() && ::fsync(fd) != 0) j.error = ErrnoText("cannot flush", j.tmp);
    if (::close(fd) != 0 && j.error.empty()) j.error = ErrnoText("cannot close", j.tmp);
    if (!j.error.empty()) ::unlink(j.tmp.c_str());
  }
  std::vector<std::filesystem::path> folders;
  for (Job& j : jobs) {
    if (!j.error.empty()) continue;
    if (::rename(j.tmp.c_str(), j.file.c_str()) != 0) {
      j.error = ErrnoText("cannot replace", j.file);
      ::unlink(j.tmp.c_str());
      continue;
    }
    std::filesystem::path dir = j.file.parent_path();
    if (std::find(folders.begin(), folders.end(), dir) == folders.end()) folders.push_back(std::move(dir));
  }
  // Make the renames themselves durable; failure here does not undo a completed replacement.
  for (const std::filesystem::path& dir : folders) {
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
}

struct Held {
  std::filesystem::path file;  // lexically normal, the key
  std::string data;
  SaveFailure onFailure;
};
// The saves held until the open batch ends, in the order their files were first saved.
std::mutex g_heldMutex;
std::vector<Held> g_held;
// Saves reach the disk one writer at a time, so a save made at once on another thread and a batch
// being written cannot cross.
std::mutex g_saveWriteMutex;
thread_local int t_batchDepth = 0;

std::filesystem::path Key(const std::filesystem::path& file) {
  return file.lexically_normal();
}

// The held content of `file`, copied, or nullopt.
std::optional<std::string> HeldContent(const std::filesystem::path& file) {
  std::lock_guard lock(g_heldMutex);
  if (g_held.empty()) return std::nullopt;
  const std::filesystem::path key = Key(file);
  for (const Held& h : g_held)
    if (h.file == key) return h.data;
  return std::nullopt;
}

}  // namespace

bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
  std::vector<Job> one(1);
  one[0].file = file;
  one[0].data = data;
  WriteGroup(one);
  if (one[0].error.empty()) return true;
  if (error) *error = std::move(one[0].error);
  return false;
}

bool Save(const std::filesystem::path& file, std::string data, std::string* error, SaveFailure onFailure) {
  {
    std::lock_guard lock(g_heldMutex);
    const std::filesystem::path key = Key(file);
    auto it = std::find_if(g_held.begin(), g_held.end(), [&](const Held& h) { return h.file == key; });
    if (it != g_held.end()) {
      it->data = std::move(data);
      if (onFailure) it->onFailure = std::move(onFailure);
      return true;
    }
    if (t_batchDepth > 0) {
      g_held.push_back({key, std::move(data), std::move(onFailure)});
      return true;
    }
  }
  std::lock_guard write(g_saveWriteMutex);
  return WriteAtomic(file, data, error);
}

SaveBatch::SaveBatch() {
  ++t_batchDepth;
}

SaveBatch::~SaveBatch() {
  if (--t_batchDepth == 0) Flush();
}

void SaveBatch::Flush() {
  std::vector<Held> held;
  std::vector<Job> jobs;
  {
    std::lock_guard write(g_saveWriteMutex);
    {
      std::lock_guard lock(g_heldMutex);
      held.swap(g_held);
    }
    if (held.empty()) return;
    jobs.resize(held.size());
    for (size_t i = 0; i < held.size(); ++i) {
      jobs[i].file = held[i].file;
      jobs[i].data = held[i].data;
    }
    WriteGroup(jobs);
  }
  // Told with no lock held: a failure handler may take its own store's lock and save again.
  for (size_t i = 0; i < held.size(); ++i)
    if (!jobs[i].error.empty() && held[i].onFailure) held[i].onFailure(jobs[i].error);
}

size_t SaveBatch::HeldCount() {
  std::lock_guard lock(g_heldMutex);
  return g_held.size();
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
  if (std::filesystem::is_regular_file(file, ec)) return true;
  if (IsDirectory(file)) return false;
  // Android assets are not on the file system; SDL opens them by relative path.
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

}  // namespace engine::Files
