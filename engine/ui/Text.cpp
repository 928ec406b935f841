// SPDX-License-Identifier: MIT
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/ui/Screen.h"

namespace engine {

Vector2 Text::AlignmentFactors(TextAnchor a) {
  int i = static_cast<int>(a);
  // Reads the enum as three rows of three, top row first: 5 is the right end of the second row and
  // gives (1, 0.5).
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

namespace {
float g_scale = 1;
}

void Text::SetScale(float scale) {
  g_scale = scale > 0 ? scale : 1;
}

float Text::scale() {
  return g_scale;
}

float Text::FittedFontSize() {
  const bool grow = g_scale > 1;
  if ((!resizeTextForBestFit && !grow) || !Graphics::initialized() || text.empty()) return fontSize;
  Rect r = rectTransform().rect();
  float px = Screen::canvasScale();
  const float base = resizeTextForBestFit ? resizeTextMaxSize : fontSize;
  if (_fit.text == text && _fit.width == r.width && _fit.height == r.height && _fit.px == px &&
      _fit.base == base && _fit.scale == g_scale && _fit.minSize == resizeTextMinSize &&
      _fit.bestFit == resizeTextForBestFit && _fit.bold == bold && _fit.wrap == wrap)
    return _fit.size;
  Graphics::TextStyle st;
  st.bold = bold;
  st.wrapWidthPx = wrap ? r.width * px : 0;
  // Best fit searches its own range, its top raised by the scale; a plain label searches from its
  // own size up to the scaled one, and keeps its own size when even that does not fit.
  float hi = base * g_scale;
  float lo = resizeTextForBestFit ? std::min(resizeTextMinSize, hi) : fontSize;
  // Sizes that fit form a prefix of the sizes, so a search over whole units finds the largest.
  float best = lo;
  int a = static_cast<int>(std::ceil(lo)), b = static_cast<int>(hi);
  if (!resizeTextForBestFit && a == static_cast<int>(lo)) ++a;  // its own size needs no measure
  while (a <= b) {
    int mid = (a + b) / 2;
    st.pixelSize = mid * px;
    Vector2 m = Graphics::MeasureText(text, st);
    if (m.x <= r.width * px + 0.5f && m.y <= r.height * px + 0.5f) {
      best = static_cast<float>(mid);
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  _fit = {text, r.width, r.height, px, base, g_scale, resizeTextMinSize, resizeTextForBestFit,
          bold, wrap,    best};
  return best;
}

Vector2 Text::PreferredSize() {
  if (!Graphics::initialized() || text.empty()) return {};
  Graphics::TextStyle st;
  float px = Screen::canvasScale();
  st.pixelSize = fontSize * px;
  st.bold = bold;
  return Graphics::MeasureText(text, st) / px;
}

float Text::WrappedHeight() {
  if (!Graphics::initialized() || text.empty()) return 0;
  Graphics::TextStyle st;
  float px = Screen::canvasScale();
  st.pixelSize = fontSize * px;
  st.bold = bold;
  st.wrapWidthPx = wrap ? rectTransform().rect().width * px : 0;
  return Graphics::MeasureText(text, st).y / px;
}

void Text::Draw(const UIDrawContext& ctx) {
  if (text.empty()) return;
  Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  Rect r = rectTransform().WorldRect();
  float ppu = ctx.pixelsPerUnit();
  Graphics::TextStyle st;
  st.pixelSize = FittedFontSize() * ppu;
  st.color = c;
  st.bold = bold;
  st.outlinePx = outlineWidth * ppu;
  // Scaled by the text's alpha so that the outline fades with it.
  st.outline = outlineColor.WithAlpha(outlineColor.a * c.a);
  st.wrapWidthPx = wrap ? r.width * ppu : 0;
  Vector2 al = AlignmentFactors(alignment);
  Graphics::DrawText(text, ctx.ToPixels(r), st, al.x, al.y);
}

}  // namespace engine
