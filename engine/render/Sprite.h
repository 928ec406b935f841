// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture with nine-slice borders, a pivot and a pixels-per-unit scale.
// Loaded from "Art/..." PNGs with an optional sidecar "<name>.sprite.json":
//   {"border":[l,b,r,t], "pivot":[x,y], "ppu":100, "rect":[x,y,w,h]}
// The region (x, y, w, h) is in texture pixels with the image's top-left origin; the borders are in
// pixels (left, bottom, right, top) and the pivot is 0..1 with the lower-left origin.
struct Sprite {
  std::shared_ptr<Texture> texture;
  int x = 0, y = 0, w = 0, h = 0;
  float border[4] = {0, 0, 0, 0};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::string path;

  bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
  // Size in world units at scale 1.
  Vector2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }

  // A sprite covering the whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> tex, std::string path = {});
};

// Sprites are cached by path: every Load of the same path shares one sprite and one texture.
// A missing or unreadable image logs an error line and yields null (and is not cached, so an
// asset that appears later still loads).
template <>
struct ResourceLoader<Sprite> {
  static std::shared_ptr<Sprite> Load(std::string_view resPath);
  static void ClearCache();
  // The paths in the cache, sorted.
  static std::vector<std::string> CachedPaths();
};

}  // namespace engine
