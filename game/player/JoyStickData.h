// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Math.h"

namespace game {

// One reading of the simple stick: a unit direction and how far it is pushed.
struct JoyStickData {
  engine::Vector2 dir;
  float radius = 0;
  engine::Vector2 GetPos() const { return dir * radius; }
};

}  // namespace game
