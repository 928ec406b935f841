// SPDX-License-Identifier: MIT
#include "engine/core/World.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/time/Invoker.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {

// Owns the scenes and drives objects and components from creation through waking and frame hooks
// to destruction. Wake and Sleep keep the _awoken and _enableCalled flags in step with activity,
// and the frame loops read those flags to decide whose hooks run. While a build is open, waking is
// put off until the outermost EndBuild. Destroy requests are queued until FlushDestroyed, so code
// can go on using an object it has just asked to destroy. _components and _hooks are parallel
// lists indexed by a component's _worldIndex.
World& World::Get() {
  static World w;
  return w;
}

World::World() {
  _active = std::make_unique<Scene>();
  _active->name = "Untitled";
  _dontDestroy = std::make_unique<Scene>();
  _dontDestroy->name = "DontDestroyOnLoad";
}

// Runs one hook and logs a std::exception it throws, so a failing component does not stop the loop
// that called it. Callers of Awake, OnEnable and Start set the matching flag first, so a failed
// hook is not simply tried again.
void World::Guard(Component& c, const char* what, void (Component::*hook)()) {
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(what) + " of " + c.gameObject().name + " failed: " + e.what());
  }
}

void World::Reset() {
  Scheduler::Get().Clear();
  Invoker::Get().Clear();
  Timers::Clear();
  DestroyScene(*_active);
  DestroyScene(*_dontDestroy);
  FlushDestroyed();
  // OnDisable and OnDestroy hooks run during the teardown above and may add to these lists, so
  // they are emptied only afterwards.
  _components.clear();
  _hooks.clear();
  _pendingStart.clear();
  _destroyQueue.clear();
  _componentDestroyQueue.clear();
  _delayed.clear();
  _built.clear();
  _buildDepth = 0;
  _active = std::make_unique<Scene>();
  _active->name = "Untitled";
  _dontDestroy = std::make_unique<Scene>();
  _dontDestroy->name = "DontDestroyOnLoad";
}

Scene& World::ReplaceActiveScene(std::string name, int buildIndex) {
  // Tears down at once instead of through the queue, so the old scene's hooks run before the new
  // scene exists; _dontDestroy is left alone.
  DestroyScene(*_active);
  _active = std::make_unique<Scene>();
  _active->name = std::move(name);
  _active->buildIndex = buildIndex;
  return *_active;
}

// ---- construction -------------------------------------------------------------------------

GameObject& World::NewObject(std::string name, Transform* parent) {
  Scene& s = parent ? *parent->gameObject()._scene : *_active;
  auto owned = std::make_unique<GameObject>();
  GameObject& go = *owned;
  go.name = std::move(name);
  go._scene = &s;
  go._sceneIndex = s._objects.size();
  s._objects.push_back(std::move(owned));
  if (parent) {
    go.transform._parent = parent;
    parent->_children.push_back(&go.transform);
  } else {
    s._roots.push_back(&go.transform);
  }
  if (_buildDepth > 0) _built.emplace_back(&go);
  return go;
}

void World::BeginBuild() {
  ++_buildDepth;
}

void World::EndBuild() {
  // Only the outermost call wakes anything: a prefab built inside a scene builder takes the depth
  // from 2 to 1 and returns here.
  if (--_buildDepth > 0) return;
  _buildDepth = 0;
  // Wake each built tree; objects built under an existing parent are found through their root.
  auto built = std::move(_built);
  // Awake may start another build that fills this list again, so it must be empty while the loop
  // walks the local copy.
  _built.clear();
  for (auto& r : built)
    if (r) Wake(*r);
}

void World::Attach(GameObject& go, std::unique_ptr<Component> c, uint8_t hooks) {
  Component& comp = *c;
  comp._go = &go;
  comp.name = go.name;
  // The index, the pointer and the hook mask are added together, since the frame loops and Compact
  // rely on both lists matching slot for slot.
  comp._worldIndex = _components.size();
  _components.push_back(&comp);
  _hooks.push_back(hooks);
  comp._hooks = hooks;
  go._components.push_back(std::move(c));
  _pendingStart.emplace_back(&comp);
  if (_buildDepth > 0) {
    // The object may predate the build, in which case NewObject has not listed it.
    _built.emplace_back(&go);  // waking twice is harmless
    return;
  }
  if (go.activeInHierarchy()) {
    comp._awoken = true;
    Guard(comp, "Awake", &Component::Awake);
    // Awake may have switched the component or its object off, or already triggered OnEnable
    // through SetEnabled, so the state is tested after it.
    if (comp.IsAlive() && comp._enabled && go.activeInHierarchy() && !comp._enableCalled) {
      comp._enableCalled = true;
      Guard(comp, "OnEnable", &Component::OnEnable);
    }
  }
}

