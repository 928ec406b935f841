#include "engine/io/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::Files {
namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

bool IsDirectory(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

}  // namespace

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
  // fopen succeeds on a directory on some systems; reading it would fail half-way.
  if (IsDirectory(file)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string out;
  Sint64 size = SDL_RWsize(rw);
  if (size > 0) out.reserve(static_cast<size_t>(size));
  char buf[64 * 1024];
  bool failed = false;
  for (;;) {
    size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
    if (n == 0) {
      // SDL_RWread gives 0 both at the end and on error; a short total against the known size is an error.
      failed = size > 0 && static_cast<Sint64>(out.size()) < size;
      break;
    }
    out.append(buf, n);
  }
  SDL_RWclose(rw);
  if (failed) return std::nullopt;
  return out;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (file.empty() || !file.has_filename()) return fail("invalid file name");

  std::error_code ec;
  std::filesystem::path dir = file.parent_path();
  if (!dir.empty()) {
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("cannot create folder " + dir.string() + ": " + ec.message());
  }

  // Unique per process and call, so two writers never share a temporary file.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path tmp = file;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(ErrnoText("cannot create", tmp));

  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = ErrnoText("cannot write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(why);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Without fsync a power loss after the rename could leave the new name pointing at empty blocks.
  if (::fsync(fd) != 0) {
    std::string why = ErrnoText("cannot flush", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (::close(fd) != 0) {
    std::string why = ErrnoText("cannot close", tmp);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    std::string why = ErrnoText("cannot replace", file);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // Make the rename itself durable; failure here does not undo a completed replacement.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Exists(const std::filesystem::path& file) {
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
