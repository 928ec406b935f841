// SPDX-License-Identifier: MIT
#include "engine/ui/LayoutRow.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void LayoutRow::Rebuild() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*>& kids = _kids;
  kids.clear();
  for (Transform* ch : transform().children())
    if (ch->gameObject().activeSelf())
      if (auto* rt = ch->gameObject().GetComponent<RectTransform>()) kids.push_back(rt);

  // The lambdas and axes below hide the direction, so the sizing steps are written once for rows
  // and columns.
  bool horiz = direction == Direction::Horizontal;
  auto main = [&](Vector2 v) { return horiz ? v.x : v.y; };
  auto cross = [&](Vector2 v) { return horiz ? v.y : v.x; };
  auto mainAxis = horiz ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
  auto crossAxis = horiz ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
  float padMain = horiz ? padding.left + padding.right : padding.top + padding.bottom;
  float padCross = horiz ? padding.top + padding.bottom : padding.left + padding.right;
  float gaps = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);

  Vector2 own = self->size();
  float innerMain = main(own) - padMain;
  float innerCross = cross(own) - padCross;

  if (childForceExpand && !kids.empty() && !fitContent) {
    // Three children in 320 units with a spacing of 10 get (320 - 20) / 3 = 100 each. With
    // fitContent the row's length comes from the children instead, so there is nothing to share
    // out.
    float each = std::max(0.f, (innerMain - gaps) / static_cast<float>(kids.size()));
    for (RectTransform* k : kids) k->SetSizeWithCurrentAnchors(mainAxis, each);
  }
  if (childControlCross)
    for (RectTransform* k : kids) k->SetSizeWithCurrentAnchors(crossAxis, std::max(0.f, innerCross));

  // Measured only after the resizing above, so the total uses the children's final sizes.
  float total = gaps;
  for (RectTransform* k : kids) total += main(k->size());
  if (fitContent) {
    self->SetSizeWithCurrentAnchors(mainAxis, total + padMain);
    // Leaves no free space along the main axis, so childAlignment has no effect there.
    innerMain = total;
  }
  float step = spacing;  // from one child's end to the next one's start
  if (squeeze && !fitContent && kids.size() > 1 && total > innerMain) {
    // Three children of 100 with a spacing of 10 total 320. In 260 units the excess of 60 is split
    // over two gaps, so the step is 10 - 30 = -20 and the last child ends at 260.
    step -= (total - std::max(0.f, innerMain)) / static_cast<float>(kids.size() - 1);
    total = std::max(0.f, innerMain);
  }

  Vector2 al = Text::AlignmentFactors(childAlignment);
  // Along x the factor runs left to right; along y, down from the top.
  float alMain = horiz ? al.x : 1 - al.y;
  float alCross = horiz ? 1 - al.y : al.x;
  // Children longer than the row start at the padding and run past its end, whatever the
  // alignment.
  float at = std::max(0.f, innerMain - total) * alMain;
  for (RectTransform* k : kids) {
    // The position set below is measured from the parent's top-left corner, so the anchors must be
    // there first.
    if (k->anchorMin() != Vector2{0, 1} || k->anchorMax() != Vector2{0, 1}) k->SetAnchor({0, 1});
    Vector2 ks = k->size();
    Vector2 pv = k->pivot();
    float off = std::max(0.f, innerCross - cross(ks)) * alCross;
    // Offsets of the child's top-left corner from the row's top-left corner (x right, y down).
    float dx = horiz ? padding.left + at : padding.left + off;
    float dy = horiz ? padding.top + off : padding.top + at;
    // Turns the corner offset into the pivot's position, with y up: a 100 x 40 child with a
    // centred pivot at dx 10, dy 5 goes to (60, -25).
    k->SetAnchoredPosition({dx + pv.x * ks.x, -dy - (1 - pv.y) * ks.y});
    at += main(ks) + step;
  }
}

}  // namespace engine
