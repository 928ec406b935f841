// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// A battle result window that pays the battle's coins. A coin equipment hands every such window in
// the scene its bonus rate when the window starts; declared here so the equipment need not know the
// windows.
class EquipRateTarget {
 public:
  virtual ~EquipRateTarget() = default;
  virtual void SetEquipRate(float rate) = 0;
};

}  // namespace game
