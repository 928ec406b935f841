// SPDX-License-Identifier: MIT
#include "game/screens/EquipPop.h"

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/StringFun.h"
#include "game/localization/LocalText.h"
#include "game/player/EquipManager.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/EquipSlot.h"
#include "game/screens/GrantGuard.h"
#include "game/screens/OpenDlg.h"
#include "game/screens/SlotLook.h"

namespace game {

namespace {
// Returned by reference: Equip and EquipLvUp edit the stored records themselves, not a copy.
auto& Saves() {
  return EquipDataContainer::Instance().DataSavesDic;
}
const OrderedMap<std::string, EquipData>& Table() {
  return EquipDataManager::Instance().EquipDataDic;
}
void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip);
}
}  // namespace

void EquipPop::Start() {
  engine::Ref<EquipPop> self(this);
  if (closeBtn)
    closeBtn->onClick.AddListener([self] {
      if (self) self->Close();
    });
  // Each slot copies currentEquipId while it is built, so the id is read from the records first.
  // DefaultSelect needs the finished list and comes last.
  GetCurrentId();
  CreateEquipSlot();
  if (lvUpBtn)
    lvUpBtn->onClick.AddListener([self] {
      if (self) self->LvUp();
    });
  if (equipBtn)
    equipBtn->onClick.AddListener([self] {
      if (self) self->Equip();
    });
  DefaultSelect();
}

void EquipPop::OnDestroy() {
  // The records and the id in use are stored before RefreshAfterWindow, so that anything it reads
  // back is already up to date.
  EquipDataSaveManager::Instance().SaveDataJson();
  engine::PlayerPrefs::SetString(PrefKeys::UseEquipId, currentEquipId);
  engine::PlayerPrefs::Save();
  engine::Debug::Log("当前使用芯片：" + currentEquipId);
  OpenDlg::RefreshAfterWindow();
}

// If several records are flagged, the last one in the dictionary's order wins. With none flagged
// the id is left as it was, which is empty in a new window.
void EquipPop::GetCurrentId() {
  for (const auto& e : Saves())
    if (e.second.IsUse) currentEquipId = e.first;
}

void EquipPop::CreateEquipSlot() {
  if (!equipSlot || !content) {
    engine::Debug::LogError("EquipPop: no slot template or container");
    return;
  }
  for (const auto& kind : Table()) {
    // Levels are separate rows; taking only those numbered 1 gives one card per kind.
    if (StringFun::StringGetIntPart(kind.first) != 1) continue;
    engine::GameObject& go = engine::Instantiate(equipSlot, &content->transform);
    go.name =
        StringFun::StringGetStringPart(kind.first);  // one name per slot, for scripts and the state dump
    auto* slot = go.GetComponent<EquipSlot>();
    if (!slot) {
      engine::Debug::LogError("EquipPop: the slot template carries no EquipSlot");
      return;
    }
    std::string id = kind.first;
    bool owned = false;
    // Ownership is matched on Type because a saved id carries the level reached. With a table row
    // X1 and a saved X3 of the same Type, the card gets X3 and owned; without a match it keeps X1
    // and not owned.
    for (const auto& rec : Saves()) {
      if (rec.second.Data.Type == kind.second.Type) {
        owned = true;
        id = rec.first;
      }
    }
    slot->Init(id, owned, *this);
    _slotList.emplace_back(slot);
  }
}

// Goes through the first card, so opening the window fills the panel by the same path as a click.
void EquipPop::DefaultSelect() {
  if (!_slotList.empty() && _slotList.front()) _slotList.front()->ShowInfo();
}

void EquipPop::ChooseSlot(const std::string& id, EquipSlot& slot) {
  chooseEquipId = id;
  // Has to be set before EquipChipShow, which reads ownership from the chosen slot.
  chooseSlot = &slot;
  for (auto& s : _slotList)
    if (s) s->SetChosen(s.get() == &slot);
  if (const EquipData* row = Table().Find(id)) {
    ShowRow(*row);
  }
  EquipChipShow();
  EquipBtnState();
}

void EquipPop::ShowRow(const EquipData& row) {
  if (title) title->text = TableText("Equip", row.Id, "Name", row.Name);
  if (infoSprite) infoSprite->sprite = SlotLook::Load("Art/Equip/" + row.Icon);
  if (des) des->text = TableText("Equip", row.Id, "Des", row.Des);
}

bool EquipPop::IsMaxLv() const {
  return EquipManager::IsMaxLevel(chooseEquipId);
}

// Loads _haveNum and _maxNum, the two numbers LvUp compares. The price is the Cost of the level
// the piece has now, not of the one it would reach.
void EquipPop::EquipChipShow() {
  bool owned = chooseSlot && chooseSlot->isLock;
  if (!owned || IsMaxLv()) {
    if (slider) slider->gameObject().SetActive(false);
    engine::Debug::Log(owned ? "最高级了" : "没解锁");
    // Nothing to level up: the button below can never pay.
    _haveNum = 0;
    _maxNum = 0;
    return;
  }
  if (slider) slider->gameObject().SetActive(true);
  if (const EquipData* row = Table().Find(chooseEquipId)) _maxNum = row->Cost;
  _chipId = StringFun::StringGetStringPart(chooseEquipId);
  // Chips are stored per kind, not per level, so X3 looks up X. A kind without a record counts as
  // 0 chips, shown as 0/10 at a price of 10.
  const EquipChipDataSave* chip = EquipChipDataContainer::Instance().DataSavesDic.Find(_chipId);
  _haveNum = chip ? chip->Num : 0;
  if (slider) {
    slider->maxValue = static_cast<float>(_maxNum);
    slider->SetValue(static_cast<float>(_haveNum));
  }
  if (sliderText) sliderText->text = std::to_string(_haveNum) + "/" + std::to_string(_maxNum);
}

