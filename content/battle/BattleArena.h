#pragma once
// The battle's world, built into the battle scene after its canvases and the player.
#include "engine/core/GameObject.h"

namespace battlearena {

inline constexpr float kHalfWidth = 10;  // "Field/EnemyArea": x within +-10
inline constexpr float kHalfHeight = 7;  // and y within +-7
inline constexpr float kLensSize = 5;    // the virtual camera's resting size

engine::GameObject& BuildField();
// The main camera and the virtual camera that follows `follow` (the player) inside the arena.
void BuildCameras(engine::GameObject* follow);
// The spawner, the missile counter and the two battle managers; the battle starts when they start.
void BuildManagers(engine::GameObject& field);

}  // namespace battlearena
