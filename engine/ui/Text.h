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
  // The size the text would be drawn at now (best fit applied); needs the renderer for best fit.
  float FittedFontSize();
  // Width and height of the text on one line at fontSize, in canvas units (0 without a renderer).
  Vector2 PreferredSize();
  // The height of the text at fontSize wrapped at the rect's width (when `wrap`), in canvas units
  // (0 without a renderer): what a rect needs to show all of it.
  float WrappedHeight();

  static Vector2 AlignmentFactors(TextAnchor a);  // (x, y) in {0, 0.5, 1}, y = 1 at the top
};

}  // namespace engine
