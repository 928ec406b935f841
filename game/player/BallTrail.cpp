// SPDX-License-Identifier: MIT
#include "game/player/BallTrail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace game {

// Room for the whole trail from the start: the ball's first swing, however late, allocates nothing.
void BallTrail::Start() {
  _points.reserve(static_cast<size_t>(std::max(length, 0)) + 1);
}

void BallTrail::LateUpdate() {
  engine::Vector2 p = transform().position();
  // A still ball leaves no trail: the points catch up with it instead of piling on one spot.
  if (!_points.empty() && engine::Vector2::Distance(_points.front(), p) < 0.02f) {
    _points.pop_back();
    return;
  }
  _points.insert(_points.begin(), p);
  while (static_cast<int>(_points.size()) > length) _points.pop_back();
}

void BallTrail::Render(const engine::Camera& cam) {
  if (!sprite || _points.size() < 2) return;
  float ppu = cam.pixelsPerUnit();
  engine::Vector2 base = sprite->worldSize() * ppu * transform().lossyScale().x;
  size_t n = _points.size();
  for (size_t i = n; i-- > 1;) {
    float t = 1.f - static_cast<float>(i) / static_cast<float>(length);
    engine::Vector2 size = base * (startScale * (0.35f + 0.65f * t));
    engine::Vector2 c = cam.WorldToScreenPoint(_points[i]);
    engine::Graphics::DrawSprite(*sprite, engine::Rect{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y},
                                 color.WithAlpha(color.a * t * 0.55f));
  }
}

}  // namespace game
