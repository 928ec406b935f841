// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace game {

class LvSlot;

// The item offer a level slot opens when the player lacks an item (the home screens' ItemGetPop):
// it words the offer for the item and remembers the slot that asked. Declared here so the pop-up
// manager can hand the copy its item without knowing the screens.
class ItemOffer {
 public:
  virtual ~ItemOffer() = default;
  virtual void Init(const std::string& itemName, LvSlot& script) = 0;
};

}  // namespace game
