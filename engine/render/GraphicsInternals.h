// SPDX-License-Identifier: MIT
#pragma once
// Shared by the render sources only: the drawing primitives under Graphics, which the text half
// (TextRenderer.cpp) draws with too.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {
struct Texture;
}  // namespace engine

namespace engine::gfx {

// A renderer exists and the clip leaves something to draw on.
bool Drawable();
void Tint(SDL_Texture* t, Color c);
// Blending on, or off for opaque art drawn untinted and unturned (the same pixels, less work).
void SetBlend(Texture& tex, SDL_Texture* t, Color tint, float rotationDeg);
// Whether dst (output pixels) lies wholly inside the area set by Graphics::SetHidden; counts it.
bool Hidden(const Rect& dst);
// Copies src to dst (output pixels, lower-left origin); empty rectangles draw nothing.
void Blit(SDL_Texture* t, const SDL_Rect& src, const Rect& dst);
// Uploads a surface to the current renderer in the pixel format it blends fastest (its first
// 32-bit format with alpha; the software renderer's blitters are several times slower on others).
SDL_Texture* Upload(SDL_Surface* s);
// How many stretched copies have been kept so far.
uint64_t StretchesMade();
// Forgets what was kept of `t` (its stretched copies) before it is destroyed.
void Forget(SDL_Texture* t);
// Drops every cached text texture; called before the renderer they belong to goes away.
void DropTextTextures();

}  // namespace engine::gfx