// Awake then OnEnable for every component of an active tree, parents first.
void World::Wake(GameObject& go) {
  if (!go.IsAlive() || !go.activeInHierarchy()) return;
  for (size_t i = 0; i < go._components.size(); ++i) {
    Component& c = *go._components[i];
    if (!c.IsAlive() || c._destroyRequested) continue;
    if (!c._awoken) {
      c._awoken = true;
      Guard(c, "Awake", &Component::Awake);
    }
    if (c._enabled && !c._enableCalled && go.activeInHierarchy()) {
      c._enableCalled = true;
      Guard(c, "OnEnable", &Component::OnEnable);
    }
  }
  // Children are copied as Refs first: hooks may create or reparent children, which would break a
  // loop over the live list.
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : go.transform._children) kids.emplace_back(&t->gameObject());
  for (auto& k : kids)
    if (k) Wake(*k);
}

void World::Sleep(GameObject& go) {
  if (!go.IsAlive()) return;
  for (size_t i = 0; i < go._components.size(); ++i) {
    Component& c = *go._components[i];
    if (c._enableCalled) {
      c._enableCalled = false;
      Guard(c, "OnDisable", &Component::OnDisable);
    }
    Scheduler::Get().StopOwner(c);
  }
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : go.transform._children) kids.emplace_back(&t->gameObject());
  // A child switched off by itself is already asleep, so its subtree is skipped.
  for (auto& k : kids)
    if (k && k->_activeSelf) Sleep(*k);
}

void World::SetActive(GameObject& go, bool active) {
  if (go._activeSelf == active) return;
  bool parentActive = !go.transform._parent || go.transform._parent->gameObject().activeInHierarchy();
  if (!active) {
    // Sleep runs before the flag changes, so OnDisable still sees the object as active; Wake needs
    // the flag set first because it returns early on an inactive object.
    if (parentActive && _buildDepth == 0) Sleep(go);
    go._activeSelf = false;
  } else {
    go._activeSelf = true;
    if (parentActive && _buildDepth == 0) Wake(go);
  }
}

void World::SetEnabled(Component& c, bool enabled) {
  if (c._enabled == enabled) return;
  c._enabled = enabled;
  if (_buildDepth > 0 || !c._awoken || !c._go->activeInHierarchy()) return;
  if (enabled && !c._enableCalled) {
    c._enableCalled = true;
    Guard(c, "OnEnable", &Component::OnEnable);
  } else if (!enabled && c._enableCalled) {
    c._enableCalled = false;
    Guard(c, "OnDisable", &Component::OnDisable);
  }
}

std::vector<Transform*>& World::RootsOf(GameObject& go) {
  return go._scene->_roots;
}

void World::Reparent(GameObject& go, Transform* parent) {
  Transform& t = go.transform;
  bool wasActive = go.activeInHierarchy();
  auto& from = t._parent ? t._parent->_children : go._scene->_roots;
  from.erase(std::remove(from.begin(), from.end(), &t), from.end());
  t._parent = parent;
  Scene& target = parent ? *parent->gameObject()._scene : *go._scene;
  if (parent)
    parent->_children.push_back(&t);
  else
    target._roots.push_back(&t);
  if (&target != go._scene) MoveSubtree(go, target);
  if (_buildDepth > 0) return;
  bool nowActive = go.activeInHierarchy();
  if (wasActive && !nowActive) {
    go._activeSelf = true;  // Sleep walks active objects
    Sleep(go);
  } else if (!wasActive && nowActive) {
    Wake(go);
  }
}

// Transfers ownership only; the callers have already updated the root lists and parent links.
void World::MoveSubtree(GameObject& go, Scene& to) {
  std::vector<GameObject*> all;
  CollectSubtree(go, all);
  for (GameObject* g : all) {
    std::unique_ptr<GameObject> owned = TakeFromScene(*g);
    if (!owned) continue;
    g->_scene = &to;
    g->_sceneIndex = to._objects.size();
    to._objects.push_back(std::move(owned));
  }
}

