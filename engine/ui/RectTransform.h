// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The layout of a UI object inside its parent's rectangle, in canvas units.
//
// Anchors (0..1 of the parent's rect) pick a point or an area of the parent; the rect is that area
// grown by sizeDelta; anchoredPosition places the pivot relative to the anchors' reference point.
// A RectTransform whose parent has none (a root canvas, say) lays out inside the whole screen.
//
// The object's Transform stays the truth for where things are: localPosition is the pivot's
// position relative to the parent's pivot, so world positions of UI objects are canvas positions
// and game code may move them through the Transform. The setters below rewrite localPosition at
// once; when a parent's rect changes (its size, anchors, pivot, or the screen's aspect) the
// children keep their anchoredPosition and move with their anchors, as in the common engines.
// A new RectTransform starts at anchoredPosition (0, 0), unless its object had already been moved
// away from its parent's pivot, in which case it stays where it is.
// UI is drawn axis-aligned: a rotation only affects WorldRect as the rotated corners' bounds.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  Vector2 anchoredPosition();
  // offsetMin: the rect's lower-left corner from the lower-left anchor; offsetMax: upper-right.
  Vector2 offsetMin();
  Vector2 offsetMax();

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
  // Makes the rect `size` long along `axis` whatever the anchors' spread.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent exactly (anchors at the corners, no offsets).
  void SetStretch();
  // Anchors at one point of the parent; the rect keeps its current size, and anchoredPosition is
  // from now on measured from that point.
  void SetAnchor(Vector2 point);
  // The common case of building a control: anchors and pivot at one point, then position and size.
  void Place(Vector2 anchorAndPivot, Vector2 anchoredPos, Vector2 size);

  // The rect in local units, relative to the pivot.
  Rect rect();
  Vector2 size() {
    Rect r = rect();
    return {r.width, r.height};
  }
  // The rect in canvas units (the bounds of its corners through the transform chain).
  Rect WorldRect();
  // A canvas point in this rect's local units, relative to the pivot.
  Vector2 ScreenPointToLocal(Vector2 canvasPos) const;
  bool ContainsScreenPoint(Vector2 canvasPos) { return WorldRect().Contains(canvasPos); }

  RectTransform* parentRectTransform() const;

 private:
  void EnsureScreen();
  void EnsureInit();
  void Pull();
  void Apply();
  void PullSubtree();
  void ApplySubtree();
  template <class F>
  void Reshape(F&& change);
  Vector2 RawSize() const;
  Rect RawLocalRect() const;
  Rect RawParentRect() const;
  Vector2 AnchorReference() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  Vector2 _anchored;
  bool _init = false;
  Vector2 _lastLocal;
  uint64_t _lastParentId = 0;
  // A top RectTransform lays out in this snapshot of the screen; it is refreshed (moving the
  // subtree with its anchors) when the screen's size changes.
  Vector2 _rootSize;
  unsigned _rootRevision = 0;
};

}  // namespace engine
