// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite's texture region stretched over the rect, or the part of it that uvRect picks
// (0..1 of the region, y up; values outside 0..1 are clamped, there is no wrapping).
class RawImage : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  Rect uvRect{0, 0, 1, 1};

  void Draw(const UIDrawContext& ctx) override;
  // The texture region uvRect selects in `s` (texture rows top-down).
  static Sprite SubRegion(const Sprite& s, const Rect& uv);
};

}  // namespace engine
