// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// The tap-outside-to-close layer of a pop-up: a button behind the panel, a direct child of the
// pop-up's root. A click on it destroys the whole pop-up; the panel above it takes its own taps.
class PopCloseMask : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
