// SPDX-License-Identifier: MIT
#include "game/screens/EquipSlot.h"

#include "engine/io/Debug.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/StringFun.h"
#include "game/localization/LocalText.h"
#include "game/player/EquipManager.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "game/screens/EquipPop.h"
#include "game/screens/SlotLook.h"

namespace game {

// Fills one equipment card from the tables and saves, and passes clicks to the owning window. Init
// stores the identifier and the window before the first refresh, because the show methods read
// both. A click goes through ShowInfo to the window's ChooseSlot, which calls SetChosen on its
// slots. After a level-up the window changes equipId and calls EquipChipShow again.
void EquipSlot::Init(const std::string& id, bool lockState, EquipPop& pop) {
  equipId = id;
  isLock = lockState;
  _equipPop = &pop;
  _currentEquipId = pop.currentEquipId;
  InfoShow();
  BtnStateInit();
  EquipChipShow();
}

void EquipSlot::InfoShow() {
  const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(equipId);
  // An identifier with no table row leaves the previous name and picture in place.
  if (!row) return;
  if (equipName) equipName->text = TableText("Equip", row->Id, "Name", row->Name);
  if (equipImg) equipImg->sprite = SlotLook::Load("Art/Equip/" + row->Icon);
}

void EquipSlot::BtnStateInit() {
  if (_equipPop) _currentEquipId = _equipPop->currentEquipId;
  // The look depends on a save record for this exact identifier, while the chip bar goes by
  // isLock.
  if (const EquipDataSave* rec = EquipDataContainer::Instance().DataSavesDic.Find(equipId)) {
    if (use) use->SetActive(rec->IsUse);
    if (btn) SlotLook::SetSprite(*btn, _chosen ? chosenImg : normalImg);
  } else {
    if (btn) {
      SlotLook::SetSprite(*btn, unlockImg);
      SlotLook::SetText(btnText, Local("Lv_Locked", "未解锁"));
    }
    if (use) use->SetActive(false);
  }
  // Refreshed after every press of the equip button: the click is wired once.
  if (btn && !_clickWired) {
    engine::Ref<EquipSlot> self(this);
    btn->onClick.AddListener([self] {
      if (self) self->ShowInfo();
    });
    _clickWired = true;
  }
}

void EquipSlot::SetChosen(bool chosen) {
  // Stored rather than just drawn, so later refreshes, such as after equipping, keep the
  // highlight.
  _chosen = chosen;
  BtnStateInit();
}

void EquipSlot::ShowInfo() {
  if (_equipPop) _equipPop->ChooseSlot(equipId, *this);
}

bool EquipSlot::IsMaxLv() const {
  return EquipManager::IsMaxLevel(equipId);
}

void EquipSlot::EquipChipShow() {
  // Runs before the early returns, so a piece that has just reached its last level still gets its
  // new name and picture.
  InfoShow();
  if (!isLock) {
    if (slider) slider->gameObject().SetActive(false);
    engine::Debug::Log("没解锁");
    return;
  }
  if (IsMaxLv()) {
    if (slider) slider->gameObject().SetActive(false);
    engine::Debug::Log("当前已经是最大值了");
    return;
  }
  if (slider) slider->gameObject().SetActive(true);
  if (const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(equipId)) _maxNum = row->Cost;
  // The kind is the identifier less its level digits (levels above 9 included).
  _chipId = StringFun::StringGetStringPart(equipId);
  const EquipChipDataSave* chip = EquipChipDataContainer::Instance().DataSavesDic.Find(_chipId);
  // No chip record counts as zero. With 3 chips and a cost of 10, the bar runs to 10, stands at 3
  // and reads "3/10".
  _haveNum = chip ? chip->Num : 0;
  if (slider) {
    slider->maxValue = static_cast<float>(_maxNum);
    slider->SetValue(static_cast<float>(_haveNum));
  }
  if (sliderText) sliderText->text = std::to_string(_haveNum) + "/" + std::to_string(_maxNum);
}

}  // namespace game
