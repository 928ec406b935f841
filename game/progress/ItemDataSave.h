// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/progress/IdNumRecordJson.h"

namespace game {

// The stock of one item.
struct ItemDataSave {
  std::optional<std::string> Id;
  int32_t Num = 0;
};

inline void to_json(JsonData& j, const ItemDataSave& r) {
  WriteIdNum(j, r);
}
inline void from_json(const JsonData& j, ItemDataSave& r) {
  ReadIdNum(j, r);
}

}  // namespace game
