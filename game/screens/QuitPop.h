// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// "Quit the game?" on the home screen, opened by Escape (Android's back key): yes ends the game
// (the preferences are saved on the way out), no closes the question (a second Escape does too,
// through the window's BackKeyClose).
class QuitPop : public engine::Component {
 public:
  engine::Ref<engine::Button> yes;
  engine::Ref<engine::Button> no;

  void Start() override;
  void Yes();
  void No();
};

}  // namespace game
