// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class Camera;

// Base of everything the world pass draws. RenderSystem draws every active, enabled renderer of the
// loaded scenes, ordered by sortingOrder and then by creation, and skips those whose bounds lie
// outside the view. A game renderer (the chain's links, say) derives from it and draws in Render.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  Renderer() { Registry<Renderer>::Add(this); }
  ~Renderer() override { Registry<Renderer>::Remove(this); }

  virtual void Render(const Camera& cam) = 0;
  // World-space bounds for culling; nullopt: always drawn.
  virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
  // A world-space rectangle this renderer covers wholly with opaque pixels when it draws (an
  // opaque floor); what is drawn before it and lies wholly under it is not drawn. nullopt: none.
  virtual std::optional<Rect> OpaqueWorldRect() const { return std::nullopt; }
};

}  // namespace engine
