// SPDX-License-Identifier: MIT
#include "game/player/RoleModel.h"

#include <fmt/format.h>

#include "engine/io/Debug.h"

namespace game {

// Both methods change Health before raising the event, so listeners read the new value: from 3,
// DecreaseHealth(5) leaves -2 and sends -5.
void RoleModel::DecreaseHealth(int num) {
  Health -= static_cast<float>(num);
  PlayerHpEvent.Invoke(-num);
  engine::Debug::Log(fmt::format("当前生命{}", Health));
  if (Health < 0.1f) engine::Debug::Log("该角色死亡");
}

void RoleModel::HealthChange(int num) {
  Health += static_cast<float>(num);
  PlayerHpEvent.Invoke(num);
}

}  // namespace game
