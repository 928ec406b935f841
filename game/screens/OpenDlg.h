// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventAction.h"
#include "game/progress/DateTime.h"

namespace game {

class LvSlot;

// The home screen's main panel: the coin balance, the seven buttons of the progression pop-ups, the
// three level slots and the idle reward's red point.
class OpenDlg : public engine::Component {
 public:
  engine::Ref<engine::Button> shop;
  engine::Ref<engine::Button> set;
  engine::Ref<engine::Button> skill;
  engine::Ref<engine::Button> skin;
  engine::Ref<engine::Button> hanging;  // hidden until the idle reward is open
  engine::Ref<engine::Button> equip;
  engine::Ref<engine::Button> sevenDay;
  engine::Ref<engine::Text> coinText;
  // The red points: on the equipment and skill buttons, and the idle reward's "HangPoint".
  engine::Ref<engine::GameObject> equipRedPoint;
  engine::Ref<engine::GameObject> skillRedPoint;
  engine::Ref<engine::GameObject> hangPoint;
  engine::Prefab lvSlot;                    // the level-slot template
  engine::Ref<engine::GameObject> content;  // where the slots go

  void Start() override;
  // Escape (Android's back key) on the bare home screen asks whether to quit.
  void Update() override;
  void OnDestroy() override;

  void Init();
  void CoinShow();
  void CreateLvSlot();
  void HangCheck();
  // Shows "HangPoint" from 8 to 23 hours after the last collection, in a daily cycle.
  void RedPointCheck();

  void Shop();
  void Set();
  void Skill();
  void Skin();
  void Hung();
  void Equip();
  void SevenDay();

  // What a progression window may have changed: the coin bar and the red points. The windows call
  // it when they close; nothing happens without a home panel.
  void Refresh();
  static void RefreshAfterWindow();
  // The red point on the equipment button: some owned piece has the chips for its next level.
  static bool EquipLevelUpReady();
  // The red point on the skill button: the coins pay for the next rung of the ladder.
  static bool NextSkillAffordable();

  // The rule of the red point: the hours part (0..23, days dropped) of the seconds idled is above 7.
  static bool RedPointShown(int64_t elapsed);

 private:
  EventAction::ListenerId _coinListener = 0;
  static inline engine::Ref<OpenDlg> _open;
};

}  // namespace game
