// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = false;
  int width = 1920, height = 1080;
  bool windowSizeGiven = false;
  std::string script;      // --script FILE
  std::string dumpState;   // --dump-state FILE
  std::string screenshot;  // --screenshot FILE (after --screenshot-frames frames, default 30)
  int screenshotFrames = 30;
  std::string dataDir;           // --data-dir DIR
  std::string assetsDir;         // --assets DIR
  std::optional<uint64_t> seed;  // --seed N
  bool autoplay = false;         // --autoplay
  std::string playerBot;         // --player MODEL: a new player's bot (idle, circle or chase)
  int startScene = -1;           // --scene N
  int maxFrames = -1;            // --frames N: stop after N frames
  bool mute = false;             // --mute
  bool fullscreen = false;       // --fullscreen (F11 switches in a window)
  bool verbose = false;          // --verbose
  bool help = false;             // --help, -h
  bool version = false;          // --version

  // Parses argv; on a bad argument returns nullopt and fills `error`.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  static const char* Version();
};

}  // namespace engine
