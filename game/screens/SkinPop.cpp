// SPDX-License-Identifier: MIT
#include "game/screens/SkinPop.h"

#include <cstdlib>

#include "engine/io/Debug.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/foundation/SkinDataManager.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/SkinDataSaveManager.h"
#include "game/screens/OpenDlg.h"
#include "game/screens/SkinSlot.h"
#include "game/screens/SlotLook.h"

namespace game {

namespace {
// Runs the skin window, where tabs filter the skin table by type and a chosen skin changes the
// preview. Switching a tab on looks up the saved skin in use for its type, rebuilds the slot list
// and marks the slot that matches. currentSkinId and currentSkinSlotScript follow the tab on show,
// while separate head and body ids feed the preview, so changing tabs leaves the picture alone.
// The saves are written when the window is destroyed.
auto& Saves() {
  return SkinDataContainer::Instance().DataSavesDic;
}
}  // namespace

void SkinPop::Start() {
  engine::Ref<SkinPop> self(this);
  if (closeBtn)
    closeBtn->onClick.AddListener([self] {
      if (self) self->Close();
    });
  TabState();
  GetCurrentId();
  ShowImage();
  // Set last, so that filling the first tab during TabState plays no tab sound.
  _started = true;
}

void SkinPop::OnDestroy() {
  SkinDataSaveManager::Instance().SaveDataJson();
  OpenDlg::RefreshAfterWindow();
}

void SkinPop::TabState() {
  engine::Ref<SkinPop> self(this);
  for (auto& tab : skinTogList) {
    if (!tab.toggle) continue;
    engine::Ref<engine::Toggle> t = tab.toggle;
    // Holds references to both the window and the toggle, and does nothing once either is gone.
    t->onValueChanged.AddListener([self, t](bool value) {
      if (self && t) self->GotoSkinSlot(value, *t);
    });
  }
  if (skinTogList.empty() || !skinTogList[0].toggle) return;
  engine::Toggle& first = *skinTogList[0].toggle;
  // A toggle already on raises no event when switched on again: fill the first tab by hand then.
  if (first.isOn())
    GotoSkinSlot(true, first);
  else
    first.SetIsOn(true);
  engine::Debug::Log(first.isOn() ? "True" : "False");
  // Covers tabs that were off from the beginning: they raise no change event, so GotoSkinSlot
  // would not give them their unselected look.
  for (size_t i = 1; i < skinTogList.size(); ++i)
    if (skinTogList[i].toggle && !skinTogList[i].toggle->isOn()) UnSelectToggle(*skinTogList[i].toggle);
}

void SkinPop::GotoSkinSlot(bool value, engine::Toggle& toggle) {
  engine::Debug::Log("aaa");
  if (!value) {
    UnSelectToggle(toggle);
    return;
  }
  // Any toggle not named "Head" shows type 2, so renaming that object would change which skins its
  // tab lists.
  int type = 2;
  if (toggle.gameObject().name == "Head") {
    engine::Debug::Log("aaaa");
    engine::Debug::Log("True");
    engine::Debug::Log("aaaaa");
    type = 1;
  }
  // The id has to be known before the slots are built, because each new slot is compared with it.
  CurrentId(type);
  CreateSkillSlot(type);
  SelectToggle(toggle);
  if (_started)
    if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(tabClip);
}

void SkinPop::CurrentId(int type) {
  engine::Debug::Log(std::to_string(type));
  // If several entries of the type are in use, the last one visited wins; if none is, the previous
  // id stays.
  for (const auto& e : Saves()) {
    if (e.second.Type == type && e.second.IsUse) {
      currentSkinId = e.first;
      engine::Debug::Log("设置了新的值");
    }
  }
  engine::Debug::Log("当前使用的id为" + currentSkinId);
}

void SkinPop::CreateSkillSlot(int type) {
  for (auto& slot : _skinInsList) {
    if (!slot) continue;
    engine::Debug::Log("删除");
    engine::Destroy(slot->gameObject());
  }
  _skinInsList.clear();
  // The slot in use belonged to the old list; the new one sets it again when it has one.
  currentSkinSlotScript.reset();
  if (!skinSlot || !content) {
    engine::Debug::LogError("SkinPop: no slot template or container");
    return;
  }
  for (const auto& row : SkinDataManager::Instance().SkinDataDic) {
    if (row.second.Type != type) continue;
    engine::GameObject& go = engine::Instantiate(skinSlot, &content->transform);
    go.name = "Skin" + row.first;  // one name per slot, for scripts and the state dump
    auto* slot = go.GetComponent<SkinSlot>();
    if (!slot) {
      engine::Debug::LogError("SkinPop: the slot template carries no SkinSlot");
      return;
    }
    slot->skinId = row.first;
    engine::Debug::Log("创建了slot" + row.first);
    // Done before Init, so currentSkinSlotScript already points to this slot if it is the one in
    // use when Init receives the window.
    CheckCurrentSprite(*slot);
    slot->Init(*this);
    _skinInsList.emplace_back(slot);
  }
}

void SkinPop::CheckCurrentSprite(SkinSlot& script) {
  if (currentSkinId != script.skinId) return;
  engine::Debug::Log("拿到了");
  currentSkinSlotScript = &script;
}

void SkinPop::ToggleLook(engine::Toggle& toggle, engine::Color label, bool check) {
  for (SkinTab& tab : skinTogList) {
    // Tabs are matched by the toggle's address, so a toggle outside skinTogList changes nothing.
    if (tab.toggle.get() != &toggle) continue;
    if (tab.label) tab.label->color = label;
    if (tab.checkmark) tab.checkmark->SetActive(check);
  }
}

void SkinPop::SelectToggle(engine::Toggle& toggle) {
  ToggleLook(toggle, engine::Color{1, 1, 1, 1}, true);
}

void SkinPop::UnSelectToggle(engine::Toggle& toggle) {
  ToggleLook(toggle, engine::Color{0, 1, 1, 1}, false);
}

// Collects both types in one pass, unlike CurrentId, because the preview shows head and body
// together whichever tab is open.
void SkinPop::GetCurrentId() {
  for (const auto& e : Saves()) {
    engine::Debug::Log(std::to_string(e.second.Type));
    if (!e.second.IsUse) continue;
    if (e.second.Type == 1) {
      _currentSkinHeadId = e.first;
      engine::Debug::Log("设置了新的值");
    } else if (e.second.Type == 2) {
      _currentSkinBodyId = e.first;
      engine::Debug::Log("设置了新的值");
    }
  }
}

void SkinPop::ShowImage() {
  if (head) head->sprite = SlotLook::Load("Art/Skin/Skin" + _currentSkinHeadId);
  if (body) body->sprite = SlotLook::Load("Art/Skin/Skin" + _currentSkinBodyId);
}

void SkinPop::ChangeShow(SkinSlot& script) {
  engine::Debug::Log("进来了");
  // The old slot's button is updated while currentSkinId still holds the previous id; the new
  // slot's is updated at the end, after the slot, the id and the preview have all moved on.
  if (SkinSlot* old = currentSkinSlotScript.get()) old->BtnStateChange();
  currentSkinSlotScript = &script;
  const std::string& id = script.skinId;
  // An id of "25" changes the body and "16" the head. Text that does not start with a number gives
  // 0 and lands with the heads.
  int n = std::atoi(id.c_str());
  engine::Debug::Log(id);
  engine::Debug::Log(std::to_string(n / 20));
  // Character skins carry the identifiers 20 to 39, ball skins the others.
  if (n >= 20 && n <= 39) {
    engine::Debug::Log("是身体");
    _currentSkinBodyId = id;
  } else {
    _currentSkinHeadId = id;
  }
  ShowImage();
  currentSkinId = id;
  script.BtnStateChange();
}

void SkinPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game
