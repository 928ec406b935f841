// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The chip chest ("Prefabs/Pop/ChestOpenPop"): grants 1 to 3 chips through the one chip grant as
// soon as it starts (50 %, 40 %, 10 %), then plays its opening (the chest shakes, opens, and the
// chips pop out one by one, in real time so it also plays in a paused battle). A tap anywhere
// closes it.
class EquipChipChest : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chipGroup;
  engine::Prefab chipIns;  // the chip icon (carries an EquipChip)
  engine::Ref<engine::Button> mask;
  engine::Ref<engine::Image> chest;  // the chest picture the opening animates
  std::shared_ptr<engine::Sprite> openSprite;

  static constexpr int kWeights[3] = {5, 4, 1};
  // The chip count for a roll r of 1..10: the number of weights summed until the sum reaches r.
  static int ChipCount(int roll);

  void Start() override;
  void GetChip();
  void Close();

  const std::vector<std::string>& granted() const { return _granted; }

 private:
  engine::Routine Open();
  std::vector<std::string> _granted;
  std::vector<engine::Ref<engine::GameObject>> _icons;
};

}  // namespace game
