// SPDX-License-Identifier: MIT
#include "game/screens/SkillInfoPop.h"

#include <cmath>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/Saturating.h"
#include "game/foundation/SkillDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataSaveManager.h"
#include "game/screens/GrantGuard.h"
#include "game/screens/SkillPop.h"
#include "game/screens/SkillSlot.h"
#include "game/screens/SlotLook.h"

namespace game {

namespace {
using engine::PlayerPrefs;

int Whole(double v) {
  return static_cast<int>(std::trunc(v));
}
void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip);
}
}  // namespace

void SkillInfoPop::Init() {
  if (learnBtn) {
    engine::Ref<SkillInfoPop> self(this);
    learnBtn->onClick.AddListener([self] {
      if (self) self->Learn();
    });
  }
  if (const SkillData* row = SkillDataManager::Instance().SkillDataDic.Find(skillId)) {
    _data = *row;
    _hasData = true;
  }
  InfoShow();
}

void SkillInfoPop::InfoShow() {
  if (!_hasData) return;
  if (infoText) infoText->text = TableText("Skill", skillId, "Des", _data.Des);
  if (!learnBtn) return;
  if (costText) costText->text = std::to_string(_data.Cost);
  _currentLv = PlayerPrefs::GetInt(PrefKeys::SkillLv);
  if (_currentLv + 1 < _data.Id) {
    SlotLook::SetSprite(*learnBtn, grayImg);
    learnBtn->pressedSprite = nullptr;
    learnBtn->interactable = false;
  }
  if (_currentLv >= _data.Id) learnBtn->gameObject().SetActive(false);
}

void SkillInfoPop::UpdateSkill(const SkillData& row) {
  GameBaseModel& model = GameBaseModel::Instance();
  const std::string& type = row.Type;
  if (type == "Hp") {
    PlayerPrefs::SetInt(PrefKeys::PlayerHp,
                        SaturatingAdd(PlayerPrefs::GetInt(PrefKeys::PlayerHp), Whole(row.Value)));
  } else if (type == "Damage") {
    PlayerPrefs::SetFloat(PrefKeys::PlayerDamage,
                          PlayerPrefs::GetFloat(PrefKeys::PlayerDamage) + static_cast<float>(row.Value));
  } else if (type == "CoinUp") {
    PlayerPrefs::SetFloat(PrefKeys::CoinRate,
                          PlayerPrefs::GetFloat(PrefKeys::CoinRate) + static_cast<float>(row.Value));
  } else if (type == "Coin") {
    model.SetCion(SaturatingAdd(model.Cion(), Whole(row.Value)));
  } else if (type == "HangCoin") {
    model.SetHungCoin(SaturatingAdd(model.HungCoin(), Whole(row.Value)));
  } else if (type == "HangMaxTime") {
    model.SetHungMaxTime(SaturatingAdd(model.HungMaxTime(), Whole(row.Value)));
  } else if (type == "Resurrection") {
    const ItemDataSave* held = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
    OrderedMap<std::string, ItemDataSave> one;
    one.Set("Resurrection",
            ItemDataSave{std::string("Resurrection"), held ? SaturatingAdd(held->Num, 1) : 1});
    ItemDataSaveManager::Instance().SaveDataJson(one);
  } else if (type == "Skin13" || type == "Skin23") {
    SkinDataSaveManager::Instance().AddSkin(type);
  }
}

void SkillInfoPop::Learn() {
  if (!_hasData) return;
  GameBaseModel& model = GameBaseModel::Instance();
  // Only the next rung; the buttons of the others are off or hidden, but a second press on an
  // info window left open after its rung was learned must not buy it again.
  if (_data.Id != PlayerPrefs::GetInt(PrefKeys::SkillLv) + 1) return;
  // Refused before anything is granted or paid.
  const unsigned goods = SaveGuard::Prefs | (_data.Type == "Resurrection" ? SaveGuard::Items : 0u) |
                         (_data.Type.rfind("Skin", 0) == 0 ? SaveGuard::Skins : 0u);
  if (!GrantGuard::Allow(goods, "a skill")) return;
  if (model.Cion() < _data.Cost) {
    ToastManager::Instance().Show(Local("Toast_NoCoin", "金币不足"));
    if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip2);
    return;
  }
  // The effect first, then the rung and the price in one write of the preferences: should the game
  // stop between an effect kept in a save file (a repair tool, a skin) and that write, the player
  // keeps the effect and the coins, and the rung can be learned again.
  UpdateSkill(_data);
  PlayerPrefs::SetInt(PrefKeys::SkillLv, _data.Id);
  model.SetCion(SaturatingAdd(model.Cion(), -static_cast<int64_t>(_data.Cost)));  // saves the preferences
  ToastManager::Instance().Show(Local("Toast_Learned", "提升成功"));
  UpdateShow();
  PlayOnce(clip1);
  if (PlayerPrefs::GetInt(PrefKeys::IsEvaluate) == 0)
    if (SkillPop* pop = skillPop.get()) pop->Evaluate();
  engine::Destroy(gameObject());
}

void SkillInfoPop::UpdateShow() {
  engine::Debug::Log("更新显示");
  for (SkillSlot* slot : engine::FindObjectsOfType<SkillSlot>()) slot->ShowState();
}

}  // namespace game
