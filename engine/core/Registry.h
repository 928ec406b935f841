// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The live instances of a kind that the engine or the game looks up often (cameras, renderers,
// canvases, the battle's counters). Each instance joins in its constructor and leaves in its destructor, so
// finding them walks this short list instead of casting every component of the world. The list is in no
// particular order and holds inactive and disabled instances too: callers filter.
template <class T>
class Registry {
 public:
  static const std::vector<T*>& All() { return Items(); }
  static void Add(T* t) { Items().push_back(t); }
  static void Remove(T* t) {
    auto& v = Items();
    if (auto it = std::find(v.begin(), v.end(), t); it != v.end()) {
      *it = v.back();
      v.pop_back();
    }
  }

 private:
  // Never destroyed: components may still leave while statics are torn down at exit.
  static std::vector<T*>& Items() {
    static auto* v = new std::vector<T*>;
    return *v;
  }
};

// What FindObjectOfType<T>() finds, read from T's registry instead of casting every component of
// the world: of the instances that live, are not being destroyed and sit on an object active in
// the hierarchy, the one made first (the world keeps its components in the order they were made).
// For kinds that join Registry<T> and are looked up often.
template <class T>
T* FirstActive() {
  T* first = nullptr;
  for (T* t : Registry<T>::All())
    if (t->IsAlive() && !t->destroyRequested() && t->gameObject().activeInHierarchy() &&
        (!first || t->GetInstanceID() < first->GetInstanceID()))
      first = t;
  return first;
}

}  // namespace engine
