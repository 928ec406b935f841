// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole subtree: alpha multiplies every graphic below (nested groups multiply),
// interactable=false makes the controls below ignore presses, blocksRaycasts=false lets pointers
// pass through the subtree to whatever lies under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the enabled groups' alphas from `go` up to the root.
  static float AlphaOf(const GameObject& go);
  static bool InteractableAt(const GameObject& go);
  static bool BlocksRaycastsAt(const GameObject& go);
};

}  // namespace engine
