// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// An equipment chip: `Id` is the equipment kind's name.
struct EquipChipData {
  std::string Id;
  std::string Icon;
  std::string Name;
  std::string Des;
};

}  // namespace game
