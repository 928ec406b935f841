// SPDX-License-Identifier: MIT
#pragma once

#include "game/foundation/EventInt.h"

namespace game {

// A health record: the player's, and (through EnemyModel) every enemy's. Death is health below 0.1
// everywhere; nothing clamps it.
class RoleModel {
 public:
  RoleModel() = default;
  virtual ~RoleModel() = default;
  RoleModel(const RoleModel&) = delete;
  RoleModel& operator=(const RoleModel&) = delete;

  // Read and written directly; writing it raises no event.
  float Health = 0;
  // Created with the record and never replaced, so listeners may hold on to it.
  EventInt PlayerHpEvent;

  // Health -= num, event with -num, logs the new health (and the death below 0.1).
  void DecreaseHealth(int num);
  // Health += num, event with +num; no log, no maximum.
  void HealthChange(int num);
};

}  // namespace game
