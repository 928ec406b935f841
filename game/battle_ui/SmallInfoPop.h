// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// "Leave the battle?": yes fades home, no closes.
class SmallInfoPop : public engine::Component {
 public:
  // Set by the template's builder.
  engine::Ref<engine::Button> _yes, _no;
  void Start() override;
  void Yes();
  void No();
};

}  // namespace game
