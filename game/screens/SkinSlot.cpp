// SPDX-License-Identifier: MIT
#include "game/screens/SkinSlot.h"

#include "engine/io/Debug.h"
#include "game/foundation/SkinDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/SkinDataContainer.h"
#include "game/screens/SkinPop.h"
#include "game/screens/SlotLook.h"

namespace game {

// Fills one slot from the skin table and the saved records, then lets a click put the skin on.
// skinId must be set before Init, since both lookups use it. EquipSkin updates the label and hands
// over to the window's ChangeShow; within this class the saved flag changes only in
// BtnStateChange.
void SkinSlot::Init(SkinPop& pop) {
  _skinPop = &pop;
  _currentSkinId = pop.currentSkinId;
  InfoShow();
  BtnStateInit();
}

void SkinSlot::InfoShow() {
  const SkinData* row = SkinDataManager::Instance().SkinDataDic.Find(skinId);
  if (!row) return;
  if (skinName) skinName->text = TableText("Skin", skinId, "Name", row->Name);
  if (skinImg) skinImg->sprite = SlotLook::Load("Art/Skin/" + row->Icon);
}

void SkinSlot::SetClick(bool on) {
  if (!btn) return;
  // Dropping the old listener first keeps at most one, so repeated calls never make a click equip
  // twice.
  if (_listener) btn->onClick.RemoveListener(_listener);
  _listener = 0;
  if (!on) return;
  // The click tests this handle, so it does nothing once the slot is gone.
  engine::Ref<SkinSlot> self(this);
  _listener = btn->onClick.AddListener([self] {
    if (self) self->EquipSkin();
  });
}

void SkinSlot::BtnStateInit() {
  if (!btn) return;
  const SkinDataSave* rec = SkinDataContainer::Instance().DataSavesDic.Find(skinId);
  if (!rec) {
    btn->interactable = false;
    SlotLook::SetSprite(*btn, unlockImg);
    SlotLook::SetText(btnText, Local("Lv_Locked", "未解锁"));
    SetClick(false);
  } else if (!rec->IsUse) {
    SlotLook::SetText(btnText, Local("Btn_Use", "使用"));
    SetClick(true);
  } else {
    SlotLook::SetText(btnText, Local("Btn_InUse", "使用中"));
    SetClick(false);
    _isSelect = true;
  }
}

void SkinSlot::EquipSkin() {
  engine::Debug::Log("点击了");
  _currentSkinId = skinId;
  SlotLook::SetText(btnText, Local("Btn_InUse", "使用中"));
  SetClick(false);
  if (_skinPop) _skinPop->ChangeShow(*this);
}

void SkinSlot::BtnStateChange() {
  // The flip goes by _isSelect, not by the record, which is overwritten to match below; EquipSkin
  // itself sets neither.
  if (_isSelect) {
    SlotLook::SetText(btnText, Local("Btn_Use", "使用"));
    SetClick(true);
    _isSelect = false;
  } else {
    SlotLook::SetText(btnText, Local("Btn_InUse", "使用中"));
    SetClick(false);
    _isSelect = true;
  }
  if (_skinPop) _currentSkinId = _skinPop->currentSkinId;
  if (SkinDataSave* rec = SkinDataContainer::Instance().DataSavesDic.Find(skinId)) rec->IsUse = _isSelect;
}

}  // namespace game
