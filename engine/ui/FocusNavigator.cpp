// SPDX-License-Identifier: MIT
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Moves a keyboard or pad focus between clickable controls and draws the ring around the focused
// one, working from static state: a visibility flag, the focused control and a short history. Move
// and Submit run Refresh before they act, which keeps a control that is still reachable, else
// tries the history from the latest back, then the best of Candidates. Whichever control is chosen
// goes through Focus, which records it and scrolls it into view. Reachability is tested by
// raycasts through EventSystem, so the keys follow what a pointer could click.
bool gVisible = false;
// Survives PointerUsed, so the next key can show the ring on the same control again if that is
// still reachable.
Ref<GameObject> gFocused;
std::vector<Ref<GameObject>> gHistory;  // the controls that held the focus, latest last
constexpr size_t kHistory = 16;

// The control on `go` the focus can rest on: clickable, navigable, usable now.
bool Focusable(GameObject& go) {
  for (Selectable* s : go.GetComponents<Selectable>())
    if (s->navigable && s->isActiveAndEnabled() && s->IsInteractable() &&
        dynamic_cast<IPointerClickHandler*>(s))
      return true;
  return false;
}

bool FocusFirst(GameObject& go) {
  for (Selectable* s : go.GetComponents<Selectable>())
    if (s->focusFirst) return true;
  return false;
}

