// SPDX-License-Identifier: MIT
#include "game/player/RedLightFlicker.h"

#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Start keeps a renderer assigned beforehand and otherwise takes its own object's; each
// ChangeIntensity call draws afresh, so 1.5 gives an opacity of 0.5.
void RedLightFlicker::Start() {
  if (!m_PointLight) m_PointLight = GetComponent<engine::SpriteRenderer>();
}

void RedLightFlicker::ChangeIntensity() {
  intensity = engine::Random::Range(0.f, 3.f);
  if (engine::SpriteRenderer* r = m_PointLight.get()) r->color.a = intensity / 3.f;
}

}  // namespace game
