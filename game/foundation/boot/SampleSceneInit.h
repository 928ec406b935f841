// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// The battle scene's hook: at creation the pop-up manager finds the scene's canvases.
class SampleSceneInit : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
