// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// An animated effect without contact behaviour (hits, spawn marks, sprint dust).
class MoveEffect : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  void Start() override;
  void Damage();
};

}  // namespace game
