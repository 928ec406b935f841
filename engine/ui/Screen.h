// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Math.h"

namespace engine {

// The UI's coordinate space. Canvas units sit on a 1920x1080 reference that keeps its height: the
// canvas is always 1080 units high and as wide as the output's aspect makes it (2340 on 19.5:9,
// 1440 on 4:3), so figures written in canvas units hold on every screen. Origin lower-left, y up.
class Screen {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  // Output size in pixels (window drawable or offscreen surface). Non-positive sizes are ignored.
  static void SetOutputSize(int pixelWidth, int pixelHeight);
  static int pixelWidth();
  static int pixelHeight();

  static float width();        // canvas units
  static float height();       // canvas units, always 1080
  static float canvasScale();  // output pixels per canvas unit
  static Rect canvasRect() { return {0, 0, width(), height()}; }

  // Pixels with a lower-left origin (the renderer's convention) <-> canvas units.
  static Vector2 PixelToCanvas(Vector2 px);
  static Vector2 CanvasToPixel(Vector2 canvas);
  static Rect CanvasToPixel(const Rect& canvas);
  // Window event coordinates: pixels with a top-left origin, y down.
  static Vector2 TopLeftPixelToCanvas(Vector2 px);
  // Touch coordinates normalised to 0..1 with a top-left origin (as touch screens report them).
  static Vector2 NormalizedTopLeftToCanvas(Vector2 n);

  // Interactive controls keep this many canvas units from the screen's edges.
  static float safeMargin() { return 24; }
  static Rect safeArea();

  // Bumped on every size change, so layouts can tell when to refresh.
  static unsigned revision();
  // Back to the 1920x1080 default.
  static void Reset();
};

}  // namespace engine
