// SPDX-License-Identifier: MIT
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

// Registers each canvas for its whole lifetime, enabled or not, and tells root canvases from
// nested ones by walking up the parents.
Canvas::Canvas() {
  Registry<Canvas>::Add(this);
}

Canvas::~Canvas() {
  Registry<Canvas>::Remove(this);
}

RectTransform& Canvas::rectTransform() {
  if (auto* rt = GetComponent<RectTransform>()) return *rt;
  return gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() {
  // A nested canvas keeps the rectangle it was given.
  if (isRootCanvas()) rectTransform().SetStretch();
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvasOf(const GameObject& go) {
  Canvas* found = nullptr;
  // Later finds overwrite earlier ones, so the topmost canvas wins, and a canvas on the object
  // itself counts.
  for (const Transform* t = &go.transform; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
