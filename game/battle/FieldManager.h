// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// The arena's own behaviour: dims its background and shakes it (bound by the scene and animation
// events).
class FieldManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bg;  // carries a SpriteRenderer
  engine::Color _color;
  float ShakeTime = 1;
  float ShakeAmount = 4;
  float ShakeSpeed = 3;

  void Start() override;
  void ChangeBgColor();
  void BgColorRecover();
  void ShakeField();
  engine::Routine Shake();
};

}  // namespace game