bool IsUnder(GameObject* go, GameObject& ancestor) {
  for (Transform* t = go ? &go->transform : nullptr; t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

ScrollRect* ListOf(GameObject& go) {
  for (Transform* t = go.transform.parent(); t; t = t->parent())
    if (auto* s = t->gameObject().GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

RectTransform* ViewportOf(ScrollRect& list) {
  if (RectTransform* v = list.viewport.get()) return v;
  return list.GetComponent<RectTransform>();
}

// Refresh and Move dereference the result unchecked: the controls they pass have been through
// Reachable, which rejects one without a RectTransform.
std::optional<Rect> RectOf(GameObject& go) {
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return rt->WorldRect();
}

// A pointer at the centre of the control reaches it; or the control lies in a list scrolled away
// from it, and the list itself is reachable.
bool Reachable(GameObject& go) {
  if (!go.activeInHierarchy() || !Focusable(go)) return false;
  auto r = RectOf(go);
  if (!r) return false;
  // Compares click handlers rather than the hit itself, so a label drawn over its button still
  // counts as the button.
  if (EventSystem::ClickHandlerOf(EventSystem::RaycastTop(r->center())) == &go) return true;
  ScrollRect* list = ListOf(go);
  if (!list) return false;
  RectTransform* view = ViewportOf(*list);
  if (!view || view->WorldRect().Contains(r->center())) return false;  // in view, yet covered
  return IsUnder(EventSystem::RaycastTop(view->WorldRect().center()), list->gameObject());
}

void ScrollIntoView(GameObject& go) {
  ScrollRect* list = ListOf(go);
  RectTransform* content = list ? list->content.get() : nullptr;
  RectTransform* view = list ? ViewportOf(*list) : nullptr;
  auto r = RectOf(go);
  if (!content || !view || !r) return;
  const Rect v = view->WorldRect();
  Vector2 shift;
  if (list->vertical) {
    // Canvas y points up. With a view from 0 to 100, a control at 120 of height 40 gives 100 - 160
    // = -60, moving the content down; one taller than the view shows its top.
    if (r->y + r->height > v.y + v.height || r->height > v.height)
      shift.y = (v.y + v.height) - (r->y + r->height);  // top edge to the top
    else if (r->y < v.y)
      shift.y = v.y - r->y;
  }
  if (list->horizontal) {
    if (r->x < v.x || r->width > v.width)
      shift.x = v.x - r->x;  // left edge to the left
    else if (r->x + r->width > v.x + v.width)
      shift.x = (v.x + v.width) - (r->x + r->width);
  }
  if (shift == Vector2{}) return;
  list->velocity = {};
  content->SetAnchoredPosition(content->anchoredPosition() + shift);
  list->ClampContent();
}

// Checks neither reachability nor visibility; a caller that needs a usable control must test
// first, as Refresh does.
void Focus(GameObject& go) {
  // A text field being typed in lets go when the focus walks on.
  if (InputField* typing = InputField::focused(); typing && &typing->gameObject() != &go)
    typing->DeactivateInputField();
  gFocused = Ref<GameObject>(go);
  // Dead entries and an earlier entry of `go` leave first, so a control appears once: A, B, C
  // becomes B, C, A when A is focused again.
  std::erase_if(gHistory, [&](const Ref<GameObject>& r) { return !r || r.get() == &go; });
  gHistory.emplace_back(go);
  if (gHistory.size() > kHistory) gHistory.erase(gHistory.begin());
  ScrollIntoView(go);
}

Vector2 DirectionOf(FocusNavigator::Direction d) {
  switch (d) {
    case FocusNavigator::Direction::Up:
      return {0, 1};
    case FocusNavigator::Direction::Down:
      return {0, -1};
    case FocusNavigator::Direction::Left:
      return {-1, 0};
    case FocusNavigator::Direction::Right:
      return {1, 0};
  }
  return {};
}

}  // namespace

std::vector<GameObject*> FocusNavigator::Candidates() {
  UISystem::Layout();
  std::vector<GameObject*> seen;
  UISystem::ForEachGraphic([&](const UISystem::Visit& v) {
    if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
    GameObject* owner = EventSystem::ClickHandlerOf(&v.graphic->gameObject());
    if (owner && std::find(seen.begin(), seen.end(), owner) == seen.end()) seen.push_back(owner);
  });
  std::vector<GameObject*> out;
  // A second pass, because Reachable raycasts and so walks the graphics itself.
  for (GameObject* go : seen)
    if (Reachable(*go)) out.push_back(go);
  return out;
}

void FocusNavigator::Refresh() {
  if (!gVisible) return;
  if (GameObject* f = gFocused.get(); f && Reachable(*f)) return;
  gFocused.reset();
  for (auto it = gHistory.rbegin(); it != gHistory.rend(); ++it)
    if (GameObject* h = it->get(); h && Reachable(*h)) {
      // Focus reorders gHistory and invalidates `it`, so the loop must end here.
      Focus(*h);
      return;
    }
  const Vector2 middle = Screen::canvasRect().center();
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  bool bestFirst = false;
  for (GameObject* c : Candidates()) {
    const bool first = FocusFirst(*c);
    const float d = (RectOf(*c)->center() - middle).SqrMagnitude();
    // A focusFirst control beats the others at whatever distance; among equals the nearer wins,
    // and a tie keeps the earlier in draw order.
    if ((first && !bestFirst) || (first == bestFirst && d < bestDistance))
      best = c, bestDistance = d, bestFirst = first;
  }
  if (best) Focus(*best);
}

void FocusNavigator::Move(Direction d) {
  if (!gVisible) {
    gVisible = true;
    Refresh();
    return;
  }
  Refresh();
  GameObject* from = gFocused.get();
  if (!from) return;
  const Vector2 dir = DirectionOf(d);
  const Vector2 origin = RectOf(*from)->center();
  GameObject *ahead = nullptr, *wrapped = nullptr;
  float aheadScore = std::numeric_limits<float>::max(), wrapScore = aheadScore;
  constexpr float kSame = 0.5f;  // canvas units: centres this close along the way are level
  for (GameObject* c : Candidates()) {
    if (c == from) continue;
    const Vector2 delta = RectOf(*c)->center() - origin;
    const float along = delta.x * dir.x + delta.y * dir.y;
    // `dir` has length one, so this cross product is the sideways distance from the line of
    // travel.
    const float across = std::abs(delta.x * dir.y - delta.y * dir.x);
    if (along > kSame) {
      // Moving right, a control 100 along and 10 across scores 120 and beats one 60 along and 50
      // across, which scores 160.
      if (const float s = along + 2 * across; s < aheadScore) ahead = c, aheadScore = s;
    } else if (along < -kSame) {
      // `along` is negative here, so the lowest score favours the farthest one back: -300 beats
      // -100, but 300 back and 120 across scores -60 and loses to -100.
      if (const float s = along + 2 * across; s < wrapScore) wrapped = c, wrapScore = s;
    }
  }
  if (GameObject* to = ahead ? ahead : wrapped) Focus(*to);
}

void FocusNavigator::Submit() {
  if (!gVisible) {
    gVisible = true;
    Refresh();
    // A screen with one thing to do (the loading screen's "tap to start") does it at once.
    if (GameObject* f = gFocused.get(); f && Candidates().size() == 1) EventSystem::Click(*f);
    return;
  }
  Refresh();
  GameObject* f = gFocused.get();
  // Return in the field being typed in ends the typing there (the field hears it), and clicks nothing.
  if (InputField* typing = InputField::focused(); typing && f == &typing->gameObject()) return;
  if (f) EventSystem::Click(*f);
}

void FocusNavigator::Select(GameObject& go) {
  Focus(go);
}

void FocusNavigator::PointerUsed() {
  gVisible = false;
}

void FocusNavigator::Draw() {
  GameObject* f = focused();
  if (!f || !f->activeInHierarchy()) return;
  auto r = RectOf(*f);
  if (!r) return;
  const float grow = 10;
  const Rect px =
      Screen::CanvasToPixel(Rect{r->x - grow, r->y - grow, r->width + 2 * grow, r->height + 2 * grow});
  const float line = std::max(3.f, 7 * Screen::canvasScale());
  auto frame = [&](Rect o, float t, Color c) {
    Graphics::FillRect({o.x, o.y, o.width, t}, c);
    Graphics::FillRect({o.x, o.y + o.height - t, o.width, t}, c);
    // The side bars leave out the rows already filled, so a translucent colour is not blended
    // twice in the corners.
    Graphics::FillRect({o.x, o.y + t, t, o.height - 2 * t}, c);
    Graphics::FillRect({o.x + o.width - t, o.y + t, t, o.height - 2 * t}, c);
  };
  // A dark edge around a bright line, so the ring reads on light and dark art alike.
  const float edge = std::max(1.f, line / 3);
  // Drawn first and wider on both sides: with a line of 6 and an edge of 2, it is 10 thick and
  // shows 2 beyond the bright ring inside and out.
  frame({px.x - edge, px.y - edge, px.width + 2 * edge, px.height + 2 * edge}, line + 2 * edge,
        Color::Hex(0x1b2233, 0.9f));
  frame(px, line, Color::Hex(0xffd84a));
}

void FocusNavigator::Reset() {
  gVisible = false;
  gFocused.reset();
  gHistory.clear();
}

bool FocusNavigator::visible() {
  return gVisible;
}

GameObject* FocusNavigator::focused() {
  return gVisible ? gFocused.get() : nullptr;
}

}  // namespace engine
