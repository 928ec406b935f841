// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// Escape (Android's back key) closes the window it sits on, when that window is the topmost of its
// canvas's windows that close this way (an info window over its skill window goes first). The
// press that opened the window does not also close it.
class BackKeyClose : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  int _openedFrame = -1;
};

}  // namespace game
