// SPDX-License-Identifier: MIT
#pragma once
// The player's side of the battle scene: the character, its weapon templates, the joystick that the
// HUD's input panel carries, and the keyboard/bot inputs.
#include "engine/core/GameObject.h"

namespace game {
class VirtualJoystick;
}

namespace playercontent {

inline constexpr int kSortEnemy = 20;
inline constexpr int kSortChain = 29;
inline constexpr int kSortPlayer = 30;
inline constexpr int kSortBall = 32;
inline constexpr int kSortEffect = 40;

// The physics layer that holds every enemy collider, named "Enemy" if no one named it yet.
int EnemyLayer();

// "Player" (tag "Player") at the arena centre: sprite and animator, kinematic body, trigger circle,
// PlayerManager, ActorController and the keyboard control; with --autoplay also the bot.
engine::GameObject& BuildPlayer(engine::Transform* parent = nullptr);

// Puts the floating joystick on the HUD's input panel (which must have a RectTransform): the
// disc "BG" with its "Handle", a canvas group to fade it, VirtualJoystick and its appearance.
game::VirtualJoystick& AddJoystick(engine::GameObject& inputPanel);

}  // namespace playercontent
