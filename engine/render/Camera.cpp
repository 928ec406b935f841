// SPDX-License-Identifier: MIT
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {
constexpr float kMinSize = 1e-4f;  // a zero size would divide by zero
}

Camera::Camera() {
  Registry<Camera>::Add(this);
}

Camera::~Camera() {
  Registry<Camera>::Remove(this);
}

Camera* Camera::main() {
  // The earliest created wins, as a walk over the components in creation order would find it.
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  for (Camera* cam : Registry<Camera>::All()) {
    if (!cam->isActiveAndEnabled() || cam->destroyRequested()) continue;
    if (!first || cam->GetInstanceID() < first->GetInstanceID()) first = cam;
    if (cam->CompareTag("MainCamera") && (!tagged || cam->GetInstanceID() < tagged->GetInstanceID()))
      tagged = cam;
  }
  return tagged ? tagged : first;
}

Vector2 Camera::screenSize() {
  if (Graphics::initialized() && Graphics::pixelWidth() > 0 && Graphics::pixelHeight() > 0)
    return {float(Graphics::pixelWidth()), float(Graphics::pixelHeight())};
  // No output yet (tests, before the window): the size the UI lays out for.
  return {float(Screen::pixelWidth()), float(Screen::pixelHeight())};
}

float Camera::aspect() const {
  Vector2 s = screenSize();
  return s.x / s.y;
}

float Camera::pixelsPerUnit() const {
  return screenSize().y / (2 * std::max(orthographicSize, kMinSize));
}

Rect Camera::viewRect() const {
  float h = std::max(orthographicSize, kMinSize);
  float w = h * aspect();
  Vector2 c = transform().position();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  Vector2 s = screenSize();
  return (world - transform().position()) * pixelsPerUnit() + s * 0.5f;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPx) const {
  Vector2 s = screenSize();
  return (screenPx - s * 0.5f) / pixelsPerUnit() + transform().position();
}

}  // namespace engine
