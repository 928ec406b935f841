// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/progress/IdNumRecordJson.h"

namespace game {

// Chips of one equipment kind held beyond the one that unlocked it.
struct EquipChipDataSave {
  std::optional<std::string> Id;
  int32_t Num = 0;
};

inline void to_json(JsonData& j, const EquipChipDataSave& r) {
  WriteIdNum(j, r);
}
inline void from_json(const JsonData& j, EquipChipDataSave& r) {
  ReadIdNum(j, r);
}

}  // namespace game
