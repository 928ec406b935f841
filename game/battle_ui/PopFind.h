#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// Pop-ups find their buttons by name anywhere below their root, so a template may nest them in
// panels and rows as its layout needs.
namespace PopFind {

inline engine::GameObject* Child(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.transform.children()) {
    if (t->gameObject().name == name) return &t->gameObject();
    if (engine::GameObject* deeper = Child(t->gameObject(), name)) return deeper;
  }
  return nullptr;
}

inline engine::Button* Button(engine::GameObject& root, std::string_view name) {
  engine::GameObject* go = Child(root, name);
  return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace PopFind

}  // namespace game
