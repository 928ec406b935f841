// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// The runtime behind the object model: owns the scenes and their objects, calls the lifecycle of
// every component, and carries out deferred destruction. The application drives its phases in the
// order of one frame; tests may drive them directly.
class World {
 public:
  static World& Get();

  // Drops every object and scene, and starts again with one empty active scene.
  void Reset();

  Scene& activeScene() { return *_active; }
  Scene& dontDestroyScene() { return *_dontDestroy; }
  // Replaces the active scene by a new empty one (destroying its objects now) and returns it.
  Scene& ReplaceActiveScene(std::string name, int buildIndex);

  // Object construction. While a build is open, new components are not woken; closing the
  // outermost build wakes everything built in it, parents first.
  void BeginBuild();
  void EndBuild();
  bool building() const { return _buildDepth > 0; }

  // Frame phases.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDelayedDestroys();  // the Destroy(obj, delay) whose time has come
  void FlushDestroyed();      // end of frame

  // Every live component, in creation order; components that `fn` makes are not visited.
  template <class F>
  void ForEachComponent(F&& fn) {
    using Fn = std::remove_reference_t<F>;
    VisitComponents([](void* f, Component& c) { (*static_cast<Fn*>(f))(c); }, &fn);
  }
  // Every live root object of the active scene and then of the kept scene. `fn` may create or
  // destroy objects: the roots are visited as they stood at the call. Allocates nothing once warm.
  template <class F>
  void ForEachRoot(F&& fn) {
    using Fn = std::remove_reference_t<F>;
    VisitRoots([](void* f, GameObject& g) { (*static_cast<Fn*>(f))(g); }, &fn);
  }
  size_t componentCount() const { return _components.size(); }

  // Used by GameObject / Transform / Component.
  GameObject& NewObject(std::string name, Transform* parent);
  // `hooks`: the frame hooks the component's kind overrides (GameObject::HooksOf).
  void Attach(GameObject& go, std::unique_ptr<Component> c, uint8_t hooks);
  void Reparent(GameObject& go, Transform* parent);
  std::vector<Transform*>& RootsOf(GameObject& go);
  void SetActive(GameObject& go, bool active);
  void SetEnabled(Component& c, bool enabled);
  void RequestDestroy(GameObject& go, float delay);
  void RequestDestroy(Component& c, float delay);
  void DestroyNow(GameObject& go);
  void MoveToDontDestroy(GameObject& go);
  // Calls a component's hook, logging (not propagating) what it throws, as the engine must go on.
  static void Guard(Component& c, const char* what, void (Component::*hook)());

 private:
  World();
  void Wake(GameObject& go);
  void Sleep(GameObject& go);
  void MoveSubtree(GameObject& go, Scene& to);
  std::unique_ptr<GameObject> TakeFromScene(GameObject& g);
  void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
  void DestroyComponentNow(Component& c);
  void DestroyScene(Scene& s);
  void Compact();
  void VisitRoots(void (*visit)(void*, GameObject&), void* fn);
  void VisitComponents(void (*visit)(void*, Component&), void* fn);

  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _dontDestroy;
  std::vector<Component*> _components;  // every live component, in creation order
  std::vector<uint8_t> _hooks;          // beside each: the frame hooks its kind overrides
  bool _needsCompact = false;
  std::vector<Ref<Component>> _pendingStart;
  std::vector<Ref<Component>> _startBatch;  // the batch RunStarts is running; kept for its capacity
  // Copies of the root lists, one per nesting level of ForEachRoot (a deque keeps them in place).
  std::deque<std::vector<Transform*>> _rootCopies;
  size_t _rootDepth = 0;
  std::vector<Ref<GameObject>> _destroyQueue;
  std::vector<Ref<Component>> _componentDestroyQueue;
  struct Delayed {
    double due;
    Ref<GameObject> go;
    Ref<Component> comp;
  };
  std::vector<Delayed> _delayed;
  int _buildDepth = 0;
  std::vector<Ref<GameObject>> _built;
};

}  // namespace engine
