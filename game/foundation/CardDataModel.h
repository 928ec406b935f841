// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A battle card: `Id` is the effect name, `Icon` the sprite under "Art/Card/".
struct CardDataModel {
  std::string Id;
  std::string Icon;
  std::string Name;
  std::string Des;
};

}  // namespace game
