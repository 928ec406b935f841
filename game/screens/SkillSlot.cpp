// SPDX-License-Identifier: MIT
#include "game/screens/SkillSlot.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/SkillDataManager.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/SkillInfoPop.h"
#include "game/screens/SkillPop.h"
#include "game/screens/SlotLook.h"

namespace game {

// Draws one rung of the ladder from the saved skill level and opens its info window on a press.
// The row is looked up by skillId, so the owner must set that before Init. ShowState reads the
// level afresh on each call, which lets SkillInfoPop redraw the slots after a rung is learned.
void SkillSlot::Init() {
  _popObj = engine::GameObject::Find("Canvas/Pop");
  // A repeated Init must not add a second listener, or one press would open two windows.
  if (btn && !_clickWired) {
    engine::Ref<SkillSlot> self(this);
    btn->onClick.AddListener([self] {
      if (self) self->ShowInfoPop();
    });
    _clickWired = true;
  }
  if (const SkillData* row = SkillDataManager::Instance().SkillDataDic.Find(skillId)) {
    _data = *row;
    _hasData = true;
  }
  ShowState();
}

void SkillSlot::ShowState() {
  if (!_hasData) return;
  _currentLv = engine::PlayerPrefs::GetInt(PrefKeys::SkillLv);
  const int id = _data.Id;
  std::string picture = "Art/Skill/" + _data.Icon;
  std::shared_ptr<engine::Sprite> frame;
  // At level 3, ids 1 to 3 get lockImg, id 4 gets currentImg and the light, and id 5 upwards gets
  // unlockImg with the "Unlock" picture.
  bool next = id == _currentLv + 1;
  if (id <= _currentLv) {
    frame = lockImg;
  } else if (id > _currentLv + 1) {
    frame = unlockImg;
    picture += "Unlock";
  } else {
    frame = currentImg;
  }
  if (btn) SlotLook::SetSprite(*btn, frame);
  // Only the next rung glows: the one learned a moment ago lets its light go.
  if (imgCurrentLight) imgCurrentLight->SetActive(next);
  if (imgSkill) imgSkill->sprite = SlotLook::Load(picture);
}

float SkillSlot::ClampInfoX(float x, float screenWidth) {
  constexpr float kLeft = 300, kRight = 1500, kReference = 1920;
  // A width of 1600 gives a right limit of 1180. Below 720 the limit would fall under 300, so max
  // holds it there: std::clamp needs its low bound not above its high one.
  return std::clamp(x, kLeft, std::max(kLeft, kRight + (screenWidth - kReference)));
}

void SkillSlot::ShowInfoPop() {
  if (!skillInfoPop || !_popObj) return;
  engine::UISystem::Layout();  // the slot's place on screen as the player sees it
  engine::GameObject& go = engine::Instantiate(skillInfoPop, &transform());
  go.transform.SetParent(&_popObj->transform, true);
  engine::Vector2 p = go.transform.position();
  p.x = ClampInfoX(p.x, engine::Screen::width());
  p.y += 150;
  go.transform.SetPosition(p);
  auto* info = go.GetComponent<SkillInfoPop>();
  if (!info) return;
  // Set before Init, which finds the skill's row by this id.
  info->skillId = skillId;
  info->skillSlot = this;
  info->skillPop = engine::FindObjectOfType<SkillPop>();
  info->Init();
}

}  // namespace game
