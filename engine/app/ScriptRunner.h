// SPDX-License-Identifier: MIT
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Application;
class GameObject;

// Scripted input for automated play and bug reports, one command a line ('#' starts a comment):
//   wait SECONDS | wait-for PATH[|PATH...] SECONDS | frames N | tap PATH | tapxy X Y | down ID X Y | move ID
//   X Y | up ID X Y key NAME | keydown NAME | keyup NAME | expect PATH | expect-text PATH TEXT | expect-log
//   TEXT screenshot FILE | dump FILE | background | quit
//   wait-log SECONDS TEXT: frames until a line holding TEXT has been logged since the script began,
//   at most SECONDS of the machine's clock (so a headless run waits for real for another thread, a
//   network answer).
// Coordinates are canvas units (lower-left origin). A failed expect ends the run with status 3, as
// does a wait-for none of whose objects has appeared (active) within SECONDS of real time, and a
// wait-log whose line has not come in time.
class ScriptRunner {
 public:
  explicit ScriptRunner(Application& app);
  ~ScriptRunner();
  bool Load(const std::string& file, std::string& error);
  bool Parse(const std::string& text, const std::string& name, std::string& error);

  void Feed();         // start of a frame: runs commands until one has to wait
  void AfterRender();  // takes the screenshots asked for this frame
  bool WantsRender() const { return !_pendingShots.empty(); }
  bool Finished() const { return _next >= _lines.size() && _hold == Hold::None; }
  bool failed() const { return _failed; }
  size_t LogLinesKept() const;  // the lines held for expect-log

  // The centre of an object in canvas units: a UI rect, else a world object seen by the camera.
  static std::optional<Vector2> CenterOf(GameObject& go);

 private:
  struct Line {
    int number;
    std::string cmd;
    std::vector<std::string> args;
    std::string rest;            // everything after the command (for texts with spaces)
    std::string restAfterFirst;  // everything after the first argument
  };
  enum class Hold { None, Frames, Until, Found, TapUp, KeyUp, PadUp, Log };
  bool Run(const Line& l);  // false: wait before the next command
  void Fail(const Line& l, const std::string& why);

  Application& _app;
  std::vector<Line> _lines;
  size_t _next = 0;
  Hold _hold = Hold::None;
  int _framesLeft = 0;
  double _until = 0;
  const Line* _waiting = nullptr;  // the wait-for line being held
  std::string _waitText;
  std::chrono::steady_clock::time_point _deadline;
  int _tapId = 0;
  Vector2 _tapPos;
  int _key = 0;
  bool _failed = false;
  std::vector<std::string> _pendingShots;
  struct LogTap;
  std::unique_ptr<LogTap> _log;
};

}  // namespace engine
