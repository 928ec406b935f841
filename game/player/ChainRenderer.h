// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/rope/RopeRenderer.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

// Draws the chain: link sprites along the rope, every second one turned edge-on like real links.
class ChainRenderer : public engine::Renderer {
 public:
  engine::Ref<engine::RopeRenderer> rope;
  std::shared_ptr<engine::Sprite> linkSprite;
  float linkScale = 0.8f;

  // Room for a chain stretched long by the cards, so a steady battle frame allocates nothing.
  ChainRenderer() { _links.reserve(256); }
  void Render(const engine::Camera& cam) override;

 private:
  std::vector<engine::RopeLink> _links;  // kept for its capacity
};

}  // namespace game