// Three cases: the piece in use offers taking off, another owned piece offers putting on, and a
// kind not owned greys both buttons. The level-up button is also hidden at the last level.
void EquipPop::EquipBtnState() {
  if (!equipBtn || !lvUpBtn) return;
  bool active = true;
  if (!chooseEquipId.empty() && chooseEquipId == currentEquipId) {
    SlotLook::SetText(equipBtnText, Local("Btn_Unequip", "卸下"));
    SlotLook::SetSprite(*equipBtn, equipSprite);
  } else {
    SlotLook::SetText(equipBtnText, Local("Btn_Equip", "装备"));
    if (Saves().ContainsKey(chooseEquipId)) {
      SlotLook::SetSprite(*equipBtn, equipSprite);
    } else {
      active = false;
      SlotLook::SetSprite(*equipBtn, luckSprite);
      SlotLook::SetSprite(*lvUpBtn, luckSprite);
    }
  }
  equipBtn->interactable = active;
  lvUpBtn->interactable = active;
  if (active) SlotLook::SetSprite(*lvUpBtn, lvUpSprite);
  lvUpBtn->gameObject().SetActive(!IsMaxLv());
}

void EquipPop::LvUp() {
  // A kind not owned (or at its last level) has nothing to pay for; its buttons are off anyway.
  if (!chooseSlot || !chooseSlot->isLock || IsMaxLv()) return;
  if (_haveNum < _maxNum) {
    ToastManager::Instance().Show(Local("Toast_NoChip", "碎片数量不足"));
    return;
  }
  if (!GrantGuard::Allow(SaveGuard::Equipment | SaveGuard::Prefs, "an upgrade")) return;
  EquipLvUp();
}

void EquipPop::EquipLvUp() {
  const std::string old = chooseEquipId;
  const std::string next = EquipManager::NextLevelId(old);
  engine::Debug::Log(next);
  auto& saves = Saves();
  EquipDataSave upgraded;
  upgraded.Id = next;
  if (const EquipData* row = Table().Find(next)) upgraded.Data = *row;
  if (const EquipDataSave* rec = saves.Find(old)) upgraded.IsUse = rec->IsUse;
  saves.Remove(old);
  saves.Set(next, upgraded);
  // The new level is written before the chips are spent: should the game stop between the two
  // writes, the player keeps the level and the chips rather than losing both.
  EquipDataSaveManager::Instance().SaveDataJson();
  // The battle reads the piece in use by its identifier: stored under its old level it would name a
  // record that no longer exists, so the new one goes with the equipment file, in the same batch.
  if (engine::PlayerPrefs::GetString(PrefKeys::UseEquipId, "") == old) {
    engine::PlayerPrefs::SetString(PrefKeys::UseEquipId, next);
    engine::PlayerPrefs::Save();
  }
  _haveNum -= _maxNum;
  EquipChipDataContainer::Instance().DataSavesDic.Set(_chipId, EquipChipDataSave{_chipId, _haveNum});
  EquipChipDataSaveManager::Instance().SaveDataJson();

  if (currentEquipId == old) currentEquipId = next;
  chooseEquipId = next;
  EquipChipShow();
  if (EquipSlot* slot = chooseSlot.get()) {
    slot->equipId = next;
    slot->EquipChipShow();
  }
  PlayOnce(lvUpChip);
  if (lvUpBtn) lvUpBtn->gameObject().SetActive(!IsMaxLv());
  // The picture and the text follow the new level at once (a new level has its own icon).
  if (const EquipData* row = Table().Find(next)) ShowRow(*row);
}

// Works as a toggle: pressing it on the piece in use takes that piece off and leaves nothing in
// use.
void EquipPop::Equip() {
  auto& saves = Saves();
  if (!saves.ContainsKey(chooseEquipId)) return;  // a kind not owned: the button is off
  if (chooseEquipId == currentEquipId) {
    if (EquipDataSave* rec = saves.Find(chooseEquipId)) rec->IsUse = false;
    currentEquipId.clear();
    ToastManager::Instance().Show(Local("Toast_Unequipped", "卸下成功"));
  } else {
    if (!currentEquipId.empty()) engine::Debug::Log(currentEquipId);
    // Every other record lets go, not only the one remembered: one piece in use at most.
    for (auto& e : saves) e.second.IsUse = false;
    currentEquipId = chooseEquipId;
    saves.at(currentEquipId).IsUse = true;
    ToastManager::Instance().Show(Local("Toast_Equipped", "装备成功"));
  }
  // The marker can leave one card and appear on another, so the whole list is refreshed.
  for (auto& slot : _slotList)
    if (slot) slot->BtnStateInit();
  EquipBtnState();
  PlayOnce(equipChip);
}

// Storing is left to OnDestroy, so it does not depend on the close button being the way out.
void EquipPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game
