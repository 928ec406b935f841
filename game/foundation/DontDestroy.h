// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its object alive across scene loads.
class DontDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
