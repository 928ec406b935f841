// SPDX-License-Identifier: MIT
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = gameObject().transform.parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Recurses up to the top RectTransform, which lays out in its _rootSize snapshot with the origin
// at the lower-left corner. The Raw methods neither refresh that snapshot nor pull, so callers do
// so first where it matters.
Rect RectTransform::RawParentRect() const {
  if (RectTransform* p = parentRectTransform()) return p->RawLocalRect();
  return {0, 0, _rootSize.x, _rootSize.y};
}

Vector2 RectTransform::RawSize() const {
  Rect pr = RawParentRect();
  // With anchors spread from 0 to 1 in a 400-wide parent, a sizeDelta of -20 gives a width of 380;
  // with both anchors at one point sizeDelta is the whole size.
  return Mul(_anchorMax - _anchorMin, {pr.width, pr.height}) + _sizeDelta;
}

Rect RectTransform::RawLocalRect() const {
  Vector2 s = RawSize();
  // The pivot is the origin: a 100 x 40 rect with a centred pivot is {-50, -20, 100, 40}.
  return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

// The point inside the anchor area that this rect's own pivot picks, in the parent's
// pivot-relative units like localPosition. In a 400-wide parent with a centred pivot, anchors 0 to
// 1 and an own pivot of 0 give x = -200.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = RawParentRect();
  Vector2 origin{pr.x, pr.y}, size{pr.width, pr.height};
  Vector2 lo = origin + Mul(_anchorMin, size);
  Vector2 hi = origin + Mul(_anchorMax, size);
  return lo + Mul(hi - lo, _pivot);
}

void RectTransform::EnsureScreen() {
  RectTransform* top = this;
  while (RectTransform* p = top->parentRectTransform()) top = p;
  // The screen's counter starts at 1, which leaves 0 to mark a top that has not taken a screen
  // size yet.
  unsigned rev = Screen::revision();
  if (top->_rootRevision == rev) return;
  if (top->_rootRevision == 0) {  // first use: nothing laid out yet to carry over
    top->_rootSize = {Screen::width(), Screen::height()};
    top->_rootRevision = rev;
    return;
  }
  // Moves made through Transforms must become anchored positions while the old size still holds;
  // after the new size is in, they would be measured from shifted anchors.
  top->PullSubtree();
  top->_rootSize = {Screen::width(), Screen::height()};
  top->_rootRevision = rev;
  top->ApplySubtree();
}

void RectTransform::EnsureInit() {
  if (_init) return;
  _init = true;
  RectTransform* p = parentRectTransform();
  _lastParentId = p ? p->GetInstanceID() : 0;
  Transform& t = gameObject().transform;
  if (t.localPosition == Vector2{}) {
    _anchored = {};  // a fresh object sits at its anchors
    Apply();
  } else {
    _anchored = t.localPosition - AnchorReference();  // an object placed before it had a rect
    _lastLocal = t.localPosition;
  }
}

// Takes in what happened to the object since the last look: a Transform moved by game code
// defines a new anchoredPosition; a new parent keeps the anchoredPosition and moves the object.
void RectTransform::Pull() {
  if (!_init) {
    EnsureInit();
    return;
  }
  Transform& t = gameObject().transform;
  RectTransform* p = parentRectTransform();
  uint64_t pid = p ? p->GetInstanceID() : 0;
  // Checked before the parent: if the object was both moved and given a new parent, its
  // localPosition stands and the anchored position is worked out from it.
  if (t.localPosition != _lastLocal) {
    _anchored = t.localPosition - AnchorReference();
    _lastLocal = t.localPosition;
    _lastParentId = pid;
  } else if (pid != _lastParentId) {
    _lastParentId = pid;
    Apply();
  }
}

void RectTransform::Apply() {
  Transform& t = gameObject().transform;
  t.localPosition = AnchorReference() + _anchored;
  // Records the value just written, so the next Pull does not mistake it for a move by game code.
  _lastLocal = t.localPosition;
}

void RectTransform::PullSubtree() {
  // The walk ends at a child without a RectTransform; a rect further down has no parent rect and
  // is a top of its own.
  Pull();
  for (Transform* ch : gameObject().transform.children())
    if (auto* rt = ch->gameObject().GetComponent<RectTransform>()) rt->PullSubtree();
}

void RectTransform::ApplySubtree() {
  Pull();
  Apply();
  for (Transform* ch : gameObject().transform.children())
    if (auto* rt = ch->gameObject().GetComponent<RectTransform>()) rt->ApplySubtree();
}

// Every change to the anchors, pivot or size goes through here. The subtree is pulled under the
// old geometry, then the fields change, then the localPositions are rewritten from the kept
// anchored positions. Without the first pull, a child moved by game code would be measured against
// the new rect.
template <class F>
void RectTransform::Reshape(F&& change) {
  EnsureScreen();
  PullSubtree();
  change();
  ApplySubtree();
}

Vector2 RectTransform::anchoredPosition() {
  EnsureScreen();
  Pull();
  return _anchored;
}

Vector2 RectTransform::offsetMin() {
  // With a sizeDelta of 100, a centred pivot and an anchored position of 0, offsetMin is -50 and
  // offsetMax is 50.
  return anchoredPosition() - Mul(_sizeDelta, _pivot);
}
Vector2 RectTransform::offsetMax() {
  return anchoredPosition() + Mul(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Reshape([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Reshape([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  Reshape([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Reshape([&] { _sizeDelta = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  EnsureScreen();
  // Runs the first-use setup and takes in a new parent now; a first Pull after the write would
  // replace the new value. The size does not change, so the children need no new localPosition.
  Pull();
  _anchored = v;
  Apply();
}

void RectTransform::SetOffsets(Vector2 lo, Vector2 hi) {
  Reshape([&] {
    // The inverse of offsetMin and offsetMax: lo 10 and hi -10 give a sizeDelta of -20 and, with a
    // centred pivot, an anchored position of 0.
    _sizeDelta = hi - lo;
    _anchored = lo + Mul(_sizeDelta, _pivot);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Reshape([&] {
    Rect pr = RawParentRect();
    if (axis == Axis::Horizontal)
      _sizeDelta.x = size - (_anchorMax.x - _anchorMin.x) * pr.width;
    else
      _sizeDelta.y = size - (_anchorMax.y - _anchorMin.y) * pr.height;
  });
}

void RectTransform::SetStretch() {
  Reshape([&] {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchored = {0, 0};
  });
}

void RectTransform::SetAnchor(Vector2 point) {
  Reshape([&] {
    // Must be read before the anchors collapse to a point, since from then on sizeDelta alone
    // makes up the size.
    _sizeDelta = RawSize();
    _anchorMin = _anchorMax = point;
  });
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 anchoredPos, Vector2 size) {
  Reshape([&] {
    _anchorMin = _anchorMax = _pivot = anchorAndPivot;
    _sizeDelta = size;
    _anchored = anchoredPos;
  });
}

Rect RectTransform::rect() {
  EnsureScreen();
  // Needs no Pull, as neither the size nor the pivot offset depends on localPosition.
  return RawLocalRect();
}

Rect RectTransform::WorldRect() {
  Rect r = rect();
  const Transform& t = gameObject().transform;
  // All four corners are needed, because under a rotation any of them can be the outermost.
  Vector2 c[4] = {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x + r.width, r.y}),
                  t.TransformPoint({r.x, r.y + r.height}), t.TransformPoint({r.x + r.width, r.y + r.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 canvasPos) const {
  return gameObject().transform.InverseTransformPoint(canvasPos);
}

}  // namespace engine
