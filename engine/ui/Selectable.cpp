// SPDX-License-Identifier: MIT
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

// Keeps the ids of the pointers pressing a control and turns them, together with interactability,
// into a tint and an override sprite. Press, release and disable update _holders first and then
// call RefreshLook, which works out the whole look afresh.
bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::lookGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  if (std::find(_holders.begin(), _holders.end(), e.pointerId) == _holders.end())
    _holders.push_back(e.pointerId);
  RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  // Not gated on IsInteractable, so a control switched off while held still lets go of its
  // pointer.
  std::erase(_holders, e.pointerId);
  RefreshLook();
}

void Selectable::OnDisable() {
  _holders.clear();
  RefreshLook();
}

void Selectable::RefreshLook() {
  Graphic* g = lookGraphic();
  if (!g) return;
  bool held = isPressed() && IsInteractable();
  g->SetStateTint(!IsInteractable() ? disabledColor : held ? pressedColor : normalColor);
  if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(held ? pressedSprite : nullptr);
}

}  // namespace engine
