// SPDX-License-Identifier: MIT
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"

namespace engine {

// Finds objects by path or tag, delivers named messages to components, and hands creation,
// activation, attachment and destruction to World. The searches start at each root World lists and
// go down the tree, and they return only active objects. Results are plain pointers or references
// that do not own the object.
GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::Get().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  World::Get().SetActive(*this, active);
}

bool GameObject::activeInHierarchy() const {
  // One inactive ancestor is enough to make the object inactive, so the walk goes up to the root,
  // and its cost grows with depth.
  for (const Transform* t = &transform; t; t = t->parent())
    if (!t->gameObject()._activeSelf) return false;
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
  World::Get().Attach(*this, std::move(c), hooks);
}

bool GameObject::IsDropped(const Component& c) {
  return !c.IsAlive();
}

void GameObject::SendMessage(std::string_view method) {
  // Copy: a handler may add components. Most objects have a few, held without allocating.
  constexpr size_t kFew = 8;
  const size_t n = _components.size();
  Ref<Component> few[kFew];
  // With 3 components this vector stays empty and the fixed array is used; with 12 it holds all of
  // them.
  std::vector<Ref<Component>> many(n > kFew ? n : 0);
  Ref<Component>* comps = n > kFew ? many.data() : few;
  for (size_t i = 0; i < n; ++i) comps[i] = Ref<Component>(_components[i].get());
  // Each reference is tested just before its call, because an earlier handler may have changed
  // which components exist.
  for (size_t i = 0; i < n; ++i)
    if (comps[i]) comps[i]->CallMethod(method);
}

GameObject* GameObject::Find(std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() == '/') path.remove_prefix(1);
  // "/Canvas/Pop" has lost its leading slash by now and splits into "Canvas" and "Pop"; "Canvas"
  // alone leaves rest empty, which selects the root itself.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  GameObject* found = nullptr;
  World::Get().ForEachRoot([&](GameObject& root) {
    // The callback cannot end the iteration, so once something is found the remaining roots return
    // here. A root with the right name but no match below it does not end the search, and a later
    // root of the same name can still match.
    if (found || root.name != first || !root._activeSelf) return;
    Transform* t = rest.empty() ? &root.transform : root.transform.Find(rest);
    // An active root is not enough: an object below it, or one on the way to it, may be inactive.
    if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
  });
  return found;
}

// Depth first, parents before children; stops at the first match when only that is wanted.
void GameObject::CollectWithTag(GameObject& g, std::string_view tag, std::vector<GameObject*>* out,
                                GameObject** first) {
  // Returning here skips the whole subtree, so whatever is reached has only active ancestors up to
  // the starting root. A filled first also cuts short the siblings still waiting in the callers'
  // loops.
  if (!g._activeSelf || !g.IsAlive() || (first && *first)) return;
  if (g.tag == tag) {
    // Callers pass either first or out and leave the other null, so out may only be touched when
    // first is null.
    if (first) {
      *first = &g;
      return;
    }
    out->push_back(&g);
  }
  for (Transform* c : g.transform.children()) CollectWithTag(c->gameObject(), tag, out, first);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Get().ForEachRoot([&](GameObject& root) { CollectWithTag(root, tag, nullptr, &found); });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
  out.clear();
  World::Get().ForEachRoot([&](GameObject& root) { CollectWithTag(root, tag, &out, nullptr); });
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  return Prefabs::Build(prefab, parent);
}

GameObject& Instantiate(const Prefab& prefab, Vector2 position, Transform* parent) {
  World::Get().BeginBuild();
  GameObject& go = Prefabs::Build(prefab, parent);
  // The position is set before EndBuild, so the object already stands in its place when the build
  // closes.
  go.transform.SetPosition(position);
  World::Get().EndBuild();
  return go;
}

void Destroy(GameObject& obj, float delay) {
  World::Get().RequestDestroy(obj, delay);
}
void Destroy(Component& c, float delay) {
  World::Get().RequestDestroy(c, delay);
}
void DestroyImmediate(GameObject& obj) {
  World::Get().DestroyNow(obj);
}
void DontDestroyOnLoad(GameObject& obj) {
  World::Get().MoveToDontDestroy(obj);
}

}  // namespace engine