std::unique_ptr<GameObject> World::TakeFromScene(GameObject& g) {
  auto& list = g._scene->_objects;
  size_t i = g._sceneIndex;
  if (i >= list.size() || list[i].get() != &g) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(list[i]);
  // The last object fills the gap, so removal needs no shifting: taking B from [A, B, C, D] leaves
  // [A, D, C], and D's index becomes 1. Sibling order is unaffected, as it is kept in _roots and
  // _children.
  if (i + 1 != list.size()) {
    list[i] = std::move(list.back());
    list[i]->_sceneIndex = i;
  }
  list.pop_back();
  return owned;
}

void World::MoveToDontDestroy(GameObject& go) {
  // The whole tree moves even when a child is passed, because a tree belongs to one scene.
  GameObject& root = go.transform.root().gameObject();
  if (root._scene == _dontDestroy.get()) return;
  auto& roots = root._scene->_roots;
  roots.erase(std::remove(roots.begin(), roots.end(), &root.transform), roots.end());
  _dontDestroy->_roots.push_back(&root.transform);
  MoveSubtree(root, *_dontDestroy);
}

// ---- frame phases ---------------------------------------------------------------------------

void World::RunStarts() {
  // Start may create more components; loop until nothing new is ready.
  // Both lists keep their capacity from frame to frame, so a steady frame allocates nothing.
  for (int guard = 0; guard < 16 && !_pendingStart.empty(); ++guard) {
    std::vector<Ref<Component>> pending;
    pending.swap(_startBatch);
    pending.swap(_pendingStart);  // the pending list now holds the last batch's emptied buffer
    bool ran = false;
    for (auto& r : pending) {
      Component* c = r.get();
      if (!c || c->_started) continue;
      if (!c->_enableCalled) {
        _pendingStart.push_back(r);  // starts when it first becomes active and enabled
        continue;
      }
      c->_started = true;
      ran = true;
      Guard(*c, "Start", &Component::Start);
    }
    pending.clear();
    _startBatch.swap(pending);
    // When nothing ran, the entries left are waiting to be enabled, and another pass would only
    // repeat the check.
    if (!ran) break;
  }
}

void World::RunFixedUpdate() {
  // The count is taken once, so components attached by a hook are first visited in the next pass.
  // Indexing survives growth of the list, and a component destroyed meanwhile leaves a null slot.
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    if (!(_hooks[i] & GameObject::kFixedUpdateHook)) continue;
    Component* c = _components[i];
    if (c && c->_enableCalled && c->_started) Guard(*c, "FixedUpdate", &Component::FixedUpdate);
  }
}

void World::RunUpdate() {
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    if (!(_hooks[i] & GameObject::kUpdateHook)) continue;
    Component* c = _components[i];
    // _started holds Update back until RunStarts has reached the component.
    if (c && c->_enableCalled && c->_started) Guard(*c, "Update", &Component::Update);
  }
}

void World::RunLateUpdate() {
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    if (!(_hooks[i] & GameObject::kLateUpdateHook)) continue;
    Component* c = _components[i];
    if (c && c->_enableCalled && c->_started) Guard(*c, "LateUpdate", &Component::LateUpdate);
  }
}

void World::VisitComponents(void (*visit)(void*, Component&), void* fn) {
  size_t n = _components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = _components[i]; c && c->IsAlive() && !c->_destroyRequested) visit(fn, *c);
}

void World::VisitRoots(void (*visit)(void*, GameObject&), void* fn) {
  if (_rootCopies.size() <= _rootDepth) _rootCopies.emplace_back();
  // Each nesting level has its own buffer, so a visit that calls VisitRoots again does not
  // overwrite the copy this loop is walking.
  std::vector<Transform*>& roots = _rootCopies[_rootDepth++];
  for (Scene* s : {_active.get(), _dontDestroy.get()}) {
    roots = s->_roots;  // fn may create objects
    for (Transform* t : roots)
      if (t->gameObject().IsAlive() && !t->gameObject()._destroyRequested) visit(fn, t->gameObject());
  }
  roots.clear();
  --_rootDepth;
}

// ---- destruction ---------------------------------------------------------------------------

void World::RequestDestroy(GameObject& go, float delay) {
  if (delay > 0) {
    // The due time is absolute: a delay of 2 requested at time 3 falls due at 5. The Ref does not
    // keep the target alive, so if it dies earlier the entry does nothing.
    _delayed.push_back({Time::time + delay, Ref<GameObject>(&go), {}});
    return;
  }
  if (go._destroyRequested) return;
  go._destroyRequested = true;
  _destroyQueue.emplace_back(&go);
}

