// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The desktop window's size and position between runs. It lives in its own file in the data
// folder ("window.json"), apart from the game's preferences, and only the windowed placement is
// kept: a full-screen or maximised window leaves the last windowed one in place.
struct WindowPlacement {
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  int x = 0, y = 0, width = 0, height = 0;

  static constexpr const char* kFileName = "window.json";
  // nullopt for text that is not a placement, or whose size is outside 64..16384.
  static std::optional<WindowPlacement> Parse(std::string_view json);
  std::string ToJson() const;
  static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
  bool Save(const std::filesystem::path& file) const;
  // Whether enough of the window's top edge (where the title bar is) lies on one of the displays
  // to grab it: a placement from a monitor that is gone is not restored off screen.
  bool Reachable(const std::vector<Rect>& displays) const;

  // The smallest window the game lays out in; the window cannot be made smaller.
  static constexpr int kMinWidth = 640, kMinHeight = 360;
  // A first window's size on a display whose usable area (without task bars) is `usable`: the
  // largest 16:9 size within 90 % of it, never below the minimum, centred on it.
  static WindowPlacement FitDefault(const Rect& usable);
};

}  // namespace engine
