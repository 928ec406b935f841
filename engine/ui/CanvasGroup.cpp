// SPDX-License-Identifier: MIT
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Combines the enabled groups on an object and all its ancestors: alphas multiply, while a single
// false flag switches the whole subtree off.
template <class F>
void ForGroups(const GameObject& go, F&& f) {
  for (const Transform* t = &go.transform; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled()) f(*g);
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& go) {
  float a = 1;
  // A group at 0.5 under another at 0.5 gives 0.25; with no groups the result stays 1.
  ForGroups(go, [&](CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
  bool on = true;
  // Once false it stays false, so an inner group cannot turn interaction back on.
  ForGroups(go, [&](CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
  bool on = true;
  ForGroups(go, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
