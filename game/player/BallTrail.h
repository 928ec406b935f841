// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {
struct Sprite;
}

namespace game {

// A fading trail behind a moving ball: the last few positions of its object, drawn smaller and
// fainter the older they are. It shows the swing's speed, so a throw reads at a glance.
class BallTrail : public engine::Renderer {
 public:
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color = engine::Color::White();
  int length = 10;
  float startScale = 0.9f;

  void Start() override;
  void LateUpdate() override;
  void Render(const engine::Camera& cam) override;
  const std::vector<engine::Vector2>& points() const { return _points; }

 private:
  std::vector<engine::Vector2> _points;  // newest first; a short list, kept for its capacity
};

}  // namespace game
