// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Three dots that come and go on a label beside a "please wait" text, in real time, so a wait
// shows it is alive.
class WaitingDots : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  float step = 0.35f;  // seconds per dot

  void Update() override;

 private:
  float _t = 0;
};

}  // namespace game
