// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonResets.h"

namespace game {

// Base of the component singletons (save managers, UIManager, ToastManager, StringFun, ...). Every
// one of them lives on the shared object "SingletonMono", which survives scene loads; a component of
// type T placed in a scene by hand is never what Instance() returns.
//   class UIManager : public MonoSingleton<UIManager> { ... };
//   UIManager::Instance().Init();
// Main thread only.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* t = _instance.get()) return *t;
    engine::GameObject* go = _go.get();
    if (!go) go = engine::GameObject::Find("SingletonMono");
    if (!go) go = &engine::GameObject::Create("SingletonMono");
    // Marked again when found: an object of that name is only useful if it outlives the scene.
    if (!go->transform.parent()) engine::DontDestroyOnLoad(*go);
    _go = go;
    T& t = go->template AddComponent<T>();
    _instance = &t;
    if (!_resetAdded) {
      _resetAdded = true;
      SingletonResets::Add(&ResetInstance);
    }
    return t;
  }

  // Whether the instance exists now (without creating it).
  static bool HasInstance() { return _instance.get() != nullptr; }

  // Destroys the component (at the end of the frame) and forgets it; the next Instance() adds a
  // fresh one.
  static void ResetInstance() {
    if (T* t = _instance.get()) engine::Destroy(*t);
    _instance.reset();
    _go.reset();
  }

 private:
  static inline engine::Ref<T> _instance;
  static inline engine::Ref<engine::GameObject> _go;
  static inline bool _resetAdded = false;
};

}  // namespace game
