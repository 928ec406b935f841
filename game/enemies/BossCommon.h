// SPDX-License-Identifier: MIT
#pragma once

namespace game {

class EnemyManager;

// What makes an enemy a boss: the HUD bar, and the quarter the "BossWeak" card takes at its start.
namespace Boss {
// Whether the player holds the "BossWeak" card in this battle.
bool IsWeak();
// Takes a quarter of `e`'s health as damage, as the card asks.
void TakeQuarter(EnemyManager& e);
// Shows the boss (or the boss and its two guns) on the scene's boss bar, if there is one.
void ShowBar(EnemyManager& boss);
void ShowBar(EnemyManager& boss, EnemyManager& upper, EnemyManager& lower);
}  // namespace Boss

}  // namespace game
