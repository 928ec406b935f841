// SPDX-License-Identifier: MIT
#include "game/battle_ui/PausePop.h"

#include <string>

#include "engine/app/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameLevelModel.h"
#include "game/battle/GameStateManager.h"
#include "game/localization/LocalText.h"
#include "game/services/HouseAdView.h"

namespace game {

// Notes the frame the window opened in, so Update can ignore an Escape press from that same frame;
// a later press resumes through GoOn, as the button does. Start wires the buttons and words the
// position label, from the mode's own caption or else from layer and level. GoOn closes this
// window, while Return and Shop open another and leave this one standing.
void PausePop::Awake() {
  _openedFrame = engine::Time::frameCount;
}

void PausePop::Update() {
  // The key press that opened this window is not also the one that closes it.
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Time::frameCount == _openedFrame) return;
  if (HouseAdView::OnScreen()) return;
  engine::Transform* parent = transform().parent();
  // A later sibling is a window opened on top, such as the shop, and Escape must not resume the
  // battle beneath it.
  if (parent && parent->GetChild(parent->childCount() - 1) != &transform()) return;
  GoOn();
}

void PausePop::Start() {
  if (_goOn) _goOn->onClick.AddListener([this] { GoOn(); });
  if (_return) _return->onClick.AddListener([this] { Return(); });
  if (_shop) _shop->onClick.AddListener([this] { Shop(); });
  ModeRun* mode = GameStateManager::HasInstance() ? GameStateManager::Instance().mode.get() : nullptr;
  if (lvText && mode) {
    lvText->text = mode->Caption();
  } else if (lvText) {
    GameLevelModel stored;  // the preference store holds the running battle's position
    // The running battle's model comes first; the stored position stands in when there is no
    // manager or no model.
    GameLevelModel& lv = GameStateManager::HasInstance() && GameStateManager::Instance().lvModel
                             ? *GameStateManager::Instance().lvModel
                             : stored;
    lvText->text = LocalFormat("Pop_LayerLv", "当前层数：第{0}层第{1}关", lv.Layer(), lv.Lv());
  }
}

void PausePop::GoOn() {
  BattleServices::LoadPop("BeginStartPop");
  engine::Destroy(gameObject());
}

void PausePop::Return() {
  BattleServices::LoadPop("SmallInfoPop");
}

void PausePop::Shop() {
  BattleServices::LoadPop("ShopPop");
}

}  // namespace game
