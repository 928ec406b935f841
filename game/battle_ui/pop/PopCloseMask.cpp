// SPDX-License-Identifier: MIT
#include "game/battle_ui/pop/PopCloseMask.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/ui/Button.h"

namespace game {

// Wires the object's button so that a click destroys the mask's parent, and the mask with it. With
// no button it logs an error and adds no listener.
void PopCloseMask::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("PopCloseMask: no button on " + gameObject().name);
    return;
  }
  // The listener captures a Ref, so a click that comes after the mask is destroyed finds it null
  // and does nothing.
  engine::Ref<engine::GameObject> self(gameObject());
  button->onClick.AddListener([self] {
    if (!self) return;
    if (engine::Transform* parent = self->transform.parent()) engine::Destroy(parent->gameObject());
  });
}

}  // namespace game
