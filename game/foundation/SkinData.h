// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A skin: `Type` 1 dresses the ball, 2 the character.
struct SkinData {
  int32_t Id = 0;
  std::string Icon;
  std::string Name;
  int32_t Type = 0;
};

}  // namespace game
