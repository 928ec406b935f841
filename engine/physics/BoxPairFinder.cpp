// SPDX-License-Identifier: MIT
#include "engine/physics/BoxPairFinder.h"

#include <cmath>

namespace engine {

namespace {

bool Valid(const BoxPairFinder::Box& b) {
  return b.minX <= b.maxX && b.minY <= b.maxY;  // false for NaN
}

bool Overlap(const BoxPairFinder::Box& a, const BoxPairFinder::Box& b) {
  return (a.minX <= b.maxX) & (b.minX <= a.maxX) & (a.minY <= b.maxY) & (b.minY <= a.maxY);
}

// The neighbours a cell checks itself; the other four check it.
constexpr int32_t kHalfNeighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};

uint64_t Mix(uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  return k;
}

}  // namespace

// Every group's grid has room for a few dozen boxes from the start, and the neighbour run for a
// dense crowd: a layer that first shows a few colliders, or a crowd that packs tighter than ever
// before, in an otherwise steady step allocates nothing.
BoxPairFinder::BoxPairFinder() {
  constexpr size_t kBoxes = 64;
  for (Grid& g : _grids) {
    g.items.reserve(kBoxes);
    g.sizes.reserve(kBoxes);
    g.slots.reserve(2 * kBoxes);
    g.cells.reserve(kBoxes);
    g.cellOf.reserve(kBoxes);
    g.small.reserve(kBoxes);
    g.sorted.reserve(kBoxes);
    g.large.reserve(kBoxes / 4);
  }
  _near.reserve(8 * kBoxes);
}

// ---- one group's grid ----

int32_t BoxPairFinder::Grid::CellOf(float v) const {
  // Far-off boxes share the outermost cells instead of overflowing the cell index.
  return int32_t(std::floor(std::clamp(v / cell, -1e9f, 1e9f)));
}

uint32_t BoxPairFinder::Grid::Slot(int32_t cx, int32_t cy) const {
  return uint32_t(Mix((uint64_t(uint32_t(cx)) << 32) | uint32_t(cy))) & mask;
}

int32_t BoxPairFinder::Grid::FindCell(int32_t cx, int32_t cy) const {
  for (uint32_t s = Slot(cx, cy);; s = (s + 1) & mask) {
    int32_t i = slots[s];
    if (i < 0 || (cells[i].cx == cx && cells[i].cy == cy)) return i;
  }
}

void BoxPairFinder::Grid::Build() {
  small.clear();
  large.clear();
  cells.clear();
  sizes.clear();
  for (const Item& it : items) sizes.push_back(std::max(it.b.maxX - it.b.minX, it.b.maxY - it.b.minY));
  // Nearly all boxes fit a cell, so the few larger ones can be tested against each other in full;
  // a cell not much larger than the boxes keeps the tests per box few.
  auto q = sizes.begin() + sizes.size() * 9 / 10;
  std::nth_element(sizes.begin(), q, sizes.end());
  cell = std::max(*q, 1e-3f);
  for (const Item& it : items)
    (it.b.maxX - it.b.minX <= cell && it.b.maxY - it.b.minY <= cell ? small : large).push_back(it);

  // The cells in use, then the small boxes sorted by cell (a counting sort).
  uint32_t n = 16;
  while (n < 2 * small.size()) n *= 2;
  mask = n - 1;
  slots.assign(n, -1);
  cellOf.resize(small.size());
  for (size_t k = 0; k < small.size(); ++k) {
    int32_t cx = CellOf(small[k].b.minX), cy = CellOf(small[k].b.minY);
    uint32_t s = Slot(cx, cy);
    while (slots[s] >= 0 && !(cells[slots[s]].cx == cx && cells[slots[s]].cy == cy)) s = (s + 1) & mask;
    if (slots[s] < 0) {
      slots[s] = int32_t(cells.size());
      cells.push_back({cx, cy, 0, 0});
    }
    cellOf[k] = uint32_t(slots[s]);
    ++cells[slots[s]].count;
  }
  uint32_t at = 0;
  for (Cell& c : cells) {
    c.start = at;
    at += c.count;
    c.count = 0;
  }
  sorted.resize(small.size());
  for (size_t k = 0; k < small.size(); ++k) {
    Cell& c = cells[cellOf[k]];
    sorted[c.start + c.count++] = small[k];
  }
}

// ---- the search ----

// `a` against a run of items. The pair is written whatever the outcome and kept only on an
// overlap: in a crowd the outcome is a coin toss that a branch would keep mispredicting.
void BoxPairFinder::TestRun(const Item& a, const Item* run, size_t n) {
  Reserve(n);
  Pair* out = _pairs.data();
  size_t k = _count;
  for (size_t m = 0; m < n; ++m) {
    out[k] = {a.box, run[m].box};
    k += Overlap(a.b, run[m].b);
  }
  _count = k;
}

