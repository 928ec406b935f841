// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// The world pass of a frame: the live virtual camera is applied, the output is cleared with the
// main camera's background, and every active, enabled Renderer of the loaded scenes is drawn
// through Camera::main() in order of sortingOrder, then creation. Renderers whose bounds miss the
// view are skipped. Without a camera nothing is drawn (the frame keeps its clear colour).
struct RenderSystem {
  static void RenderWorld();

  // What the last RenderWorld drew and skipped (diagnostics and tests).
  static int lastDrawn();
  static int lastCulled();

  // For custom renderers: a sprite with its pivot at `position`, turned by `rotationDeg`, sized by
  // its pixels / pixelsPerUnit times `scale`.
  static void DrawWorldSprite(const Camera& cam, const Sprite& s, Vector2 position, float rotationDeg = 0,
                              Vector2 scale = {1, 1}, Color tint = Color::White(), bool flipX = false,
                              bool flipY = false);
};

}  // namespace engine
