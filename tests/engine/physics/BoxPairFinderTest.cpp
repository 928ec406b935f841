#include <gtest/gtest.h>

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

TEST(PairKeySet, InsertContainsAndReset) {
  PairKeySet s;
  EXPECT_FALSE(s.Contains(5));  // never reset: empty
  s.Reset(1000);
  for (uint64_t k = 1; k <= 1000; ++k) s.Insert(k * 0x100000001ull);
  EXPECT_EQ(s.size(), 1000u);
  for (uint64_t k = 1; k <= 1000; ++k) EXPECT_TRUE(s.Contains(k * 0x100000001ull));
  EXPECT_FALSE(s.Contains(0x100000000ull));
  s.Reset(3);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.Contains(0x100000001ull));
}
