// SPDX-License-Identifier: MIT
#pragma once
// The game's three scenes by build index: 0 "loading", 1 "OpenScene" (home), 2 the battle. Each
// registers itself at start-up; these builders are also reachable directly, so a test that put a
// stand-in under one of the indices can put the real scene back.

namespace content {

void BuildLoadingScene();
void BuildHomeScene();
void BuildBattleScene();  // declared with its parts in BattleSceneParts.h too

// A home or battle scene started directly (--scene 1 or 2) has not been through the loading scene:
// this runs the boot's set-up first (the base model, the tables, the preference defaults, the save
// files, the day check) and, for a battle, chooses the guided difficulty's levels as the level
// select would. Nothing when the boot has run.
void RunBootIfSkipped();

// (Re-)registers the three scenes under their build indices, with the pictures the home and battle
// scenes take first (decoded ahead of their loads).
void RegisterGameScenes();
void DeclareSceneArt();

}  // namespace content
