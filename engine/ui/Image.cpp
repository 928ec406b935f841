// SPDX-License-Identifier: MIT
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Draws a rectangle in a plain colour or with a sprite, fitted as the image's type asks. Draw
// takes the rect in canvas units, crops or shrinks it there, and converts it with ToPixels last,
// so the press scale affects the drawing alone. Filled images crop rect and sprite by the same
// fraction. Sliced images without a border, like simple ones, go on to the aspect handling at the
// end.
Rect FitAspect(const Rect& r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}
// The centred part of the sprite with the rect's aspect.
Sprite EnvelopePart(const Sprite& s, float aspect) {
  Sprite part = s;
  for (float& b : part.border) b = 0;
  // A 200 by 100 sprite for a square rect keeps 100 columns starting 50 in; rounding is held to at
  // least one pixel.
  if (static_cast<float>(s.w) / s.h > aspect) {
    part.w = std::max(1, static_cast<int>(std::lround(s.h * aspect)));
    part.x = s.x + (s.w - part.w) / 2;
  } else {
    part.h = std::max(1, static_cast<int>(std::lround(s.w / aspect)));
    part.y = s.y + (s.h - part.h) / 2;
  }
  return part;
}
}  // namespace

float Image::UnitsPerSpritePixel(const Sprite& s) const {
  // Zero or negative settings fall back to 100 and 1. A sprite at 200 pixels per unit with
  // multiplier 2 gives 100 / 200 / 2 = 0.25.
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
  float mul = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  return 100.f / ppu / mul;
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  if (!s) return;
  float k = UnitsPerSpritePixel(*s);
  RectTransform& rt = rectTransform();
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->w * k);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->h * k);
}

Rect Image::FilledPart(const Rect& r, FillMethod method, FillOrigin origin, float amount) {
  float f = std::clamp(amount, 0.f, 1.f);
  Rect out = r;
  if (method == FillMethod::Horizontal) {
    out.width = r.width * f;
    if (origin == FillOrigin::End) out.x = r.x + r.width - out.width;
  } else {
    out.height = r.height * f;
    // Canvas y points up, so End keeps the top part.
    if (origin == FillOrigin::End) out.y = r.y + r.height - out.height;
  }
  return out;
}

void Image::Draw(const UIDrawContext& ctx) {
  Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  Rect r = rectTransform().WorldRect();
  const std::shared_ptr<Sprite>& sp = activeSprite();
  if (!sp) {
    if (type == Type::Filled) r = FilledPart(r, fillMethod, fillOrigin, fillAmount);
    if (r.width > 0 && r.height > 0) Graphics::FillRect(ctx.ToPixels(r), c);
    return;
  }
  const Sprite& s = *sp;
  float k = UnitsPerSpritePixel(s) * ctx.pixelsPerUnit();  // output pixels per sprite pixel
  bool bordered = s.border[0] > 0 || s.border[1] > 0 || s.border[2] > 0 || s.border[3] > 0;
  switch (type) {
    case Type::Sliced:
      if (bordered) {
        Graphics::DrawSliced(s, ctx.ToPixels(r), c, k);
        return;
      }
      break;
    case Type::Tiled:
      Graphics::DrawTiled(s, ctx.ToPixels(r), {s.w * k, s.h * k}, c);
      return;
    case Type::Filled: {
      // Fitted before the fill, so the fraction applies to the visible picture and not to the
      // empty margins.
      if (preserveAspect && s.h > 0) r = FitAspect(r, static_cast<float>(s.w) / s.h);
      float f = std::clamp(fillAmount, 0.f, 1.f);
      if (f <= 0) return;
      // Crop the sprite's region in step with the rect; texture rows run top-down.
      Sprite part = s;
      if (fillMethod == FillMethod::Horizontal) {
        part.w = std::max(1, static_cast<int>(std::lround(s.w * f)));
        if (fillOrigin == FillOrigin::End) part.x = s.x + s.w - part.w;
      } else {
        part.h = std::max(1, static_cast<int>(std::lround(s.h * f)));
        // Start is the bottom, hence the last rows: 64 rows at 0.25 keep 16, beginning at row 48.
        if (fillOrigin == FillOrigin::Start) part.y = s.y + s.h - part.h;
      }
      for (float& b : part.border) b = 0;
      Graphics::DrawSprite(part, ctx.ToPixels(FilledPart(r, fillMethod, fillOrigin, f)), c);
      return;
    }
    case Type::Simple:
      break;
  }
  // Takes precedence over preserveAspect when both are set; the size checks keep the aspect
  // divisions away from zero.
  if (envelopeAspect && s.w > 0 && s.h > 0 && r.width > 0 && r.height > 0) {
    Graphics::DrawSprite(EnvelopePart(s, r.width / r.height), ctx.ToPixels(r), c);
    return;
  }
  if (preserveAspect && s.h > 0) r = FitAspect(r, static_cast<float>(s.w) / s.h);
  Graphics::DrawSprite(s, ctx.ToPixels(r), c);
}

}  // namespace engine
