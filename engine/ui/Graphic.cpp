// SPDX-License-Identifier: MIT
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

// Maps canvas geometry through a control's press scale to output pixels, and multiplies a
// graphic's colour by its state tint and the context's alpha.
Rect UIDrawContext::ToPixels(const Rect& r) const {
  Vector2 lo = Map({r.x, r.y});
  return Screen::CanvasToPixel(Rect{lo.x, lo.y, r.width * scale, r.height * scale});
}

float UIDrawContext::pixelsPerUnit() const {
  return Screen::canvasScale() * scale;
}

UIDrawContext UIDrawContext::ScaledAbout(Vector2 center, float s) const {
  UIDrawContext c = *this;
  c.scale = scale * s;
  // Keeps `center` where it was drawn: with scale 1, centre 100 and s 0.9, the point maps to 90 +
  // 10 = 100.
  c.offset = offset + center * ((1 - s) * scale);
  return c;
}

RectTransform& Graphic::rectTransform() {
  if (auto* rt = GetComponent<RectTransform>()) return *rt;
  return gameObject().AddComponent<RectTransform>();
}

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
  return {color.r * _stateTint.r, color.g * _stateTint.g, color.b * _stateTint.b,
          color.a * _stateTint.a * _stateAlpha * ctx.alpha};
}

}  // namespace engine
