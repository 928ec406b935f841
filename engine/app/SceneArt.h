// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A scene's pictures decoded ahead of its load, a few each frame, so that the frame that builds the
// scene (and the one that starts it) finds them in the sprite cache instead of decoding them all at
// once. A scene loading in the background (SceneManager::LoadSceneAsync) is prepared by itself; a
// caller that knows a load is coming (a fade to black before it) calls Prepare. The prepared
// pictures are held for as long as that scene is active, so its list may also name what it shows
// later (effects, windows): what is still queued when it loads goes on being decoded over its first
// frames. The next scene load lets them go, and what the new scene does not take is freed with the
// last scene's art. A picture missing from the list still loads when the scene asks for it, only
// in that frame.
namespace SceneArt {

// The sprite paths (as Resources::Load<Sprite> takes them) that a scene's build and its first frame
// load; asked for when the scene is prepared, so the list may follow the player's state.
using List = std::function<std::vector<std::string>()>;
void Declare(int buildIndex, List list);

// Starts decoding the declared sprites of `buildIndex` over the coming frames. Preparing the scene
// already prepared does nothing; another scene replaces it.
void Prepare(int buildIndex);

// Called right after a scene load, before the last scene's art is freed: the prepared scene keeps
// its pictures; any other scene lets them go.
void SceneLoaded();

// Called once a frame after its scene load step: prepares a scene loading in the background and
// decodes queued pictures while the frame, begun at `frameStart`, is younger than `budget` (a
// picture is never split, so a frame may end up to one picture's decoding past it).
void Step(std::chrono::steady_clock::time_point frameStart, std::chrono::duration<double, std::milli> budget);

// The frame's share of decoding time: past this, no new picture is started in the frame.
inline constexpr std::chrono::duration<double, std::milli> kFrameBudget{3.0};

int preparedScene();  // -1 when none
size_t queuedCount();
size_t heldCount();

// Lets go of what is prepared and held.
void Cancel();
// Forgets the declarations too (tests).
void Reset();

}  // namespace SceneArt
}  // namespace engine
