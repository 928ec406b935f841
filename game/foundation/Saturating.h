// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Coin, chip and item counts are 32-bit; a sum that would pass a limit stops at it instead of
// wrapping round to a sum of the other sign.
inline int32_t SaturatingAdd(int32_t a, int64_t b) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  if (b > hi - lo) b = hi - lo;
  if (b < lo - hi) b = lo - hi;
  const int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(s < lo ? lo : s > hi ? hi : s);
}

// A payout worked out with a real-valued rate, truncated toward zero: never negative (a negative or
// NaN rate pays nothing) and never past the 32-bit limit.
inline int32_t ClampPayout(double v) {
  if (!(v > 0)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(v));
}

}  // namespace game
