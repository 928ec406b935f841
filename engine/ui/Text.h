// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A UTF-8 label. Sizes are in canvas units and scale with the screen. A Text is not a pointer
// target unless raycastTarget is switched on, so a label over a button never eats its taps.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float outlineWidth = 0;  // canvas units; 0 = no outline
  Color outlineColor = Color::Black();
  bool wrap = true;  // wrap at the rect's width
  // Best fit: the largest size from resizeTextMaxSize down to resizeTextMinSize that fits the rect.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;

  Text() { raycastTarget = false; }

  void Draw(const UIDrawContext& ctx) override;
  // The size the text would be drawn at now (best fit and the text scale applied); needs the
  // renderer for best fit and for a scale above 1.
  float FittedFontSize();

  // The player's text size for every label (1, 1.25, 1.5). A label grows by it as far as its rect
  // holds the text, and never below its own size, so a larger text size never spills a label over
  // its neighbours: the screens keep the layout they have at 1.
  static void SetScale(float scale);
  static float scale();
  // Width and height of the text on one line at fontSize, in canvas units (0 without a renderer).
  Vector2 PreferredSize();
  // The height of the text at fontSize wrapped at the rect's width (when `wrap`), in canvas units
  // (0 without a renderer): what a rect needs to show all of it.
  float WrappedHeight();

  static Vector2 AlignmentFactors(TextAnchor a);  // (x, y) in {0, 0.5, 1}, y = 1 at the top

 private:
  // The last fit, kept while the text, its rect, its sizes and the scale stay the same.
  struct Fit {
    std::string text;
    float width = -1, height = -1, px = 0, base = 0, scale = 0, minSize = 0;
    bool bestFit = false, bold = false, wrap = false;
    float size = 0;
  };
  Fit _fit;
};

}  // namespace engine
