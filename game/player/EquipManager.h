#pragma once

#include <optional>
#include <string>

#include "game/foundation/EquipData.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// Applies the equipment in use ("UseEquipId") in battle: "hp" adds health at the player's start,
// "coin" sets the result pop-ups' coin rate, "damage" is the per-ball bonus (applied per ball by
// PlayerManager::CheckEquip). Also grants equipment chips.
class EquipManager : public MonoSingleton<EquipManager> {
 public:
  std::string equipId;
  OrderedMap<std::string, EquipData> equipDic;

  void EquipEffect();
  std::string GetEquipChip();
  void SaveChipOrEquip(const std::string& chipId);

  const std::optional<std::string>& type() const { return _type; }
  float value() const { return _value; }

 private:
  std::optional<std::string> _type;  // kept from the last equipment found in the table
  float _value = 0;
};

}  // namespace game
