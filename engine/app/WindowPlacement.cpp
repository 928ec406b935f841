// SPDX-License-Identifier: MIT
#include "engine/app/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace engine {

// Turns a window's place and size into a small JSON file and back, and works out whether a place
// is usable on given displays. Load leaves the checking of values to Parse, which needs the four
// keys that ToJson writes. Reachable tests a placement; FitDefault makes a centred 16:9 one.
std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view json) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  WindowPlacement p;
  for (auto [key, out] : {std::pair{"x", &p.x}, {"y", &p.y}, {"width", &p.width}, {"height", &p.height}}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<long long>();
    // Tested while still a long long, so the narrowing to int cannot change the value.
    if (v < -100000 || v > 100000) return std::nullopt;
    *out = static_cast<int>(v);
  }
  if (p.width < 64 || p.height < 64 || p.width > 16384 || p.height > 16384) return std::nullopt;
  return p;
}

std::string WindowPlacement::ToJson() const {
  return nlohmann::ordered_json{{"x", x}, {"y", y}, {"width", width}, {"height", height}}.dump() + "\n";
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
  auto r = Files::Read(file, 4096);
  if (r.status != Files::ReadStatus::Ok) return std::nullopt;
  return Parse(r.text);
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
  return Files::WriteAtomic(file, ToJson());
}

bool WindowPlacement::Reachable(const std::vector<Rect>& displays) const {
  constexpr int kGrip = 48;  // pixels of title bar that must be on a display
  for (const Rect& d : displays) {
    const int left = std::max(x, d.x), right = std::min(x + width, d.x + d.w);
    // On a display at 0 that is 1080 high, `y` may run from 0 to 1055.
    if (right - left >= kGrip && y >= d.y && y < d.y + d.h - kGrip / 2) return true;
  }
  return false;
}

WindowPlacement WindowPlacement::FitDefault(const Rect& usable) {
  const int roomW = usable.w * 9 / 10, roomH = usable.h * 9 / 10;
  // Whole 16:9 steps, so the size is exact: 16k x 9k.
  int k = std::min(roomW / 16, roomH / 9);
  // A usable area of 1920x1040 gives steps of 108 and 104, so k is 104 and the window 1664x936 at
  // 128, 52. On a small display this minimum wins, even past the nine tenths.
  k = std::max(k, kMinWidth / 16);
  WindowPlacement p;
  p.width = 16 * k;
  p.height = 9 * k;
  p.x = usable.x + (usable.w - p.width) / 2;
  p.y = usable.y + (usable.h - p.height) / 2;
  return p;
}

}  // namespace engine
