// SPDX-License-Identifier: MIT
// The battle scene's player part: the character at the arena centre, before the cameras that follow it.
#include "content/BattleSceneParts.h"
#include "content/player/PlayerContent.h"

namespace {

content::BattleScenePartRegistration player(200, "Player",
                                            [](content::BattleSceneShell&) { playercontent::BuildPlayer(); });

}  // namespace
