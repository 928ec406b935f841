// SPDX-License-Identifier: MIT
#pragma once
// The battle's world, built into the battle scene after its canvases and the player.
#include "engine/core/GameObject.h"

namespace battlearena {

inline constexpr float kHalfWidth = 10;  // "Field/EnemyArea": x within +-10
inline constexpr float kHalfHeight = 7;  // and y within +-7
inline constexpr float kLensSize = 5;    // the virtual camera's resting size
// The HUD's strips in canvas units (the tallest control of each, with a little air) and how far a
// body reaches past the point it stands on: what the camera keeps clear of the controls.
inline constexpr float kHudTopStrip = 170;
inline constexpr float kHudBottomStrip = 400;
inline constexpr float kBodyReach = 0.6f;

engine::GameObject& BuildField();
// The world rectangle the battle camera's view stays inside.
engine::Rect CameraBounds();
// The main camera and the virtual camera that follows `follow` (the player) inside the arena.
void BuildCameras(engine::GameObject* follow);
// The spawner, the missile counter and the two battle managers; the battle starts when they start.
void BuildManagers(engine::GameObject& field);

}  // namespace battlearena
