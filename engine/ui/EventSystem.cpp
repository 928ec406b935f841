// SPDX-License-Identifier: MIT
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

struct Pressed {
  PointerEventData data;
  // Renewed by each press and each capture, so a move can tell whether a handler has replaced its
  // entry.
  uint64_t serial = 0;
  bool hadTarget = false;  // the pointer went down on (or was captured by) a raycast target
};
std::map<int, Pressed> gPressed;
std::map<int, Vector2> gHover;
uint64_t gSerial = 0;

// Finds the nearest object, from `go` upward, that has an active component of kind I. A null `go`
// gives null, so callers can pass a raycast that hit nothing.
template <class I>
GameObject* HandlerObject(GameObject* go) {
  for (Transform* t = go ? &go->transform : nullptr; t; t = t->parent())
    for (Component* c : t->gameObject().GetComponents<Component>())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return &t->gameObject();
  return nullptr;
}

// Calls `fn` on every active handler of kind I on `go` itself. Returns whether one was found.
template <class I, class F>
bool Execute(GameObject* go, F&& fn) {
  if (!go) return false;
  // Collected before the first call, because a handler may destroy or disable the ones after it;
  // each is checked again just before its turn.
  std::vector<Ref<Component>> handlers;
  for (Component* c : go->GetComponents<Component>())
    if (dynamic_cast<I*>(c)) handlers.emplace_back(c);
  bool any = false;
  for (Ref<Component>& r : handlers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a handler that throws still counts as found.
    any = true;
    try {
      fn(*dynamic_cast<I*>(c));
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("UI event handler on ") + go->name + " failed: " + ex.what());
    }
  }
  return any;
}

