// SPDX-License-Identifier: MIT
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Collects the active root canvases in drawing order and walks their object trees, either to draw
// them or to hand each enabled graphic to a visitor. Render takes the output size first, then runs
// Layout, then draws, so the rows are rebuilt for the size being drawn. Both walks handle an
// object's own graphics before its children and carry clip and group state downwards, so a
// parent's settings reach its whole subtree.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Spans 0 to 100 and 80 to 200 leave 80 to 100. Spans that do not meet, such as 0 to 100 and 150
  // to 200, would give -50, so the size is held at zero: an empty clip, which is not the same as
  // no clip.
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float GroupAlpha(const GameObject& go) {
  float a = 1;
  // Several groups on one object multiply: 0.5 and 0.5 give 0.25.
  go.ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
    if (g.enabled()) a *= g.alpha;
  });
  return a;
}

bool GroupBlocks(const GameObject& go) {
  bool blocks = true;
  go.ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
    if (g.enabled() && !g.blocksRaycasts) blocks = false;
  });
  return blocks;
}

std::optional<Rect> MaskOf(GameObject& go, const std::optional<Rect>& clip) {
  if (auto* m = go.GetComponent<RectMask2D>(); m && m->enabled())
    if (auto* rt = go.GetComponent<RectTransform>()) return Intersect(clip, rt->WorldRect());
  return clip;
}

// The children as they stand, by index: a draw or a visit may add a child (visited too) but
// destroys nothing before the end of the frame.
template <class F>
void ForEachChild(GameObject& go, F&& fn) {
  for (size_t i = 0; i < go.transform.children().size(); ++i) fn(go.transform.children()[i]->gameObject());
}

void Walk(GameObject& go, Canvas& canvas, int& depth, std::optional<Rect> clip, bool blocks,
          const std::function<void(const UISystem::Visit&)>& fn) {
  if (!go.activeSelf()) return;
  // Once a group stops blocking, everything below it stays non-blocking, whatever its own groups
  // say.
  blocks = blocks && GroupBlocks(go);
  go.ForEachComponent<Graphic>([&](Graphic& g) {
    // depth is shared by the whole walk, so graphics that come later, and so are drawn on top, get
    // higher numbers. The clip passed here is the one from above: an object's own mask limits its
    // children, not its own graphics.
    if (g.enabled()) fn({&g, &canvas, depth++, clip, blocks});
  });
  clip = MaskOf(go, clip);
  ForEachChild(go, [&](GameObject& c) { Walk(c, canvas, depth, clip, blocks, fn); });
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

void PushClip(const std::optional<Rect>& clip) {
  if (clip)
    Graphics::SetClip(Screen::CanvasToPixel(*clip));
  else
    Graphics::SetClip(std::nullopt);
}

void Draw(GameObject& go, UIDrawContext ctx, std::optional<Rect> clip) {
  if (!go.activeSelf()) return;
  // ctx is a copy, so the alpha and the scale below apply to this object and its descendants but
  // not to its siblings.
  ctx.alpha *= GroupAlpha(go);
  if (ctx.alpha <= 0) return;  // nothing below can show
  go.ForEachComponent<Selectable>([&](Selectable& s) {
    // Refreshed on every draw, so a change to interactable or to a group above shows without
    // anyone calling RefreshLook.
    s.RefreshLook();
    if (s.isPressed() && s.IsInteractable() && s.pressedScale != 1)
      if (auto* rt = go.GetComponent<RectTransform>())
        ctx = ctx.ScaledAbout(rt->WorldRect().center(), s.pressedScale);
  });
  go.ForEachComponent<Graphic>([&](Graphic& g) {
    if (g.enabled()) g.Draw(ctx);
  });
  std::optional<Rect> inner = MaskOf(go, clip);
  if (!SameClip(inner, clip)) PushClip(inner);
  ForEachChild(go, [&](GameObject& c) { Draw(c, ctx, inner); });
  // Puts the outer clip back, as the siblings drawn next rely on it.
  if (!SameClip(inner, clip)) PushClip(clip);
}

}  // namespace

std::vector<Canvas*> UISystem::RootCanvases() {
  std::vector<Canvas*> out;
  RootCanvases(out);
  return out;
}

void UISystem::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Registry<Canvas>::All())
    if (c->IsAlive() && !c->destroyRequested() && c->gameObject().activeInHierarchy() && c->enabled() &&
        c->isRootCanvas())
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // The instance id settles equal sorting orders, since std::sort alone may leave ties in any
    // order.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->GetInstanceID() < b->GetInstanceID();
  });
}

void UISystem::Layout() {
  // Static lists keep their memory from frame to frame; rows gathers over all canvases, so it is
  // cleared here.
  static std::vector<Canvas*> canvases;
  static std::vector<LayoutRow*> rows, found;
  rows.clear();
  RootCanvases(canvases);
  for (Canvas* c : canvases) {
    c->rectTransform().rect();  // catches up with a change of screen size
    c->gameObject().GetComponentsInChildren<LayoutRow>(found);
    for (LayoutRow* r : found)
      if (r->enabled()) rows.push_back(r);
  }
  // Collected parents first; inner rows settle their size before the rows that hold them.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) (*it)->Rebuild();
}

void UISystem::Render() {
  if (!Graphics::initialized()) return;
  Screen::SetOutputSize(Graphics::pixelWidth(), Graphics::pixelHeight());
  Layout();
  static std::vector<Canvas*> canvases;
  RootCanvases(canvases);
  for (Canvas* c : canvases) {
    Graphics::SetClip(std::nullopt);
    Draw(c->gameObject(), UIDrawContext{}, std::nullopt);
  }
  Graphics::SetClip(std::nullopt);
  // Drawn last and with the clip removed, so it lies over every canvas.
  FocusNavigator::Draw();
}

std::optional<Vector2> UISystem::CanvasCenterOf(GameObject& go) {
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return rt->WorldRect().center();
}

void UISystem::ForEachGraphic(const std::function<void(const Visit&)>& fn) {
  static std::vector<Canvas*> canvases;
  RootCanvases(canvases);
  for (Canvas* c : canvases) {
    // Depth starts again at zero for each canvas, so it orders graphics only within one canvas;
    // between canvases the order of the visits counts.
    int depth = 0;
    Walk(c->gameObject(), *c, depth, std::nullopt, true, fn);
  }
}

}  // namespace engine
