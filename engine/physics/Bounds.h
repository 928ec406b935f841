// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
  Vector2 center;
  Vector2 size;

  constexpr Vector2 extents() const { return size * 0.5f; }
  constexpr Vector2 min() const { return center - extents(); }
  constexpr Vector2 max() const { return center + extents(); }
  // Edges count as inside: center (0,0) with size (2,2) contains (1,1).
  constexpr bool Contains(Vector2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
  constexpr bool Intersects(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
  // Needs lo <= hi on both axes, or a negative size makes Contains reject every point; (1,1) and
  // (3,5) give center (2,3), size (2,4).
  static constexpr Bounds FromMinMax(Vector2 lo, Vector2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine
