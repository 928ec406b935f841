// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The guide window of the tutorial battle: closing it lets the paused battle run again.
class GuidePop : public engine::Component {
 public:
  engine::Ref<engine::Button> close;

  void Start() override;
  void ClosePop();
};

// Marks the tutorial's guide objects; it does nothing by itself.
class GuideManager : public engine::Component {};

}  // namespace game
