// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/foundation/EquipData.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// Applies the equipment in use ("UseEquipId") in battle: "hp" adds health at the player's start,
// "coin" sets the result pop-ups' coin rate, "damage" is the per-ball bonus (applied per ball by
// PlayerManager::CheckEquip). With nothing in use (an empty or unknown id) nothing applies: the
// manager outlives scenes, and a piece taken off must not go on paying. Also the one chip grant
// every chip source uses, and the rules of equipment identifiers ("Armor3": kind Armor, level 3).
class EquipManager : public MonoSingleton<EquipManager> {
 public:
  std::string equipId;
  OrderedMap<std::string, EquipData> equipDic;

  void EquipEffect();
  std::string GetEquipChip();
  void SaveChipOrEquip(const std::string& chipId);
  // One chip from any source, in the order every source keeps: draw, show (`show` puts its icon on
  // screen), record. Gives the chip's kind, or nothing (and records nothing) without level-1 rows.
  template <class Show>
  std::string GrantChip(Show&& show) {
    std::string id = GetEquipChip();
    if (id.empty()) return id;
    show(id);
    SaveChipOrEquip(id);
    return id;
  }

  // The kind's name followed by the next level number: "Armor3" -> "Armor4".
  static std::string NextLevelId(const std::string& id);
  // The equipment table has no row for the next level.
  static bool IsMaxLevel(const std::string& id);

  const std::optional<std::string>& type() const { return _type; }
  float value() const { return _value; }

 private:
  std::optional<std::string> _type;  // of the equipment in use; empty when none is
  float _value = 0;
};

}  // namespace game
