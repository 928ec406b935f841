// SPDX-License-Identifier: MIT
#pragma once
// The battle scene (build index 2) is built from parts. BattleScene.cpp builds the shell first:
// the camera, the audio manager, the root "Canvas" with "Hud", "Dlg" and "Pop" (in that sibling
// order, so pop-ups draw over the HUD), the scene fader on its own canvas above everything, and the
// "SampleSceneInit" hook. Then every registered part runs, lowest order first (equal orders in
// registration order), inside the same scene build, so all their components wake together after
// the whole scene exists.
//
// A part registers itself from its own .cpp in content/:
//   static content::BattleScenePartRegistration arena(100, "Arena", [](content::BattleSceneShell& s) {
//     ... GameObject::Create("Field") ...
//     ... something under s.hud ...
//   });
// Suggested orders: 100 the arena ("Field"), 200 the player, 300 the battle managers, 400 the
// controls canvas (joystick, fire button), 500 and up anything else.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

// What the shell built, for the parts to hang things on.
struct BattleSceneShell {
  engine::GameObject* canvas = nullptr;  // "Canvas"
  engine::GameObject* hud = nullptr;     // "Canvas/Hud"
  engine::GameObject* dlg = nullptr;     // "Canvas/Dlg"
  engine::GameObject* pop = nullptr;     // "Canvas/Pop"
};

using BattleScenePart = std::function<void(BattleSceneShell&)>;

void RegisterBattleScenePart(int order, std::string name, BattleScenePart part);
// The registered parts' names in build order (tests, logs).
std::vector<std::string> BattleScenePartNames();
// Builds the shell and runs every part into the active scene: the scene-2 builder.
void BuildBattleScene();

struct BattleScenePartRegistration {
  BattleScenePartRegistration(int order, std::string name, BattleScenePart part) {
    RegisterBattleScenePart(order, std::move(name), std::move(part));
  }
};

}  // namespace content
