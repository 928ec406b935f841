// SPDX-License-Identifier: MIT
#include "engine/io/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

// splitmix64 to spread the seed, xoshiro256** to draw: small, fast and the same everywhere.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

struct Generator {
  uint64_t s[4];
  void Seed(uint64_t seed) {
    for (auto& v : s) v = SplitMix(seed);
  }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

struct RandomState {
  std::mutex mutex;
  Generator gen;
  RandomState() {
    std::random_device rd;
    gen.Seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
  }
};

RandomState& State() {
  static RandomState s;
  return s;
}

uint64_t Draw() {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  return s.gen.Next();
}

}  // namespace

void Random::Seed(uint64_t seed) {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  s.gen.Seed(seed);
}

float Random::Value() {
  // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
  return static_cast<float>(Draw() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do r = Draw();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float u = static_cast<float>(Draw() >> 40) * (1.0f / 16777215.0f);  // [0, 1]
  return std::lerp(minInclusive, maxInclusive, u);                    // exact at both ends
}

}  // namespace engine
