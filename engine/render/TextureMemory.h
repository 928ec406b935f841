// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// What the game's images hold, for the figures a scene load logs. Every live Texture keeps an
// RGBA copy of its pixels in memory (4 bytes a pixel); each one drawn also has a copy of the same
// size with the renderer (counted in `uploadedBytes`; what a driver adds is not counted). With SDL's
// software renderer, art drawn stretched keeps a copy at its drawn size too (`stretchedBytes`, part
// of `uploadedBytes`), dropped with its texture or when the kept copies pass what two screens hold.
namespace TextureMemory {
size_t memoryBytes();
size_t uploadedBytes();
size_t stretchedBytes();
int liveCount();
// How many textures have been made so far (decoded or generated).
uint64_t madeCount();
// How many renderer-side copies have been made so far: uploads (a picture's first showing with
// this renderer) and kept stretches (its first showing at a size).
uint64_t rendererCopiesMade();
// Drops the cached sprites nothing else holds (the last scene's art after a scene load), so their
// textures are freed. Returns how many were dropped.
int ReleaseUnusedSprites();
}  // namespace TextureMemory

}  // namespace engine
