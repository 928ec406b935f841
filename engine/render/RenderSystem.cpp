// SPDX-License-Identifier: MIT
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

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
bool Inside(const Rect& a, const Rect& b) {  // a wholly within b
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}
float VisibleArea(const Rect& r, const Rect& view) {
  float w = std::min(r.x + r.width, view.x + view.width) - std::max(r.x, view.x);
  float h = std::min(r.y + r.height, view.y + view.height) - std::max(r.y, view.y);
  return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

int RenderSystem::lastDrawn() {
  return g_drawn;
}
int RenderSystem::lastCulled() {
  return g_culled;
}

void RenderSystem::RenderWorld() {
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
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.id < b.id;
  });
  Rect view = cam->viewRect();
  // The largest opaque area on screen over something drawn before it (the arena's floor over the
  // outer background): what comes before it and lies wholly under it is not drawn, and of what
  // reaches out from under it only the tiles that show are.
  size_t occluder = items.size();
  Rect cover{};
  float coverArea = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    auto o = items[i].r->OpaqueWorldRect();
    if (!o || VisibleArea(*o, view) <= coverArea) continue;
    bool over = false;
    for (size_t j = 0; j < i && !over; ++j) {
      auto b = items[j].r->WorldBounds();
      over = !b || Overlaps(*b, *o);
    }
    if (!over) continue;
    occluder = i;
    cover = *o;
    coverArea = VisibleArea(*o, view);
  }
  // In output pixels as the occluder draws itself, less a pixel on each side so that rounding
  // never uncovers a pixel of what it hides.
  Rect coverPx{};
  if (occluder < items.size()) {
    float ppu = cam->pixelsPerUnit();
    Vector2 lowerLeft = cam->WorldToScreenPoint({cover.x, cover.y});
    coverPx = Rect{lowerLeft.x + 1, lowerLeft.y + 1, cover.width * ppu - 2, cover.height * ppu - 2};
  }
  Ref<Camera> camRef(cam);
  for (size_t i = 0; i < items.size(); ++i) {
    Renderer* r = items[i].r.get();
    if (!r || !r->isActiveAndEnabled() || !camRef)
      continue;  // a renderer's draw may not destroy, but be safe
    auto b = r->WorldBounds();
    if (b && !Overlaps(*b, view)) {
      ++g_culled;
      continue;
    }
    const bool under = occluder < items.size() && i < occluder;
    if (under && b && Inside(*b, cover)) {
      ++g_culled;
      continue;
    }
    if (under) Graphics::SetHidden(coverPx);
    r->Render(*cam);
    if (under) Graphics::SetHidden(std::nullopt);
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