RaycastResult Topmost(Vector2 pos) {
  auto hits = EventSystem::RaycastAll(pos);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool OverPressed(const PointerEventData& d, Vector2 pos, const RaycastResult& under) {
  GameObject* press = d.pointerPress.get();
  if (!press) return false;
  if (HandlerObject<IPointerClickHandler>(under.gameObject.get()) == press) return true;
  RectTransform* rt = press->GetComponent<RectTransform>();
  // A pressed object without a RectTransform is measured by the rect of the graphic that was hit
  // at the press.
  if (!rt)
    if (GameObject* hit = d.pointerPressRaycast.gameObject.get()) rt = hit->GetComponent<RectTransform>();
  if (!rt) return false;
  Rect r = rt->WorldRect();
  float s = EventSystem::clickSlop;
  // The rect grows by the slop on every side: with slop 16, an x range of 100 to 200 takes lifts
  // from 84 to 216.
  return Rect{r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s}.Contains(pos);
}

// Releases a press that ends without a click (cancel, or a pointer id pressed again).
void Release(PointerEventData& d) {
  Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 pos) {
  std::vector<RaycastResult> hits;
  UISystem::ForEachGraphic([&](const UISystem::Visit& v) {
    if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
    if (v.clip && !v.clip->Contains(pos)) return;
    if (!v.graphic->Raycast(pos)) return;
    hits.push_back({Ref<GameObject>(v.graphic->gameObject()), v.canvas->sortingOrder, v.depth});
  });
  // Walked bottom first, so the reverse is topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 pos) {
  return Topmost(pos).gameObject.get();
}

GameObject* EventSystem::ClickHandlerOf(GameObject* hit) {
  return HandlerObject<IPointerClickHandler>(hit);
}

void EventSystem::Click(GameObject& go) {
  UISystem::Layout();
  PointerEventData d;
  d.pointerId = kKeyPointer;
  if (auto center = UISystem::CanvasCenterOf(go)) d.position = d.pressPosition = *center;
  d.pointerPress = &go;
  d.pointerCurrentRaycast = d.pointerPressRaycast = {Ref<GameObject>(go), 0, 0};
  if (go.leaving()) return;
  Execute<IPointerClickHandler>(&go, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
}

namespace {

// Presses `id` on the topmost target under `pos`.
void Press(int id, Vector2 pos, bool clickable) {
  UISystem::Layout();
  PointerEventData d;
  d.pointerId = id;
  d.position = d.pressPosition = pos;
  d.eligibleForClick = clickable;
  d.pointerCurrentRaycast = d.pointerPressRaycast = Topmost(pos);
  GameObject* hit = d.pointerPressRaycast.gameObject.get();
  if (GameObject* down = HandlerObject<IPointerDownHandler>(hit)) {
    d.pointerPress = down;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  } else {
    // With no down handler in the chain, the click object holds the press, so that the lift can
    // still click it.
    d.pointerPress = HandlerObject<IPointerClickHandler>(hit);
  }
  d.pointerDrag = HandlerObject<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(
      d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  // Stored after the handlers have run, so changes they made to the event data, such as a cleared
  // useDragThreshold, last for the whole press.
  gPressed[id] = {d, ++gSerial, hit != nullptr};
}

// The object the press went down on (or the layer that took it over) is gone.
bool TargetGone(const Pressed& p) {
  // A press that began over nothing has no target to lose, so it is not handed over to UI that
  // appears later.
  if (!p.hadTarget) return false;
  GameObject* g = p.data.pointerPressRaycast.gameObject.get();
  if (!g || !g->activeInHierarchy()) return true;
  // A layer that stops taking pointers (a fader that has cleared) counts as gone too.
  Graphic* graphic = g->GetComponent<Graphic>();
  // An active object without a Graphic still counts as present.
  return graphic && (!graphic->isActiveAndEnabled() || !graphic->raycastTarget);
}

}  // namespace

void EventSystem::PointerDown(int id, Vector2 pos) {
  if (auto it = gPressed.find(id); it != gPressed.end()) {  // a lost up: let the old press go
    // Copied and erased before Release, so its handlers find the pointer already up.
    PointerEventData old = it->second.data;
    gPressed.erase(it);
    Release(old);
  }
  gHover[id] = pos;
  FocusNavigator::PointerUsed();  // the player has taken up the mouse or a finger: the focus ring hides
  Press(id, pos, true);
}

void EventSystem::PointerMove(int id, Vector2 pos) {
  gHover[id] = pos;
  auto it = gPressed.find(id);
  if (it == gPressed.end()) return;
  // A repeated position ends here: it sends no events and does not check for a lost target either.
  if (pos.x == it->second.data.position.x && pos.y == it->second.data.position.y) return;
  if (TargetGone(it->second)) {
    PointerEventData old = it->second.data;
    gPressed.erase(it);
    Release(old);
    Press(id, pos, false);
    return;
  }
  PointerEventData d = it->second.data;
  // Remembers which press this move belongs to, for the check before the copy is written back.
  uint64_t serial = it->second.serial;
  d.delta = pos - d.position;
  d.position = pos;
  UISystem::Layout();
  d.pointerCurrentRaycast = Topmost(pos);
  // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
  // begins the drag.
  if (d.pointerDrag && !d.dragging &&
      (!d.useDragThreshold || (pos - d.pressPosition).SqrMagnitude() >= dragThreshold * dragThreshold)) {
    d.dragging = true;
    Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // An object that is both pressed and dragged keeps its press, so it can still be clicked when
    // the pointer lifts over it.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
      // The drag takes the pointer over: the pressed control lets go without clicking.
      Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress.reset();
    }
  }
  // The move that begins a drag also sends its first OnDrag.
  if (d.dragging) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
  // A handler may have cancelled or replaced this pointer meanwhile.
  if (auto again = gPressed.find(id); again != gPressed.end() && again->second.serial == serial)
    again->second.data = d;
}

void EventSystem::PointerUp(int id, Vector2 pos) {
  if (gPressed.count(id)) PointerMove(id, pos);
  auto it = gPressed.find(id);
  if (it == gPressed.end()) {
    if (id > 0)
      gHover.erase(id);
    else
      gHover[id] = pos;
    return;
  }
  PointerEventData d = it->second.data;
  gPressed.erase(it);
  d.position = pos;
  d.delta = {};
  d.pointerCurrentRaycast = Topmost(pos);
  GameObject* press = d.pointerPress.get();
  // A click on a window that an earlier click of this frame closed is not a second action of it
  // (two fingers lifting in one frame on "use" and "give up").
  bool click =
      d.eligibleForClick && press && !press->leaving() && OverPressed(d, pos, d.pointerCurrentRaycast);
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (click)
    Execute<IPointerClickHandler>(d.pointerPress.get(),
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  if (id > 0)
    gHover.erase(id);
  else
    gHover[id] = pos;
}

void EventSystem::Scroll(Vector2 pos, Vector2 notches) {
  UISystem::Layout();
  PointerEventData d;
  d.pointerId = -1;
  d.position = d.pressPosition = pos;
  d.scrollDelta = notches;
  d.pointerCurrentRaycast = Topmost(pos);
  Execute<IScrollHandler>(HandlerObject<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get()),
                          [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::CancelAll() {
  // Released from a moved-out copy: a release handler may press or cancel again.
  std::map<int, Pressed> held(std::move(gPressed));
  gPressed.clear();
  for (auto& [id, p] : held) {
    Release(p.data);
    if (id > 0) gHover.erase(id);
  }
}

void EventSystem::CaptureAll(GameObject& blocker) {
  std::vector<PointerEventData> released;
  for (auto& [id, p] : gPressed) {
    // Copied before the targets are cleared, because Release needs the old ones.
    released.push_back(p.data);
    PointerEventData& d = p.data;
    d.pointerPress.reset();
    d.pointerDrag.reset();
    d.dragging = false;
    d.eligibleForClick = false;
    // With press and drag targets empty, moves reach no handler; the blocker stands in as the hit
    // object so that TargetGone notices when it goes and the next move presses anew.
    d.pointerPressRaycast.gameObject = Ref<GameObject>(blocker);
    d.pointerCurrentRaycast = d.pointerPressRaycast;
    p.hadTarget = true;
    // Keeps a move that is still running its handlers from writing its old targets back over the
    // capture.
    p.serial = ++gSerial;
  }
  // After the loop: a handler may press or cancel pointers itself.
  for (PointerEventData& d : released) Release(d);
}

void EventSystem::Reset() {
  gPressed.clear();
  gHover.clear();
  FocusNavigator::Reset();
}

bool EventSystem::IsPointerOverUI(int id) {
  auto it = gHover.find(id);
  if (it == gHover.end()) return false;
  // Raycasts again at the stored position, so the answer can change while the pointer rests.
  return !RaycastAll(it->second).empty();
}

bool EventSystem::IsPointerDown(int id) {
  return gPressed.count(id) > 0;
}

int EventSystem::pressedPointerCount() {
  return static_cast<int>(gPressed.size());
}

GameObject* EventSystem::PressedObject(int id) {
  auto it = gPressed.find(id);
  return it == gPressed.end() ? nullptr : it->second.data.pointerPress.get();
}

}  // namespace engine
