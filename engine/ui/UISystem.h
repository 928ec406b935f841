// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

// Draws the canvases and walks them for the event system.
//
// Order: root canvases by sortingOrder (equal orders by creation), each depth-first in hierarchy
// order, so later siblings are drawn over earlier ones and children over their parent. Inactive
// objects are skipped with their subtree; CanvasGroup alpha multiplies down the tree; a
// RectMask2D clips its subtree.
class UISystem {
 public:
  // The active root canvases, bottom first.
  static std::vector<Canvas*> RootCanvases();
  static void RootCanvases(std::vector<Canvas*>& out);  // into `out`, keeping its storage
  // Brings layouts up to date: the screen's size, then every active LayoutRow (inner rows first).
  static void Layout();
  // Draws every active canvas through Graphics (does nothing without a renderer). Matches the
  // screen to the renderer's output size first.
  static void Render();
  // The canvas-unit centre of an object's rect (what `tap PATH` presses), if it has a RectTransform.
  static std::optional<Vector2> CanvasCenterOf(GameObject& go);

  struct Visit {
    Graphic* graphic;
    Canvas* canvas;
    int depth;                 // running draw index within the canvas
    std::optional<Rect> clip;  // canvas units
    bool blocksRaycasts;       // every CanvasGroup above lets pointers hit it
  };
  // Every enabled graphic in draw order (bottom first).
  static void ForEachGraphic(const std::function<void(const Visit&)>& fn);
};

}  // namespace engine
