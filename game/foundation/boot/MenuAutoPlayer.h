// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"

namespace game {

// The autoplay bot's hands outside a battle (`--autoplay` with no script): it taps through the
// loading screen once the bar is done, picks the highest unlocked difficulty at home (starting
// anyway when a slot asks for a repair tool), and after a battle's result window goes home, so a
// fresh install plays battle after battle on its own (soak runs, an attract mode). Inside a battle
// the battle's own bot plays. Every tap goes through the pointer routing as a finger's would, after
// a moment's look. Kept across scene loads.
class MenuAutoPlayer : public engine::Component {
 public:
  float lookSeconds = 1.0f;  // real time between a screen settling and the tap

  void Awake() override;
  void Update() override;

 private:
  // The button to press on the screen as it is now, or null.
  engine::GameObject* Target() const;
  float _look = 0;
  const engine::GameObject* _lastTarget = nullptr;
};

}  // namespace game
