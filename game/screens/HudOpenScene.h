// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventAction.h"

namespace game {

// The smaller home panel: the coin display and the shop, settings and skill buttons.
class HudOpenScene : public engine::Component {
 public:
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<engine::Button> setBtn;
  engine::Ref<engine::Button> skillBtn;

  void Start() override;
  void OnDestroy() override;

  void Init();
  void CoinShow();
  void Shop();
  void SetPop();
  void Skill();

 private:
  EventAction::ListenerId _coinListener = 0;
};

}  // namespace game
