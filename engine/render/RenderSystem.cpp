/*
 * Runs the world pass: it gathers the renderers fit to draw, sorts them, culls them against the
 * main camera's view and lets the rest draw themselves. The counters that RenderWorld fills keep
 * their values until its next call, which is what lastDrawn and lastCulled report. DrawWorldSprite
 * does not touch that list; it turns a world placement into a pixel rectangle for Graphics.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {
int g_drawn = 0, g_culled = 0;

struct Item {
  int order;
  uint64_t id;
  Ref<Renderer> r;
};
std::vector<Item> g_items;  // the frame's draw list, kept so a steady frame allocates nothing

// Touching edges count as overlap, so a renderer exactly on the view's border is still drawn.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

int RenderSystem::lastDrawn() {
  return g_drawn;
}
int RenderSystem::lastCulled() {
  return g_culled;
}

void RenderSystem::RenderWorld() {
  // Reset before the early returns, so a frame without graphics or a camera reports 0 and 0.
  g_drawn = g_culled = 0;
  if (!Graphics::initialized()) return;
  VirtualCamera::ApplyToMain();
  Camera* cam = Camera::main();
  if (!cam) return;
  Graphics::BeginFrame(cam->backgroundColor);

  auto& items = g_items;
  items.clear();
  for (Renderer* r : Registry<Renderer>::All())
    if (r->isActiveAndEnabled() && !r->destroyRequested())
      items.push_back({r->sortingOrder, r->GetInstanceID(), Ref<Renderer>(r)});
  // std::sort is not stable, so the id settles ties; without it, renderers of equal order could
  // swap places between frames.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.id < b.id;
  });
  Rect view = cam->viewRect();
  Ref<Camera> camRef(cam);
  for (auto& it : items) {
    Renderer* r = it.r.get();
    if (!r || !r->isActiveAndEnabled() || !camRef)
      continue;  // a renderer's draw may not destroy, but be safe
    if (auto b = r->WorldBounds(); b && !Overlaps(*b, view)) {
      ++g_culled;
      continue;
    }
    r->Render(*cam);
    ++g_drawn;
  }
  items.clear();  // no Ref outlives the frame
}

void RenderSystem::DrawWorldSprite(const Camera& cam, const Sprite& s, Vector2 position, float rotationDeg,
                                   Vector2 scale, Color tint, bool flipX, bool flipY) {
  // A flip and a negative scale cancel out: flipX with scale.x = -1 gives fx = false. The size
  // below therefore uses the absolute scale.
  bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
  Vector2 pivot = s.pivot;
  if (fx) pivot.x = 1 - pivot.x;
  if (fy) pivot.y = 1 - pivot.y;
  float ppu = cam.pixelsPerUnit();
  Vector2 size = s.worldSize();
  Vector2 px{size.x * std::fabs(scale.x) * ppu, size.y * std::fabs(scale.y) * ppu};
  Vector2 at = cam.WorldToScreenPoint(position);
  // With px.x = 200, at.x = 400 and a pivot of 0.25, the left edge lands at 350.
  Graphics::DrawSprite(s, Rect{at.x - pivot.x * px.x, at.y - pivot.y * px.y, px.x, px.y}, tint, rotationDeg,
                       pivot, fx, fy);
}

}  // namespace engine
