// SPDX-License-Identifier: MIT
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace engine {

Sprite RawImage::SubRegion(const Sprite& s, const Rect& uv) {
  float u0 = std::clamp(uv.x, 0.f, 1.f), u1 = std::clamp(uv.x + uv.width, 0.f, 1.f);
  float v0 = std::clamp(uv.y, 0.f, 1.f), v1 = std::clamp(uv.y + uv.height, 0.f, 1.f);
  Sprite out = s;
  // The copied borders belong to the whole region and would not fit a part of it.
  for (float& b : out.border) b = 0;
  // Rounds the edges rather than the width, so two parts that share an edge value meet without a
  // gap or an overlap.
  int x0 = static_cast<int>(std::lround(s.w * u0)), x1 = static_cast<int>(std::lround(s.w * u1));
  // uv runs upwards but rows run down, so the top comes from v1: with h 100, y 0.25 and height 0.5
  // the part spans rows 25 to 75.
  int top = static_cast<int>(std::lround(s.h * (1 - v1))),
      bottom = static_cast<int>(std::lround(s.h * (1 - v0)));
  out.x = s.x + x0;
  out.w = std::max(0, x1 - x0);
  out.y = s.y + top;
  out.h = std::max(0, bottom - top);
  return out;
}

void RawImage::Draw(const UIDrawContext& ctx) {
  Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  Rect r = rectTransform().WorldRect();
  if (!sprite) {
    Graphics::FillRect(ctx.ToPixels(r), c);
    return;
  }
  Sprite part = SubRegion(*sprite, uvRect);
  // A uvRect wholly outside 0..1 clamps to an empty part.
  if (part.w <= 0 || part.h <= 0) return;
  Graphics::DrawSprite(part, ctx.ToPixels(r), c);
}

}  // namespace engine
