// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Finds the pairs of overlapping boxes among many, in time near-linear in their number, however
// they crowd together. Each box belongs to one of 32 groups (the physics layers), and only pairs
// of groups that meet are searched, so a crowd whose group does not meet itself costs only the
// work of finding what touches it.
//
// Each group has a hashed uniform grid. Boxes no larger than its cell are keyed by the cell of
// their lower-left corner, so two of them can only meet in the same or a neighbouring cell; the
// few larger ones (walls, arena areas) are checked against the cells they cover. The cell is the
// size of the group's 90th percentile box. Between two groups, the boxes of the smaller one look
// up the cells of the larger one. Storage is kept between calls, so a steady scene allocates
// nothing.
class BoxPairFinder {
 public:
  struct Box {
    float minX, minY, maxX, maxY;
  };
  using Pair = std::pair<uint32_t, uint32_t>;
  static constexpr int kGroups = 32;

  BoxPairFinder();

  // Every pair (i, j) of indices into `boxes` whose boxes overlap or touch and whose groups meet
  // (bit groups[j] of meets[groups[i]]; `meets` must be symmetric), each pair once, i != j in no
  // particular order; valid until the next call. Boxes with a NaN bound meet nothing.
  std::span<const Pair> Find(const std::vector<Box>& boxes, const std::vector<uint8_t>& groups,
                             const uint32_t (&meets)[kGroups]);

 private:
  struct Item {
    Box b;
    uint32_t box;
  };
  struct Cell {
    int32_t cx, cy;
    uint32_t start, count;
  };
  struct Grid {
    std::vector<Item> items;  // the group's boxes, as given
    float cell = 1;
    uint32_t mask = 0;
    std::vector<float> sizes;
    std::vector<int32_t> slots;  // open addressing: cell index or -1
    std::vector<Cell> cells;
    std::vector<uint32_t> cellOf;  // per small item
    std::vector<Item> small, sorted, large;

    void Build();
    int32_t CellOf(float v) const;
    uint32_t Slot(int32_t cx, int32_t cy) const;
    int32_t FindCell(int32_t cx, int32_t cy) const;  // -1: no small box starts there
  };

  // Room for `more` pairs after the ones found so far.
  void Reserve(size_t more) {
    if (_count + more > _pairs.size()) _pairs.resize(std::max(_pairs.size() * 2, _count + more));
  }
  void TestRun(const Item& a, const Item* run, size_t n);
  void SelfPairs(const Grid& g);
  // `a` against the small boxes of `g` in cells it may touch, and against g's large boxes too
  // when `withLarge`.
  void Query(const Grid& g, const Item& a, bool withLarge);

  std::array<Grid, kGroups> _grids;
  std::vector<Item> _near;
  // Used up to _count; its size only grows, from room for a busy battle's pairs.
  std::vector<Pair> _pairs = std::vector<Pair>(1024);
  size_t _count = 0;
};

// The trigger pairs of the step before and of this one, as nonzero 64-bit keys in one table with
// open addressing. Each key carries the last step that saw it, so a new step clears nothing and
// each pair of a step costs one probe; keys that neither step saw are reused in place or dropped
// when the table is rebuilt. Storage is kept: a steady run of steps allocates nothing.
class PairSteps {
 public:
  // Starts a step that will mark at most `n` keys; what the step before marked stays known.
  void BeginStep(size_t n);
  // Marks `key` (nonzero) as seen in this step; true when the step before saw it too.
  bool Mark(uint64_t key);
  // The keys marked in this step (after a step: the pairs it left).
  size_t size() const { return _count; }
  // Forgets every key: the next step finds nothing seen before.
  void Clear();

 private:
  struct Slot {
    uint64_t key;   // 0: never used
    uint64_t step;  // the last step that marked it
  };
  void Rebuild(size_t n);
  std::vector<Slot> _slots, _spare;
  uint64_t _step = 2;  // 0 and 1 are never "the step before" a real one
  size_t _used = 0;    // slots holding a key, stale ones included
  size_t _count = 0;
};

}  // namespace engine
