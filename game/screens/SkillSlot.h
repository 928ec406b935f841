// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/SkillData.h"

namespace game {

// One rung of the skill ladder: learned, the next one (highlighted), or out of reach (its
// "Unlock" picture). A press opens the rung's SkillInfoPop beside it.
class SkillSlot : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> imgSkill;
  engine::Ref<engine::GameObject> imgCurrentLight;  // hidden in the template
  std::shared_ptr<engine::Sprite> unlockImg;        // out of reach
  std::shared_ptr<engine::Sprite> lockImg;          // learned
  std::shared_ptr<engine::Sprite> currentImg;       // the next
  engine::Prefab skillInfoPop;

  std::string skillId;

  void Init();
  void ShowState();
  void ShowInfoPop();

  // Where an info pop-up opened at canvas x `x` goes: kept on screen between 300 and 1500 at the
  // 1920-wide reference (the right limit moves with a wider or narrower screen).
  static float ClampInfoX(float x, float screenWidth);

  const SkillData* data() const { return _hasData ? &_data : nullptr; }

 private:
  SkillData _data;
  bool _hasData = false;
  int _currentLv = 0;
  engine::Ref<engine::GameObject> _popObj;
  bool _clickWired = false;
};

}  // namespace game
