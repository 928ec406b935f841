// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down the world's z axis, centred on its object's position.
// orthographicSize is half the visible height in world units; the width follows the output's aspect.
// Screen points are output pixels with the origin at the lower-left corner, y up. The camera's
// rotation is not applied: the game's views are never rolled.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::Hex(0x1b2233);

  Camera();
  ~Camera() override;

  // The first active, enabled camera tagged "MainCamera", else the first active, enabled camera.
  static Camera* main();

  // The output in pixels (the graphics target, or the 1920x1080 reference before one exists).
  static Vector2 screenSize();
  float aspect() const;
  float pixelsPerUnit() const;  // output pixels per world unit
  Rect viewRect() const;        // the visible world rectangle

  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screenPx) const;
};

}  // namespace engine
