// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace game {

// A warning circle that grows to full size in 1.5 s and then explodes where it stands.
class BossBombSkill : public engine::Component {
 public:
  BossBombSkill() { engine::Registry<BossBombSkill>::Add(this); }
  ~BossBombSkill() override { engine::Registry<BossBombSkill>::Remove(this); }
  engine::Prefab bombEffect;
  static constexpr float kGrow = 1.5f;

  void Start() override;

 private:
  engine::Routine Grow();
  void Explode();
};

}  // namespace game
