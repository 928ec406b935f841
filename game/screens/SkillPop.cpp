// SPDX-License-Identifier: MIT
#include "game/screens/SkillPop.h"

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Timers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/OpenDlg.h"
#include "game/screens/SkillSlot.h"

namespace game {

void SkillPop::Start() {
  engine::Ref<SkillPop> self(this);
  if (closeBtn)
    closeBtn->onClick.AddListener([self] {
      if (self) self->Close();
    });
  _coinListener = GameBaseModel::Instance().CoinEvent.AddListener([self] {
    if (self) self->CoinShow();
  });
  if (!skillSlot || !content) {
    engine::Debug::LogError("SkillPop: no slot template or container");
  } else {
    // One slot per rung, in table order, each given its rung.
    for (const auto& row : SkillDataManager::Instance().SkillDataDic) {
      engine::GameObject& go = engine::Instantiate(skillSlot, &content->transform);
      go.name = "Skill" + row.first;  // one name per slot, for scripts and the state dump
      auto* slot = go.GetComponent<SkillSlot>();
      if (!slot) {
        engine::Debug::LogError("SkillPop: the slot template carries no SkillSlot");
        break;
      }
      skillSlotList.emplace_back(slot);
      slot->skillId = row.first;
      slot->Init();
    }
  }
  CoinShow();
  ScrollToNext();
}

void SkillPop::ScrollToNext() {
  engine::ScrollRect* s = scroll.get();
  if (!s || !s->content || skillSlotList.empty()) return;
  int next = engine::PlayerPrefs::GetInt(PrefKeys::SkillLv);  // index of the next rung
  if (next >= static_cast<int>(skillSlotList.size())) next = static_cast<int>(skillSlotList.size()) - 1;
  SkillSlot* slot = skillSlotList[static_cast<size_t>(next)].get();
  if (!slot) return;
  engine::UISystem::Layout();
  auto* rt = slot->GetComponent<engine::RectTransform>();
  engine::RectTransform* view = s->viewport ? s->viewport.get() : s->GetComponent<engine::RectTransform>();
  if (!rt || !view) return;
  // The next rung a little in from the left edge, where the eye starts.
  float shift = view->WorldRect().x + view->WorldRect().width * 0.3f - rt->WorldRect().center().x;
  s->content->SetAnchoredPosition(s->content->anchoredPosition() + engine::Vector2{shift, 0});
  s->ClampContent();
}

void SkillPop::OnDestroy() {
  if (_coinListener && GameBaseModel::HasInstance())
    GameBaseModel::Instance().CoinEvent.RemoveListener(_coinListener);
  _coinListener = 0;
  OpenDlg::RefreshAfterWindow();
}

void SkillPop::CoinShow() {
  if (coinText) coinText->text = std::to_string(GameBaseModel::Instance().Cion());
}

void SkillPop::Evaluate() {
  engine::Ref<SkillPop> self(this);
  engine::Timers::After(*this, kEvaluateDelay, [self] {
    if (self) self->OpenEvaluatePop();
  });
}

void SkillPop::OpenEvaluatePop() {
  // Marked as shown only once it can be: until the prompt exists, a later first learn asks again.
  if (!engine::Prefabs::Has(kEvaluatePath)) {
    engine::Debug::LogWarning("SkillPop: no rating prompt to show yet");
    return;
  }
  UIManager::Instance().LoadPopOnCanvas0("EvaluatePop");
  engine::PlayerPrefs::SetInt(PrefKeys::IsEvaluate, 1);
  engine::PlayerPrefs::Save();
}

void SkillPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game