void World::RequestDestroy(Component& c, float delay) {
  if (delay > 0) {
    _delayed.push_back({Time::time + delay, {}, Ref<Component>(&c)});
    return;
  }
  if (c._destroyRequested) return;
  c._destroyRequested = true;
  _componentDestroyQueue.emplace_back(&c);
}

void World::RunDelayedDestroys() {
  for (auto& d : _delayed) {
    if (Time::time < d.due) continue;
    if (d.go) RequestDestroy(*d.go, 0);
    if (d.comp) RequestDestroy(*d.comp, 0);
    d.go.reset();
    d.comp.reset();
    // A negative due time marks the entry for the erase below. RequestDestroy with zero delay only
    // appends to the other queues, so the loop over _delayed stays valid.
    d.due = -1;
  }
  _delayed.erase(std::remove_if(_delayed.begin(), _delayed.end(), [](const Delayed& d) { return d.due < 0; }),
                 _delayed.end());
}

void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* t : go.transform._children) CollectSubtree(t->gameObject(), out);
}

void World::DestroyComponentNow(Component& c) {
  if (!c.IsAlive()) return;
  if (c._enableCalled) {
    c._enableCalled = false;
    Guard(c, "OnDisable", &Component::OnDisable);
  }
  if (c._awoken) Guard(c, "OnDestroy", &Component::OnDestroy);
  Scheduler::Get().StopOwner(c);
  // Marked dead after the hooks, so Refs to the component still work inside OnDisable and
  // OnDestroy.
  c.MarkDead();
  // The slot is emptied, not erased, so loops indexing the list are not shifted; Compact closes
  // the gap later.
  if (c._worldIndex < _components.size() && _components[c._worldIndex] == &c)
    _components[c._worldIndex] = nullptr;
  _needsCompact = true;
}

void World::DestroyNow(GameObject& go) {
  if (!go.IsAlive()) return;
  std::vector<GameObject*> all;
  CollectSubtree(go, all);
  // Components across the subtree get their hooks before this call frees any of its objects, so a
  // hook can still reach its parent object.
  std::vector<Ref<GameObject>> refs(all.begin(), all.end());
  for (auto& r : refs) {
    if (!r) continue;
    r->_destroyRequested = true;
    for (size_t i = 0; i < r->_components.size(); ++i) DestroyComponentNow(*r->_components[i]);
  }
  // Detach from the parent or the scene's roots, then free children before parents.
  Transform& t = go.transform;
  auto& siblings = t._parent ? t._parent->_children : go._scene->_roots;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
  // Parents precede children in the list, so [root, A, A1, B] is freed as B, A1, A, root.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* g = *it;
    g->MarkDead();
    TakeFromScene(*g).reset();
  }
}

void World::DestroyScene(Scene& s) {
  // Copied because DestroyNow removes each root from the scene's own list.
  auto roots = s._roots;
  std::vector<Ref<GameObject>> refs;
  for (Transform* t : roots) refs.emplace_back(&t->gameObject());
  for (auto& r : refs)
    if (r) DestroyNow(*r);
}

void World::FlushDestroyed() {
  // Hooks may request more destruction, so the queues are drained again, for at most 64 rounds;
  // anything left waits for the next flush.
  for (int guard = 0; guard < 64 && (!_destroyQueue.empty() || !_componentDestroyQueue.empty()); ++guard) {
    auto comps = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& c : comps) {
      if (!c) continue;
      Component& comp = *c;
      GameObject& go = comp.gameObject();
      // Hooks run while the object still owns the component; the search comes afterwards, because
      // a hook may have changed the list.
      DestroyComponentNow(comp);
      auto it = std::find_if(go._components.begin(), go._components.end(),
                             [&](auto& p) { return p.get() == &comp; });
      if (it != go._components.end()) go._components.erase(it);
    }
    auto objs = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& o : objs)
      if (o) DestroyNow(*o);
  }
  if (_needsCompact) Compact();
}

void World::Compact() {
  size_t w = 0;
  for (size_t r = 0; r < _components.size(); ++r) {
    if (Component* c = _components[r]) {
      // Closes gaps in place and keeps creation order: slots [X, null, Y] become [X, Y], and Y's
      // index drops from 2 to 1.
      c->_worldIndex = w;
      _hooks[w] = _hooks[r];
      _components[w++] = c;
    }
  }
  _components.resize(w);
  _hooks.resize(w);
  _pendingStart.erase(std::remove_if(_pendingStart.begin(), _pendingStart.end(), [](auto& r) { return !r; }),
                      _pendingStart.end());
  _needsCompact = false;
}

}  // namespace engine
