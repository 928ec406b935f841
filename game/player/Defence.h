// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// The orbiting shield of the "Defence" card: an enemy missile that touches it is destroyed before
// it reaches the player.
class Defence : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
