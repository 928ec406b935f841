// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A screen-space overlay. A root canvas (one with no canvas above it) fills the screen: its
// RectTransform is stretched over the whole canvas area when it wakes. Root canvases draw and
// take pointers in sortingOrder (higher on top; equal orders by creation). A canvas nested in
// another is drawn as part of it, in hierarchy order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  Canvas();
  ~Canvas() override;

  void Awake() override;
  RectTransform& rectTransform();
  bool isRootCanvas() const;
  // The root canvas this object is drawn on, or null when it is on none.
  static Canvas* RootCanvasOf(const GameObject& go);
};

}  // namespace engine
