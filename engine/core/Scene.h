// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene owns its objects; `roots` keeps the top-level objects in sibling order.
class Scene {
 public:
  std::string name;
  int buildIndex = -1;

  const std::vector<Transform*>& roots() const { return _roots; }
  size_t objectCount() const { return _objects.size(); }

 private:
  friend class World;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Transform*> _roots;
};

}  // namespace engine
