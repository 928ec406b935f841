// SPDX-License-Identifier: MIT
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius grows with the larger of the transform's two lossy scale factors.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  float worldRadius() const;
  ColliderShape ShapeIn(Vector2 bodyPos, float bodyRadians) const override;
};

}  // namespace engine
