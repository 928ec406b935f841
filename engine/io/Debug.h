// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. Once a log file is set, every line is appended to it and flushed at once so a
// crash keeps the last lines. The console (stderr) shows warnings and errors only, unless verbose
// (`--verbose`) asks for everything or quiet asks for nothing. Lines carry a level prefix:
// "[I] ", "[W] " or "[E] ". Safe to call from any thread.
struct Debug {
  static void Log(std::string_view msg);
  static void LogWarning(std::string_view msg);
  static void LogError(std::string_view msg);

  // Appends to `file` (its folder is created); an empty path closes the current file. A file that
  // would grow past kRotateBytes becomes the previous file ("log.txt" -> "log.1.txt", replacing the
  // one before) and a new one starts, so a long run keeps about two of that size.
  static void SetLogFile(const std::filesystem::path& file);
  static constexpr uint64_t kRotateBytes = 1 << 20;
  static void SetQuiet(bool quiet);      // no stderr output (tests)
  static void SetVerbose(bool verbose);  // information lines on stderr too
  static uint64_t linesWritten();        // every line so far, of every level

  // Collects every line logged while it is alive, prefix included. Several captures may be alive at
  // once; each sees the lines logged during its own lifetime.
  class Capture {
   public:
    Capture();
    // Keeps only the lines `keep` accepts; it is called under the log's lock, from the logging thread.
    explicit Capture(std::function<bool(std::string_view line)> keep);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;  // any line holds `text` as a substring
    void Clear();

   private:
    std::vector<std::string> _lines;  // guarded by the log's lock
    std::function<bool(std::string_view)> _keep;
    friend struct Debug;
  };

 private:
  static void Write(char level, std::string_view msg);
};

}  // namespace engine
