// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The revive offer after a death: spend one "Resurrection" and play on, or take the defeat.
class ItemUsePop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> useBtn;
  engine::Ref<engine::GameObject> endBtn;
  void Start() override;
  void Use();
  void EndGame();
};

}  // namespace game