void BoxPairFinder::SelfPairs(const Grid& g) {
  // Small against small: the rest of the own cell, then the four neighbours this cell checks,
  // gathered into one run.
  for (const Cell& c : g.cells) {
    _near.clear();
    for (const auto& d : kHalfNeighbours)
      if (int32_t n = g.FindCell(c.cx + d[0], c.cy + d[1]); n >= 0)
        _near.insert(_near.end(), g.sorted.begin() + g.cells[n].start,
                     g.sorted.begin() + g.cells[n].start + g.cells[n].count);
    const Item* own = g.sorted.data() + c.start;
    for (uint32_t k = 0; k < c.count; ++k) {
      TestRun(own[k], own + k + 1, c.count - k - 1);
      TestRun(own[k], _near.data(), _near.size());
    }
  }
  for (size_t i = 0; i < g.large.size(); ++i) {
    Query(g, g.large[i], false);
    TestRun(g.large[i], g.large.data() + i + 1, g.large.size() - i - 1);
  }
}

void BoxPairFinder::Query(const Grid& g, const Item& a, bool withLarge) {
  if (withLarge) TestRun(a, g.large.data(), g.large.size());
  if (g.cells.empty()) return;
  // A small box touching `a` starts at most one cell below or left of it.
  int64_t x0 = int64_t(g.CellOf(a.b.minX)) - 1, x1 = g.CellOf(a.b.maxX);
  int64_t y0 = int64_t(g.CellOf(a.b.minY)) - 1, y1 = g.CellOf(a.b.maxY);
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > int64_t(g.cells.size())) {
    for (const Cell& c : g.cells)
      if (c.cx >= x0 && c.cx <= x1 && c.cy >= y0 && c.cy <= y1)
        TestRun(a, g.sorted.data() + c.start, c.count);
    return;
  }
  for (int64_t cy = y0; cy <= y1; ++cy)
    for (int64_t cx = x0; cx <= x1; ++cx)
      if (int32_t n = g.FindCell(int32_t(cx), int32_t(cy)); n >= 0)
        TestRun(a, g.sorted.data() + g.cells[n].start, g.cells[n].count);
}

std::span<const BoxPairFinder::Pair> BoxPairFinder::Find(const std::vector<Box>& boxes,
                                                         const std::vector<uint8_t>& groups,
                                                         const uint32_t (&meets)[kGroups]) {
  _count = 0;
  for (Grid& g : _grids) g.items.clear();
  uint32_t present = 0;
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    if (!Valid(boxes[i])) continue;
    int g = groups[i] % kGroups;
    _grids[g].items.push_back({boxes[i], i});
    present |= 1u << g;
  }
  // Only groups that meet a group present need a grid.
  uint32_t wanted = 0;
  for (int g = 0; g < kGroups; ++g)
    if ((present >> g) & 1u && meets[g] & present) wanted |= 1u << g;
  for (int g = 0; g < kGroups; ++g)
    if ((wanted >> g) & 1u) _grids[g].Build();

  for (int g = 0; g < kGroups; ++g) {
    if (!((wanted >> g) & 1u)) continue;
    if ((meets[g] >> g) & 1u) SelfPairs(_grids[g]);
    for (int h = g + 1; h < kGroups; ++h) {
      if (!((wanted >> h) & 1u) || !((meets[g] >> h) & 1u)) continue;
      const Grid& few = _grids[g].items.size() <= _grids[h].items.size() ? _grids[g] : _grids[h];
      const Grid& many = &few == &_grids[g] ? _grids[h] : _grids[g];
      for (const Item& a : few.items) Query(many, a, true);
    }
  }
  return {_pairs.data(), _count};
}

// ---- PairSteps ----

void PairSteps::BeginStep(size_t n) {
  ++_step;
  _count = 0;
  // Half the table stays empty, so every probe ends soon.
  if (_slots.empty() || 2 * (_used + n) > _slots.size()) Rebuild(n);
}

// A table with room for the keys of the step before and `n` more, holding only the former.
void PairSteps::Rebuild(size_t n) {
  size_t kept = 0;
  for (const Slot& s : _slots) kept += s.key != 0 && s.step + 1 == _step;
  size_t cap = 1024;  // room for a busy battle's pairs from the start
  while (cap < 4 * (kept + n)) cap *= 2;
  _spare.assign(cap, Slot{0, 0});
  const size_t mask = cap - 1;
  for (const Slot& s : _slots) {
    if (s.key == 0 || s.step + 1 != _step) continue;
    size_t i = Mix(s.key) & mask;
    while (_spare[i].key != 0) i = (i + 1) & mask;
    _spare[i] = s;
  }
  std::swap(_slots, _spare);
  _used = kept;
}

bool PairSteps::Mark(uint64_t key) {
  const size_t mask = _slots.size() - 1;
  Slot* reuse = nullptr;  // the first stale slot on the way
  for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    Slot& s = _slots[i];
    if (s.key == key) {
      bool before = s.step + 1 == _step;
      if (s.step != _step) {
        s.step = _step;
        ++_count;
      }
      return before;
    }
    if (s.key == 0) {
      // Not in the table: into the first stale slot passed, or this empty one.
      if (!reuse) {
        reuse = &s;
        ++_used;
      }
      *reuse = {key, _step};
      ++_count;
      return false;
    }
    if (!reuse && s.step + 1 < _step) reuse = &s;
  }
}

void PairSteps::Clear() {
  _step += 2;
  _count = 0;
}

}  // namespace engine
