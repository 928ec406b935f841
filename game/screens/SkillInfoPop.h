// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/SkillData.h"

namespace game {

class SkillSlot;
class SkillPop;

// The small window beside a pressed rung: its description, its price on the learn button (child
// "CostText"), and the learning itself. Only the next rung can be learned; each skill's effect is
// applied once, when it is learned.
class SkillInfoPop : public engine::Component {
 public:
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Button> learnBtn;
  engine::Ref<engine::Text> costText;        // the learn button's "CostText"
  std::shared_ptr<engine::AudioClip> clip1;  // learned
  std::shared_ptr<engine::AudioClip> clip2;  // refused
  std::shared_ptr<engine::Sprite> grayImg;   // the learn button of a rung further up

  std::string skillId;
  engine::Ref<SkillSlot> skillSlot;
  engine::Ref<SkillPop> skillPop;  // the window, for the rating prompt

  void Init();
  void InfoShow();
  void Learn();

  // Applies the effect of skill `row` once (health, damage, coin rate, coins, idle rate and cap, a
  // repair tool, a skin). The preferences it changes are set but not saved: the caller's next save
  // takes them along, together with the rung and the price.
  static void UpdateSkill(const SkillData& row);

 private:
  void UpdateShow();
  SkillData _data;
  bool _hasData = false;
  int _currentLv = 0;
};

}  // namespace game
