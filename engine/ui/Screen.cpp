// SPDX-License-Identifier: MIT
#include "engine/ui/Screen.h"

namespace engine {

namespace {
int gPixelW = 1920;
int gPixelH = 1080;
// Goes up with each change of size; RectTransform compares it with the value it last laid out for.
unsigned gRevision = 1;
}  // namespace

void Screen::SetOutputSize(int pixelWidth, int pixelHeight) {
  // Keeps the last usable size when an output reports zero, so width() never divides by a zero
  // height.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  // An unchanged size leaves the revision alone and so causes no new layout.
  if (pixelWidth == gPixelW && pixelHeight == gPixelH) return;
  gPixelW = pixelWidth;
  gPixelH = pixelHeight;
  ++gRevision;
}

int Screen::pixelWidth() {
  return gPixelW;
}
int Screen::pixelHeight() {
  return gPixelH;
}
float Screen::height() {
  return kReferenceHeight;
}
float Screen::width() {
  // The canvas height is fixed and the width follows the aspect: 1920 x 1080 gives 16/9 of the
  // height.
  return kReferenceHeight * static_cast<float>(gPixelW) / static_cast<float>(gPixelH);
}
float Screen::canvasScale() {
  return static_cast<float>(gPixelH) / kReferenceHeight;
}

Vector2 Screen::PixelToCanvas(Vector2 px) {
  return px / canvasScale();
}
Vector2 Screen::CanvasToPixel(Vector2 canvas) {
  return canvas * canvasScale();
}
Rect Screen::CanvasToPixel(const Rect& r) {
  float s = canvasScale();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}
Vector2 Screen::TopLeftPixelToCanvas(Vector2 px) {
  // Flips y, as canvas y runs up from the bottom: pixel row 0 lands at the full canvas height.
  return PixelToCanvas({px.x, static_cast<float>(gPixelH) - px.y});
}
Vector2 Screen::NormalizedTopLeftToCanvas(Vector2 n) {
  return {n.x * width(), (1 - n.y) * height()};
}

Rect Screen::safeArea() {
  float m = safeMargin();
  return {m, m, width() - 2 * m, height() - 2 * m};
}

unsigned Screen::revision() {
  return gRevision;
}

void Screen::Reset() {
  // Goes through SetOutputSize so that a change raises the revision instead of restarting it, and
  // existing layouts notice.
  SetOutputSize(1920, 1080);
}

}  // namespace engine
