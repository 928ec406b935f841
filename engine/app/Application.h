// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/WindowPlacement.h"

namespace engine {

class ScriptRunner;

// The frame loop and the platform around it: an SDL window (or the headless platform), input,
// graphics, audio, the data folder and the preferences. One frame:
//   1. platform events -> Input, EventSystem
//   2. fixed steps (0.02 s of scaled time each): FixedUpdate, physics, rope, triggers, fixed waits
//   3. Start/Update, routines, delayed calls, timers, LateUpdate
//   4. render (world by camera, then canvases)
//   5. end-of-frame waits, deferred destruction, a pending scene load
// Steps 2-3 and 5 are FrameLoop's, which headless tests run too.
class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The desktop entry: parses the command line, runs, returns the exit status.
  static int Main(int argc, char** argv);
  static Application* current() { return _current; }
  static bool isHeadless() { return _current && _current->_options.headless; }
  static bool autoplay() { return _current && _current->_options.autoplay; }
  // The new player's bot of --player (empty when none).
  static std::string playerBot() { return _current ? _current->_options.playerBot : std::string(); }
  // Milliseconds since the program started (measured from its static initialisation).
  static double msSinceStart();
  // The system's monotonic clock (CLOCK_MONOTONIC on Linux), which a launcher can read before it
  // starts the program: start-up measured from the process start.
  static double monotonicMs();

  bool Init();
  // One frame; its saves go to the background writer as one batch when it ends.
  void Frame();
  // Frames until quit, then Finish.
  int Run();
  // The end of a run: the state dump and screenshot asked for, the last save. The exit status.
  int Finish();
  void Quit(int status = 0);
  bool running() const { return _running; }
  int exitStatus() const { return _exit; }
  const AppOptions& options() const { return _options; }

  // Renders the current state and writes a PNG (the world and every canvas).
  bool SaveScreenshot(const std::string& file);
  bool DumpState(const std::string& file);
  // What the platform does when the app goes to the background or loses focus: every component
  // with a registered "OnApplicationPause" method is told, the preferences are saved, and the
  // writer is waited for (the system may end a process in the background without a word).
  void EnterBackground();
  // Full screen on the desktop's own resolution, or back to the window (F11 switches).
  void SetFullscreen(bool on);
  bool fullscreen() const;

  // The scene the app starts with when no --scene is given: 0 if registered, else this one.
  static inline int fallbackStartScene = 100;

 private:
  void PumpEvents();
  void Render();
  void Shutdown();
  void RememberPlacement();
  void SetWindowIcon();

  static inline Application* _current = nullptr;
  AppOptions _options;
  bool _running = false;
  bool _initialized = false;
  int _exit = 0;
  FrameLoop _loop;
  uint64_t _lastCounter = 0;
  // Frame figures, logged at quit: frames timed, those over 16.7 ms of work, the worst, and the
  // frames that handed saves to the writer with the worst of them.
  struct FrameFigures {
    long frames = 0, over = 0, saving = 0;
    double worstMs = 0, worstSavingMs = 0;
    long worstFrame = 0;
  };
  struct FrameTimer;
  FrameFigures _figures;
  double _pacedMs = 0;  // this frame's wait for the display's pace
  std::unique_ptr<ScriptRunner> _script;
  bool _renderedThisFrame = false;
  bool _screenshotTaken = false;
  bool _firstFrameShown = false;
  // Temporary files written before this instant belong to earlier processes.
  std::filesystem::file_time_type _started = std::filesystem::file_time_type::clock::now();
  std::optional<WindowPlacement> _windowed;   // the window's place before it went full screen
  std::optional<WindowPlacement> _placement;  // the window's last windowed place, saved at the end
};

}  // namespace engine
