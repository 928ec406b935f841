#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The live instances of a kind that the engine looks up every frame (cameras, renderers,
// canvases). Each instance joins in its constructor and leaves in its destructor, so finding
// them walks this short list instead of casting every component of the world. The list is in
// no particular order and holds inactive and disabled instances too: callers filter.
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

}  // namespace engine
