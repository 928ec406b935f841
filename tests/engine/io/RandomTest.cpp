// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/io/Random.h"

using engine::Random;

namespace {

// Checks the random source for repeatable seeding and for the bounds of its ranges. The generator
// keeps its state behind static calls, so each test seeds it first. Draws mixes all three kinds of
// draw, so a repeat with the same seed covers them together.
std::vector<float> Draws(uint64_t seed) {
  Random::Seed(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::Value());
    out.push_back(static_cast<float>(Random::Range(-5, 17)));
    out.push_back(Random::Range(-2.5f, 3.5f));
  }
  return out;
}

TEST(Random, SameSeedRepeatsDifferentSeedDiffers) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, ValueStaysInHalfOpenUnitRange) {
  Random::Seed(1);
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LT(v, 1.f);
  }
}

TEST(Random, IntRangeCoversEveryValueAndNeverTheMax) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // The values -3 to 3 make seven; with 5000 draws, missing one by chance is practically
  // impossible.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, IntRangeEdges) {
  Random::Seed(3);
  EXPECT_EQ(Random::Range(5, 6), 5);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed int range gives its first argument, whereas the float version accepts
  // reversed bounds.
  EXPECT_EQ(Random::Range(9, 2), 9);
  for (int i = 0; i < 1000; ++i) {
    // The span is 4294967295, more than a signed 32-bit difference can hold.
    int v = Random::Range(INT32_MIN, INT32_MAX);  // the full span must not overflow
    ASSERT_LT(v, INT32_MAX);
  }
}

TEST(Random, FloatRangeIsInclusiveAndAllowsReversedBounds) {
  Random::Seed(11);
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
    float r = Random::Range(2.f, -2.f);
    ASSERT_GE(r, -2.f);
    ASSERT_LE(r, 2.f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
