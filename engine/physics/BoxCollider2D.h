// SPDX-License-Identifier: MIT
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` (before the transform's lossy scale), turned with its object.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  ColliderShape ShapeIn(Vector2 bodyPos, float bodyRadians) const override;
};

}  // namespace engine
