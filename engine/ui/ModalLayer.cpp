// SPDX-License-Identifier: MIT
#include "engine/ui/ModalLayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// The modal layer among the direct children of a window's root, if it has one (`self` counts while
// its own OnEnable runs).
ModalLayer* LayerOf(Transform& window, const ModalLayer* self) {
  // Looks at direct children only and takes the first match; a layer nested deeper does not count.
  for (Transform* child : window.children())
    if (auto* layer = child->gameObject().GetComponent<ModalLayer>();
        layer && (layer == self || layer->isActiveAndEnabled()))
      return layer;
  return nullptr;
}

}  // namespace

void ModalLayer::OnEnable() {
  EventSystem::CaptureAll(gameObject());
  RefreshSiblings(nullptr);
}

void ModalLayer::OnDisable() {
  // Passing itself as the leaving layer keeps it out of the count even if it still reports as
  // active, so the window below is shown again.
  RefreshSiblings(this);
  // The leaving layer was skipped above, so it clears its own state here; otherwise a window
  // closed while covered would stay at alpha 0.
  SetCovered(false);
}

void ModalLayer::SetCovered(bool covered) {
  if (covered == _covered) return;
  _covered = covered;
  Transform* window = transform().parent();
  if (!window) return;
  if (!_group) {
    // Without a group the window was never hidden by this layer, so there is nothing to undo.
    if (!covered) return;
    _group = &window->gameObject().AddComponent<CanvasGroup>();
  }
  _group->alpha = covered ? 0.f : 1.f;
}

void ModalLayer::RefreshSiblings(const ModalLayer* leaving) {
  Transform* window = transform().parent();
  Transform* canvas = window ? window->parent() : nullptr;
  if (!canvas) return;
  std::vector<ModalLayer*> layers;
  for (Transform* w : canvas->children())
    if (ModalLayer* layer = LayerOf(*w, leaving ? nullptr : this); layer && layer != leaving)
      layers.push_back(layer);
  // The list follows the canvas's child order and only its last entry stays uncovered: of three
  // layers, 0 and 1 are hidden and 2 shows.
  for (size_t i = 0; i < layers.size(); ++i) layers[i]->SetCovered(i + 1 < layers.size());
}

}  // namespace engine
