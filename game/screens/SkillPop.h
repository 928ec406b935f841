// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventAction.h"

namespace game {

class SkillSlot;

// The skill window ("Prefabs/Pop/SkillPop"): the ladder of skills bought with coins, one
// SkillSlot per rung in table order, and the coin balance.
class SkillPop : public engine::Component {
 public:
  engine::Prefab skillSlot;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::ScrollRect> scroll;  // the ladder's list, shown from the next rung

  static constexpr const char* kEvaluatePath = "Prefabs/Pop/EvaluatePop";
  static constexpr float kEvaluateDelay = 0.3f;

  void Start() override;
  void OnDestroy() override;

  void CoinShow();
  // Scrolls the ladder so the next rung to learn is in view.
  void ScrollToNext();
  // The rating prompt, 0.3 s of game time later (after the first skill learned).
  void Evaluate();
  void OpenEvaluatePop();
  void Close();

  const std::vector<engine::Ref<SkillSlot>>& slots() const { return skillSlotList; }

 private:
  std::vector<engine::Ref<SkillSlot>> skillSlotList;
  EventAction::ListenerId _coinListener = 0;
};

}  // namespace game
