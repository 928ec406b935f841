// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

// A power gauge that fills up to 1 (nothing spends it).
class PowerManager : public engine::Component {
 public:
  engine::Ref<engine::Slider> powerSlider;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
