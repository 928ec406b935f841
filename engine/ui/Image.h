// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite in a rect. One sprite pixel is 100 / pixelsPerUnit canvas units (so a sprite of 100
// ppu maps pixel for unit at the reference resolution); that scale sizes sliced borders and tiles.
// Without a sprite the rect is filled with the colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  // left/bottom or right/top

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1;         // 0..1, Filled only
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect inside the rect
  // Simple: cover the whole rect with the sprite at its own aspect, cropping what sticks out
  // (full-screen pictures on screens of any aspect).
  bool envelopeAspect = false;
  float pixelsPerUnitMultiplier = 1;

  // A sprite drawn instead of `sprite` while set (a pressed button's sprite swap).
  void SetOverrideSprite(std::shared_ptr<Sprite> s) { _override = std::move(s); }
  const std::shared_ptr<Sprite>& activeSprite() const { return _override ? _override : sprite; }

  // Sizes the rect to the sprite's pixels at the reference scale.
  void SetNativeSize();
  void Draw(const UIDrawContext& ctx) override;

  // The part of the rect that a Filled image covers (canvas units, local to nothing: same space as r).
  static Rect FilledPart(const Rect& r, FillMethod method, FillOrigin origin, float amount);

 private:
  float UnitsPerSpritePixel(const Sprite& s) const;
  std::shared_ptr<Sprite> _override;
};

}  // namespace engine
