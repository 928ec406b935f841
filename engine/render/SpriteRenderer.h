// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform: the sprite's pivot sits on the position, the size is the
// sprite's pixels / pixelsPerUnit times the lossy scale (a negative scale mirrors), and the sprite
// turns with the rotation. Sliced and tiled modes fill `size` (world units, times the scale) and do
// not turn or flip: they serve floors, walls and panels.
class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced, Tiled };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vector2 size{1, 1};  // world units, Sliced and Tiled only

  void Render(const Camera& cam) override;
  std::optional<Rect> WorldBounds() const override;
  // Tiled or unturned, fully opaque art at full alpha: its whole rectangle.
  std::optional<Rect> OpaqueWorldRect() const override;

  // The drawn rectangle in world units before rotation (lower-left corner and size), and the
  // pivot (0..1 within it) that sits on the transform's position, flips applied.
  Rect LocalRect(Vector2* pivotOut = nullptr) const;
};

}  // namespace engine
