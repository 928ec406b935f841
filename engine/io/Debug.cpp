// SPDX-License-Identifier: MIT
#include "engine/io/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// Every log call ends in Write, which builds the prefixed line once and offers it to the live
// captures, then to stderr, then to the file. All three happen under one mutex, so lines from
// different threads do not mix and the captures see them in the file's order. The file's size is
// tracked in memory, so Write can decide on rotation without asking the file system each time.
struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::filesystem::path path;
  uint64_t size = 0;  // bytes in the open file
  bool quiet = false;
  bool verbose = false;
  std::vector<Debug::Capture*> captures;
};

// Never destroyed: detached worker threads may still log while statics are torn down at exit.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

// The previous file of "log.txt" is "log.1.txt"; it replaces the one before.
std::filesystem::path PreviousName(const std::filesystem::path& file) {
  std::filesystem::path prev = file;
  prev.replace_extension();
  prev += ".1";
  prev += file.extension();
  return prev;
}

std::FILE* Open(LogState& s, const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "a");
  std::error_code ec;
  s.size = f ? std::filesystem::file_size(file, ec) : 0;
  // On an error file_size returns the largest possible value, which would make the next line
  // rotate the file at once.
  if (ec) s.size = 0;
  return f;
}

// Call with the lock held and a file open. The file may be null afterwards if reopening fails, so
// Write tests it again.
void Rotate(LogState& s) {
  std::fclose(s.file);
  std::error_code ec;
  std::filesystem::rename(s.path, PreviousName(s.path), ec);
  s.file = Open(s, s.path);
}

}  // namespace

void Debug::Log(std::string_view msg) {
  Write('I', msg);
}
void Debug::LogWarning(std::string_view msg) {
  Write('W', msg);
}
void Debug::LogError(std::string_view msg) {
  Write('E', msg);
}

namespace {
std::atomic<uint64_t> g_lines{0};
}  // namespace

uint64_t Debug::linesWritten() {
  return g_lines.load(std::memory_order_relaxed);
}

void Debug::Write(char level, std::string_view msg) {
  // Counted before any filtering, so lines that reach no output count too.
  g_lines.fetch_add(1, std::memory_order_relaxed);
  std::string line;
  line.reserve(msg.size() + 5);
  line += '[';
  line += level;
  line += "] ";
  line += msg;

  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A filter must not log or query a capture: the mutex is already held here and is not recursive.
  for (Capture* c : s.captures)
    if (!c->_keep || c->_keep(line)) c->_lines.push_back(line);
  if (!s.quiet && (s.verbose || level != 'I')) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    // The extra 1 is the newline. With 1048570 bytes in the file, a 10-byte line would make
    // 1048581, over the limit of 1048576, so it starts the new file.
    if (s.size + line.size() + 1 > Debug::kRotateBytes) Rotate(s);
    if (s.file) {
      std::fwrite(line.data(), 1, line.size(), s.file);
      std::fputc('\n', s.file);
      std::fflush(s.file);
      s.size += line.size() + 1;
    }
  }
}

void Debug::SetLogFile(const std::filesystem::path& file) {
  bool opened = false;
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = file;
    s.size = 0;
    if (!file.empty()) {
      std::error_code ec;
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
      s.file = Open(s, file);
      opened = s.file != nullptr;
    }
  }
  // Logged only after the block above has released the lock, since LogError takes it again. With
  // no file open, the message can still reach stderr and the captures.
  if (!file.empty() && !opened) LogError("Debug: cannot open log file " + file.string());
}

void Debug::SetVerbose(bool verbose) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.verbose = verbose;
}

void Debug::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

Debug::Capture::Capture() : Capture(nullptr) {}

Debug::Capture::Capture(std::function<bool(std::string_view)> keep) : _keep(std::move(keep)) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The log keeps this raw address until the destructor removes it, so a capture must stay where
  // it was built.
  s.captures.push_back(this);
}

// Taking the lock waits for a Write in progress, so no thread adds a line to a capture that is
// going away.
Debug::Capture::~Capture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

std::vector<std::string> Debug::Capture::Lines() const {
  std::lock_guard lock(State().mutex);
  return _lines;
}

bool Debug::Capture::Contains(std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void Debug::Capture::Clear() {
  std::lock_guard lock(State().mutex);
  _lines.clear();
}

}  // namespace engine
