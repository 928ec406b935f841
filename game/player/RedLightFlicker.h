// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A red glow whose intensity jumps at random. The 2D renderer has no lights, so the "point light" is
// a glow sprite whose opacity follows the intensity (0..3 maps to 0..1).
class RedLightFlicker : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> m_PointLight;
  float intensity = 1;

  void Start() override;
  void ChangeIntensity();
};

}  // namespace game
