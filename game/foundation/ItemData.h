// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A shop item: `Type` 1 is obtained by watching an advert, any other value is bought for `Sale` coins.
struct ItemData {
  std::string Id;
  std::string Icon;
  std::string Name;
  std::string Des;
  int32_t Type = 0;
  int32_t Sale = 0;
  std::string ItemType;
};

}  // namespace game
