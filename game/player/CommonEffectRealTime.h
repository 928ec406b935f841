// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// An animated effect that plays on real time, so it keeps its speed in slow motion and pause.
class CommonEffectRealTime : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Damage();

 private:
  engine::Ref<engine::Animator> _anim;
};

}  // namespace game
