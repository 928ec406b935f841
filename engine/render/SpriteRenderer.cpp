// SPDX-License-Identifier: MIT
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

// Places a sprite in the world and passes it to Graphics in output pixels. LocalRect computes the
// scaled, unrotated rectangle in world units, and the other methods all start from it: WorldBounds
// widens it for rotation, OpaqueWorldRect offers it as cover, and Render converts it to pixels.
// Rotation counts in Simple mode only, and a change to that must be made in all three.
Rect SpriteRenderer::LocalRect(Vector2* pivotOut) const {
  if (!sprite) return {};
  Vector2 scale = transform().lossyScale();
  // A flip and a negative scale cancel out. With scale.x -1.5, no flip, a 2-unit sprite and pivot
  // 0.25, the width is 3, the pivot becomes 0.75 and the left edge lies 2.25 left of the position.
  bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
  Vector2 k{std::fabs(scale.x), std::fabs(scale.y)};
  Vector2 world = drawMode == DrawMode::Simple ? sprite->worldSize() : size;
  Vector2 sz{world.x * k.x, world.y * k.y};
  Vector2 pivot = sprite->pivot;
  if (drawMode == DrawMode::Simple) {
    // Mirroring happens about the pivot, as if the sprite were turned over on its own origin.
    if (fx) pivot.x = 1 - pivot.x;
    if (fy) pivot.y = 1 - pivot.y;
  }
  if (pivotOut) *pivotOut = pivot;
  Vector2 p = transform().position();
  return {p.x - pivot.x * sz.x, p.y - pivot.y * sz.y, sz.x, sz.y};
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
  // An empty rectangle rather than nullopt, which would mean "always drawn".
  if (!sprite) return Rect{};
  Vector2 pivot;
  Rect r = LocalRect(&pivot);
  float rot = drawMode == DrawMode::Simple ? transform().rotation() : 0.f;
  // Whole turns count as unrotated, so 360 or -720 skips the corner work.
  if (std::fabs(std::fmod(rot, 360.f)) < 1e-4f) return r;
  Vector2 origin{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
  float c = std::cos(rot * Mathf::Deg2Rad), s = std::sin(rot * Mathf::Deg2Rad);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                         Vector2{r.x + r.width, r.y + r.height}}) {
    Vector2 d = corner - origin;
    Vector2 q{origin.x + d.x * c - d.y * s, origin.y + d.x * s + d.y * c};
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

std::optional<Rect> SpriteRenderer::OpaqueWorldRect() const {
  if (!sprite || !sprite->texture || color.a < 1 || drawMode == DrawMode::Sliced) return std::nullopt;
  // A turned sprite leaves the corners of its upright rectangle bare, so it cannot serve as cover.
  if (drawMode == DrawMode::Simple && std::fabs(std::fmod(transform().rotation(), 360.f)) >= 1e-4f)
    return std::nullopt;
  if (!sprite->texture->opaque()) return std::nullopt;
  return LocalRect();
}

void SpriteRenderer::Render(const Camera& cam) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  Vector2 pivot;
  Rect w = LocalRect(&pivot);
  float ppu = cam.pixelsPerUnit();
  Vector2 lowerLeft = cam.WorldToScreenPoint({w.x, w.y});
  // RenderSystem converts the cover rectangle the same way, so the hidden area lines up with what
  // is drawn here.
  Rect dst{lowerLeft.x, lowerLeft.y, w.width * ppu, w.height * ppu};
  Vector2 scale = transform().lossyScale();
  switch (drawMode) {
    case DrawMode::Simple: {
      // Must match the flips in LocalRect, which has already mirrored `pivot` for them.
      bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
      Graphics::DrawSprite(*sprite, dst, color, transform().rotation(), pivot, fx, fy);
      break;
    }
    case DrawMode::Sliced: {
      // The smaller scale keeps corners undistorted. With scale (2, 0.5), 80 pixels per unit and a
      // sprite at 100, the factor is 0.4, so a 20-pixel border draws 8 wide.
      float k = std::min(std::fabs(scale.x), std::fabs(scale.y));
      Graphics::DrawSliced(*sprite, dst, color, ppu / sprite->pixelsPerUnit * k);
      break;
    }
    case DrawMode::Tiled: {
      // `size` sets only the area; each tile keeps the sprite's own size, so 2-unit tiles across 5
      // units give two whole columns and a half.
      Vector2 tile = sprite->worldSize();
      Graphics::DrawTiled(*sprite, dst,
                          {tile.x * std::fabs(scale.x) * ppu, tile.y * std::fabs(scale.y) * ppu}, color);
      break;
    }
  }
}

}  // namespace engine
