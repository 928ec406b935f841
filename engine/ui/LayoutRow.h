// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Lays the active children out in a row (or a column) inside the padding, `spacing` apart,
// starting from the top-left. childAlignment places the row as a whole inside the free space and
// each child across the row. With childForceExpand the main axis is shared out equally; with
// childControlCross the children fill the row's thickness. fitContent grows or shrinks the own
// rect along the main axis to hold the children (a scroll view's content). Children are anchored at
// the top-left corner, so they keep their place when the row resizes. UISystem::Layout runs every
// row once a frame (and before pointer events); Rebuild does it at once. With squeeze, children
// longer than the row together close up to fit it.
class LayoutRow : public Component {
 public:
  enum class Direction { Horizontal, Vertical };

  Direction direction = Direction::Horizontal;
  float spacing = 0;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childForceExpand = false;
  bool childControlCross = false;
  bool fitContent = false;
  // Children that would run past the row's end close up (the spacing shrinks, below zero if need
  // be, so they overlap like a fanned hand) and end at it: a row of hearts that grows in a battle.
  bool squeeze = false;

  void Rebuild();

 private:
  std::vector<RectTransform*> _kids;  // the last rebuild's children, kept for its capacity
};

}  // namespace engine
