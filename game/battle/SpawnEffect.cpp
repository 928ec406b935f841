#include "game/battle/SpawnEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void SpawnEffect::Start() { engine::Destroy(gameObject(), lifetime); }

void SpawnEffect::Update() {
  _age += engine::Time::deltaTime;
  // Grows in and beats, so the player sees where to look before the enemy lands.
  float grow = std::min(1.f, _age / 0.3f);
  float beat = 1 + 0.08f * std::sin(_age * pulseSpeed);
  transform().localScale = {grow * beat, grow * beat};
}

}  // namespace game
