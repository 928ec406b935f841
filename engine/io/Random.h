// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// The one source of randomness. Unseeded it starts from the system's entropy; Seed(n) (`--seed N`,
// tests) makes every later draw repeatable, on every platform: the generator and the mapping to
// ranges are the engine's own, not the standard library's distributions.
struct Random {
  static void Seed(uint64_t seed);
  static float Value();  // [0, 1)
  // [min, max); max <= min gives min.
  static int Range(int minInclusive, int maxExclusive);
  // [min, max], both ends reachable; min > max is allowed and draws between them.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
