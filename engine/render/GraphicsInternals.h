#pragma once
// Shared by the render sources only: the drawing primitives under Graphics, which the text half
// (TextRenderer.cpp) draws with too.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine::gfx {

// A renderer exists and the clip leaves something to draw on.
bool Drawable();
void Tint(SDL_Texture* t, Color c);
// Copies src to dst (output pixels, lower-left origin); empty rectangles draw nothing.
void Blit(SDL_Texture* t, const SDL_Rect& src, const Rect& dst);
// Drops every cached text texture; called before the renderer they belong to goes away.
void DropTextTextures();

}  // namespace engine::gfx
