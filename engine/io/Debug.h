#pragma once

#include <filesystem>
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

  // Appends to `file` (its folder is created); an empty path closes the current file.
  static void SetLogFile(const std::filesystem::path& file);
  static void SetQuiet(bool quiet);      // no stderr output (tests)
  static void SetVerbose(bool verbose);  // information lines on stderr too

  // Collects every line logged while it is alive, prefix included. Several captures may be alive at
  // once; each sees the lines logged during its own lifetime.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;  // any line holds `text` as a substring
    void Clear();

   private:
    std::vector<std::string> _lines;  // guarded by the log's lock
    friend struct Debug;
  };

 private:
  static void Write(char level, std::string_view msg);
};

}  // namespace engine
