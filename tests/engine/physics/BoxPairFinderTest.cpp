// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "engine/physics/BoxPairFinder.h"

using namespace engine;
using Box = BoxPairFinder::Box;

namespace {

std::set<std::pair<uint32_t, uint32_t>> Brute(const std::vector<Box>& boxes,
                                              const std::vector<uint8_t>& groups,
                                              const uint32_t (&meets)[32]) {
  std::set<std::pair<uint32_t, uint32_t>> out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      if ((meets[groups[i]] >> groups[j] & 1u) && a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY &&
          b.minY <= a.maxY)
        out.insert({i, j});
    }
  return out;
}

std::set<std::pair<uint32_t, uint32_t>> Found(BoxPairFinder& f, const std::vector<Box>& boxes,
                                              const std::vector<uint8_t>& groups,
                                              const uint32_t (&meets)[32]) {
  std::set<std::pair<uint32_t, uint32_t>> out;
  for (auto [i, j] : f.Find(boxes, groups, meets)) {
    EXPECT_NE(i, j);
    bool fresh = out.insert({std::min(i, j), std::max(i, j)}).second;
    EXPECT_TRUE(fresh) << "pair " << i << "," << j << " reported twice";
  }
  return out;
}

struct Scene {
  const char* label;
  int count;
  float spread;  // boxes centred in [-spread, spread]^2
  float minSize, maxSize;
  int largeEvery;  // every n-th box is a wall-sized one (0: none)
  float offset;    // far from the origin
};

const Scene kScenes[] = {
    {"dense crowd of mixed sizes", 600, 6, 0.3f, 1.5f, 0, 0},
    {"sparse small boxes", 300, 25, 0.1f, 0.5f, 0, 0},
    {"crowd with walls and areas", 400, 8, 0.2f, 1.2f, 25, 0},
    {"all sizes from dots to huge", 300, 10, 0.f, 20.f, 0, 0},
    {"far from the origin", 300, 5, 0.3f, 1.f, 40, 1e6f},
    {"everything in one spot", 200, 0.01f, 0.05f, 0.1f, 0, 0},
};

class PairFinderScenes : public ::testing::TestWithParam<Scene> {};

}  // namespace

// The finder reports exactly the pairs a full comparison finds, whatever the crowd looks like, with
// a matrix where some groups meet nobody, some only others, and some themselves too; a second
// search on moved boxes reuses the storage and is just as exact.
TEST_P(PairFinderScenes, MatchesAFullComparison) {
  const Scene& sc = GetParam();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-sc.spread, sc.spread), size(sc.minSize, sc.maxSize), u(0, 1);
  uint32_t meets[32] = {};
  auto meet = [&](int a, int b) {
    meets[a] |= 1u << b;
    meets[b] |= 1u << a;
  };
  meet(0, 0);
  meet(0, 1);
  meet(0, 2);
  meet(1, 2);  // 1 and 2 meet others, not themselves; 3 meets nobody
  BoxPairFinder finder;
  for (int round = 0; round < 2; ++round) {
    std::vector<Box> boxes;
    std::vector<uint8_t> groups;
    for (int i = 0; i < sc.count; ++i) {
      float x = sc.offset + pos(rng), y = pos(rng);
      float w = size(rng), h = size(rng);
      if (sc.largeEvery && i % sc.largeEvery == 0) (u(rng) < 0.5f ? w : h) = 4 * sc.spread + 1;
      boxes.push_back({x - w / 2, y - h / 2, x + w / 2, y + h / 2});
      groups.push_back(uint8_t(std::min(3, int(u(rng) * 4))));
    }
    auto expected = Brute(boxes, groups, meets);
    EXPECT_GT(expected.size(), 0u) << sc.label;
    EXPECT_EQ(Found(finder, boxes, groups, meets), expected) << sc.label << ", round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PairFinderScenes, ::testing::ValuesIn(kScenes), [](const auto& info) {
  std::string s = info.param.label;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
});

// Touching edges count, a NaN box meets nothing, and a lone box or none at all gives no pairs.
TEST(BoxPairFinder, EdgesNanAndEmpty) {
  uint32_t all[32];
  for (auto& r : all) r = ~0u;
  BoxPairFinder f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Box> boxes = {{0, 0, 1, 1}, {1, 0, 2, 1}, {2.5f, 0, 3, 1}, {nan, 0, 5, 5}, {0, nan, 1, 1}};
  std::vector<uint8_t> groups(boxes.size(), 0);
  std::set<std::pair<uint32_t, uint32_t>> expected = {{0, 1}};
  EXPECT_EQ(Found(f, boxes, groups, all), expected);
  EXPECT_TRUE(f.Find({}, {}, all).empty());
  EXPECT_TRUE(f.Find({{0, 0, 1, 1}}, {0}, all).empty());
}

// Step after step, a key counts as seen before exactly when the step before marked it, against a
// plain set of the step before: through crowds that come and go (the table rebuilt as it fills
// with keys no step needs any longer), a step far larger than any before and a Clear.
TEST(PairSteps, SeenBeforeExactlyWhenTheStepBeforeMarkedIt) {
  PairSteps steps;
  std::set<uint64_t> before;
  std::mt19937 rng(11);
  auto step = [&](std::vector<uint64_t> keys, const char* what) {
    steps.BeginStep(keys.size());
    std::set<uint64_t> now;
    for (uint64_t k : keys) {
      EXPECT_EQ(steps.Mark(k), before.count(k) == 1) << what << ", key " << k;
      now.insert(k);
    }
    EXPECT_EQ(steps.size(), now.size()) << what;
    before = std::move(now);
  };
  step({}, "an empty first step");
  step({5, 7, 9}, "three new ones");
  step({7, 9, 11}, "two stay, one is new");
  step({5}, "a key back after a step away is new again");
  for (int i = 0; i < 300; ++i) {
    // Keys from a window that slides on: most stay from step to step, some end, some begin.
    std::vector<uint64_t> keys;
    for (int k = 0; k < 400; ++k)
      if (rng() % 4 != 0) keys.push_back((uint64_t(i / 3 + k) << 32) | uint64_t(k + 1));
    std::shuffle(keys.begin(), keys.end(), rng);
    step(keys, "a sliding crowd");
  }
  std::vector<uint64_t> huge;
  for (uint64_t k = 1; k <= 20000; ++k) huge.push_back(k * 0x9e3779b97f4a7c15ull | 1);
  step(huge, "a step far larger than any before");
  step(huge, "the same again: all seen before");
  steps.Clear();
  before.clear();
  EXPECT_EQ(steps.size(), 0u);
  step({huge[0], huge[1]}, "after a Clear nothing was seen before");
  step({huge[1]}, "and stepping goes on");
}
