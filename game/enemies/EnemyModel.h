// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/player/RoleModel.h"

namespace game {

// One spawned enemy's record: health (from RoleModel), monster id, template and spawn point.
class EnemyModel : public RoleModel {
 public:
  std::string Id;
  engine::Prefab Obj;
  engine::Vector2 CreatePos;
};

}  // namespace game
