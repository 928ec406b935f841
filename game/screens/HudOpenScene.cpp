// SPDX-License-Identifier: MIT
#include "game/screens/HudOpenScene.h"

#include <string>

#include "game/battle_ui/pop/UIManager.h"
#include "game/progress/GameBaseModel.h"

namespace game {

// Wires the panel's three buttons to UIManager's pop-ups and keeps the coin label in step with the
// model. Start draws the balance once itself, because the listener that Init adds only runs when
// CoinEvent fires.
void HudOpenScene::Start() {
  engine::Ref<HudOpenScene> self(this);
  if (shopBtn)
    shopBtn->onClick.AddListener([self] {
      if (self) self->Shop();
    });
  if (setBtn)
    setBtn->onClick.AddListener([self] {
      if (self) self->SetPop();
    });
  if (skillBtn)
    skillBtn->onClick.AddListener([self] {
      if (self) self->Skill();
    });
  CoinShow();
  Init();
}

void HudOpenScene::OnDestroy() {
  // An id of 0 means no listener was added. HasInstance is asked first, so that Instance() is
  // called only while the model exists.
  if (_coinListener && GameBaseModel::HasInstance())
    GameBaseModel::Instance().CoinEvent.RemoveListener(_coinListener);
  _coinListener = 0;
}

void HudOpenScene::Init() {
  engine::Ref<HudOpenScene> self(this);
  // One id is kept for OnDestroy to remove, so Init must run once per panel.
  _coinListener = GameBaseModel::Instance().CoinEvent.AddListener([self] {
    if (self) self->CoinShow();
  });
}

void HudOpenScene::CoinShow() {
  if (coinText) coinText->text = std::to_string(GameBaseModel::Instance().Cion());
}

void HudOpenScene::Shop() {
  UIManager::Instance().ShopPopShow();
}
void HudOpenScene::SetPop() {
  UIManager::Instance().SetPopShow();
}
void HudOpenScene::Skill() {
  UIManager::Instance().SkillPopShow();
}

}  // namespace game
