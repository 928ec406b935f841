// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A rung of the skill ladder: `Type` names the effect, `Value` its size, `Cost` its price in coins.
struct SkillData {
  int32_t Id = 0;
  std::string Icon;
  std::string Des;
  std::string Type;
  double Value = 0;
  int32_t Cost = 0;
};

}  // namespace game
