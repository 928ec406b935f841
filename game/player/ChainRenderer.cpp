// SPDX-License-Identifier: MIT
#include "game/player/ChainRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/rope/RopeRenderer.h"

namespace game {

// Draws the rope's links as sprites, using the RopeRenderer on the same object when rope is unset.
// Each link's position becomes the screen centre of a rectangle turned by the link's angle.
void ChainRenderer::Render(const engine::Camera& cam) {
  engine::RopeRenderer* r = rope ? rope.get() : GetComponent<engine::RopeRenderer>();
  if (!r || !linkSprite) return;
  float ppu = cam.pixelsPerUnit();
  engine::Vector2 full = linkSprite->worldSize() * (linkScale * ppu);
  // Starts over each frame, so the first link is full and the second edge-on, and the pattern does
  // not flicker between frames.
  bool edge = false;
  r->Links(_links);
  for (const engine::RopeLink& link : _links) {
    engine::Vector2 c = cam.WorldToScreenPoint(link.position);
    // Alternate links are seen edge-on: narrower and a touch darker, which reads as a chain.
    engine::Vector2 size = edge ? engine::Vector2{full.x, full.y * 0.45f} : full;
    engine::Color tint = edge ? engine::Color{0.78f, 0.78f, 0.82f, 1} : engine::Color::White();
    engine::Graphics::DrawSprite(
        *linkSprite, engine::Rect{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}, tint, link.angle);
    edge = !edge;
  }
}

}  // namespace game
