// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// Unsigned angle in degrees (0..180) between two vectors; 0 when either is (nearly) zero.
inline float UnsignedAngle(engine::Vector2 a, engine::Vector2 b) {
  double denom = std::sqrt(double(a.SqrMagnitude()) * double(b.SqrMagnitude()));
  if (denom < 1e-15) return 0;
  double c = std::clamp(double(engine::Vector2::Dot(a, b)) / denom, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

}  // namespace game
