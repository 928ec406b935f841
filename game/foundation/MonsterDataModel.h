// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace game {

// A monster: base health and the name of its template under "Prefabs/Role/".
struct MonsterDataModel {
  std::string Id;
  double Hp = 0;
  std::string Prefab;
};

}  // namespace game
