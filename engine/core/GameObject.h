// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FastCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider2D;
class Component;
class Scene;

class GameObject : public Object {
 public:
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{*this};

  // A new empty object in the active scene (or under `parent`, in the parent's scene).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

  void SetActive(bool active);
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  // Destroyed at the end of this frame, itself or with a parent: a window on its way out.
  bool leaving() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (t->gameObject()._destroyRequested) return true;
    return false;
  }
  bool CompareTag(std::string_view t) const { return tag == t; }
  Scene* scene() const { return _scene; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), HooksOf<T>());
    return ref;
  }

  // The hooks a kind of component overrides (bits of kUpdateHook, ...): the world's frame phases
  // and the trigger enters call only those, since the others do nothing.
  static constexpr uint8_t kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4, kTriggerEnterHook = 8;
  template <class T>
  static constexpr uint8_t HooksOf() {
    using Plain = void (Component::*)();
    using Trigger = void (Component::*)(Collider2D&);
    return uint8_t((std::is_same_v<decltype(&T::Update), Plain> ? 0 : kUpdateHook) |
                   (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : kFixedUpdateHook) |
                   (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : kLateUpdateHook) |
                   (std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> ? 0 : kTriggerEnterHook));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = FastCast<T>(c.get()); t && !IsDropped(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // GetComponents without the list: `fn(T&)` for each, in order. Components that `fn` adds are
  // not visited.
  template <class T, class F>
  void ForEachComponent(F&& fn) const {
    const size_t n = _components.size();
    for (size_t i = 0; i < n && i < _components.size(); ++i)
      if (auto* t = FastCast<T>(_components[i].get()); t && !IsDropped(*_components[i])) fn(*t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return FirstInSubtree<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into `out` (cleared first), which keeps its capacity for the next call.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Calls the named method on every component of this object that registered it.
  void SendMessage(std::string_view method);

  // Name path in the loaded scenes ("Canvas/Pop"); only active objects are found.
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The same into `out` (cleared first), which keeps its capacity for the next call.
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c, uint8_t hooks);
  static bool IsDropped(const Component& c);
  static void CollectWithTag(GameObject& g, std::string_view tag, std::vector<GameObject*>* out,
                             GameObject** first);
  // Depth first from this object, which the caller found active in the hierarchy (or does not
  // ask): a child is then active in the hierarchy exactly when it is active itself.
  template <class T>
  T* FirstInSubtree(bool includeInactive) const {
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform.children()) {
      const GameObject& g = ch->gameObject();
      if (!includeInactive && !g._activeSelf) continue;
      if (T* t = g.FirstInSubtree<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    CollectInSubtree<T>(out, includeInactive);
  }
  template <class T>
  void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const {
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    for (Transform* ch : transform.children()) {
      const GameObject& g = ch->gameObject();
      if (includeInactive || g._activeSelf) g.CollectInSubtree<T>(out, includeInactive);
    }
  }
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene = nullptr;
  size_t _sceneIndex = 0;  // slot in the scene's object list
  bool _activeSelf = true;
  bool _destroyRequested = false;
};

// A registered template; Instantiate builds a fresh copy of it.
struct Prefab {
  std::string path;
  const void* builder = nullptr;  // the registry's entry, opaque here
  explicit operator bool() const { return builder != nullptr; }
  bool operator==(const Prefab& o) const { return builder == o.builder; }
};

GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Vector2 position, Transform* parent = nullptr);
// Deferred: the object (and its children) or component goes at the end of the frame, or after
// `delay` seconds of game time.
void Destroy(GameObject& obj, float delay = 0);
void Destroy(Component& c, float delay = 0);
void DestroyImmediate(GameObject& obj);
void DontDestroyOnLoad(GameObject& obj);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The same into `out` (cleared first), which keeps its capacity for the next call.
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  World::Get().ForEachComponent([&](Component& c) {
    if (found) return;
    if (!includeInactive && !c.gameObject().activeInHierarchy()) return;
    if (auto* t = FastCast<T>(&c)) found = t;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  FindObjectsOfType<T>(out, includeInactive);
  return out;
}
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  World::Get().ForEachComponent([&](Component& c) {
    if (!includeInactive && !c.gameObject().activeInHierarchy()) return;
    if (auto* t = FastCast<T>(&c)) out.push_back(t);
  });
}
}  // namespace engine
