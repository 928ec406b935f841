#pragma once
#include "engine/core/Component.h"

namespace game {

// The mark where an enemy is about to appear: pulses while the spawner waits, then goes.
class SpawnEffect : public engine::Component {
 public:
  float lifetime = 2;  // as long as the spawner's wait
  float pulseSpeed = 7;
  void Start() override;
  void Update() override;

 private:
  float _age = 0;
};

}  // namespace game
