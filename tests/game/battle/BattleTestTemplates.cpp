// SPDX-License-Identifier: MIT
// The enemy the battle tests spawn: a plain chasing enemy with the "Enemy" tag.
#include "engine/core/Prefabs.h"
#include "game/enemies/EnemyNormal.h"

namespace {
engine::PrefabRegistration grunt("Prefabs/Role/TestGrunt", [](engine::GameObject& root) {
  root.tag = "Enemy";
  root.AddComponent<game::EnemyNormal>().speed = 0;  // stays where it landed
});
}  // namespace
