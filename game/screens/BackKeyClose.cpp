// SPDX-License-Identifier: MIT
#include "game/screens/BackKeyClose.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/services/HouseAdView.h"

namespace game {

// Lets one window react to an Escape press: each instance walks its parent's children from last to
// first and destroys its own object only if it is the first active, enabled closer found. Awake
// notes the opening frame, which Update ignores.
void BackKeyClose::Awake() {
  _openedFrame = engine::Time::frameCount;
}

void BackKeyClose::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Time::frameCount == _openedFrame) return;
  if (HouseAdView::OnScreen()) return;  // the back key closes the advert over the window first
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    engine::GameObject& sibling = parent->GetChild(i)->gameObject();
    // Hidden siblings and those without an enabled closer do not block the windows beneath them.
    if (!sibling.activeSelf()) continue;
    auto* closer = sibling.GetComponent<BackKeyClose>();
    if (!closer || !closer->enabled()) continue;
    if (closer == this) engine::Destroy(gameObject());
    return;
  }
}

}  // namespace game
