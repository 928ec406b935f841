// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// How a graphic is drawn this time: the canvas groups' alpha above it, and the visual scale of a
// pressed control above it (a press shrinks the drawing, never the layout or the hit area).
struct UIDrawContext {
  float alpha = 1;
  float scale = 1;  // canvas point p draws at p * scale + offset
  Vector2 offset;
  Vector2 Map(Vector2 p) const { return p * scale + offset; }
  // A canvas rect through the press scale, in output pixels.
  Rect ToPixels(const Rect& canvasRect) const;
  float pixelsPerUnit() const;  // output pixels per canvas unit after the press scale
  UIDrawContext ScaledAbout(Vector2 center, float s) const;
};

// Base of everything a canvas draws (Image, RawImage, Text). A graphic is a pointer target when
// raycastTarget is set, it is enabled and its object is active.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform();
  // Draws through the renderer; called by UISystem::Render in hierarchy order.
  virtual void Draw(const UIDrawContext& ctx) = 0;
  // Whether a canvas point hits this graphic (its rect by default).
  virtual bool Raycast(Vector2 canvasPos) { return rectTransform().ContainsScreenPoint(canvasPos); }

  // Set by controls: the pressed/disabled tint of a button, the on/off of a toggle's mark.
  void SetStateTint(Color c) { _stateTint = c; }
  Color stateTint() const { return _stateTint; }
  void SetStateAlpha(float a) { _stateAlpha = a; }
  float stateAlpha() const { return _stateAlpha; }
  // color x state tint, with the context's alpha.
  Color DrawColor(const UIDrawContext& ctx) const;

 private:
  Color _stateTint = Color::White();
  float _stateAlpha = 1;
};

}  // namespace engine
