// SPDX-License-Identifier: MIT
#include "game/player/EquipManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/Saturating.h"
#include "game/foundation/StringFun.h"
#include "game/player/EquipRateTarget.h"
#include "game/player/PlayerManager.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/PrefKeys.h"

namespace game {

void EquipManager::EquipEffect() {
  equipId = engine::PlayerPrefs::GetString(PrefKeys::UseEquipId, "");
  engine::Debug::Log(fmt::format("UseEquipId {}", equipId));
  if (const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(equipId)) {
    _type = row->Type;
    _value = static_cast<float>(row->Value);
  } else {
    // Taken off, or an id the table no longer has: the previous piece's effect ends here.
    _type.reset();
    _value = 0;
  }
  if (!_type) return;
  const std::string& type = *_type;
  if (type == "hp") {
    auto* player = engine::FindObjectOfType<PlayerManager>();
    if (player && player->roleModel) {
      player->roleModel->Health += _value;  // no event: the HUD counts hearts after this
      engine::Debug::Log("aaaa");
    } else {
      engine::Debug::Log("没找到玩家");
    }
    engine::Debug::Log(fmt::format("耐力芯片+{}", _value));
  } else if (type == "coin") {
    for (EquipRateTarget* pop : engine::FindObjectsOfType<EquipRateTarget>()) {
      pop->SetEquipRate(_value);
      engine::Debug::Log(fmt::format("{}", _value));
    }
  } else if (type == "damage") {
    // The hit bonus of this kind comes per ball from PlayerManager::CheckEquip; here the value is a
    // small health cushion as well, added like the "hp" kind but without its log lines.
    auto* player = engine::FindObjectOfType<PlayerManager>();
    if (player && player->roleModel) player->roleModel->Health += _value;
  }
}

std::string EquipManager::GetEquipChip() {
  equipDic = EquipDataManager::Instance().EquipDataDic;
  std::vector<std::string> kinds;
  for (const auto& e : equipDic) {
    if (StringFun::StringGetIntPart(e.first) == 1) kinds.push_back(StringFun::StringGetStringPart(e.first));
  }
  if (kinds.empty()) {
    engine::Debug::LogError("装备表没有1级装备");
    return {};
  }
  return kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
}

std::string EquipManager::NextLevelId(const std::string& id) {
  return StringFun::StringGetStringPart(id) + std::to_string(StringFun::StringGetIntPart(id) + 1);
}

bool EquipManager::IsMaxLevel(const std::string& id) {
  return !EquipDataManager::Instance().EquipDataDic.ContainsKey(NextLevelId(id));
}

void EquipManager::SaveChipOrEquip(const std::string& chipId) {
  auto& chips = EquipChipDataContainer::Instance().DataSavesDic;
  auto ownsKind = [&] {
    for (const auto& e : EquipDataContainer::Instance().DataSavesDic)
      if (StringFun::StringGetStringPart(e.first) == chipId) return true;
    return false;
  };
  if (EquipChipDataSave* chip = chips.Find(chipId)) {
    chip->Num = SaturatingAdd(chip->Num, 1);
  } else if (ownsKind()) {
    // The kind is owned but its chip record is missing (the game stopped between the two writes of
    // an unlock): this chip counts, and the piece the player has is not put back to level 1.
    chips.Set(chipId, EquipChipDataSave{chipId, 1});
  } else {
    EquipDataSave equip;
    equip.Id = chipId + "1";
    equip.IsUse = false;
    if (const EquipData* row = EquipDataManager::Instance().EquipDataDic.Find(chipId + "1"))
      equip.Data = *row;
    EquipDataContainer::Instance().DataSavesDic.Set(chipId + "1", equip);
    EquipDataSaveManager::Instance().SaveDataJson();
    EquipChipDataSave rec;
    rec.Id = chipId;
    rec.Num = 0;
    chips.Set(chipId, rec);
  }
  EquipChipDataSaveManager::Instance().SaveDataJson();
}

}  // namespace game
