// SPDX-License-Identifier: MIT
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Computes world values by walking parent links and edits the order of siblings. A point goes to
// world space by scale, rotation, then translation at each level up to the root;
// InverseTransformPoint undoes these steps from the root down. Setters convert a world value into
// the parent's frame and store only local fields, while a change of parent goes through
// World::Reparent, which also handles scenes and waking.
Vector2 RotateDeg(Vector2 v, float deg) {
  return Rotate(v, deg * Mathf::Deg2Rad);
}
}  // namespace

Transform* Transform::GetChild(int i) const {
  return (i >= 0 && i < childCount()) ? _children[static_cast<size_t>(i)] : nullptr;
}

// Follows the first living child that matches each segment and does not back up: with two children
// named "a", the path "a/b" searches only the first. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->_children)
      if (c->_go->name == seg && c->_go->IsAlive()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  const auto& list = _parent ? _parent->_children : World::Get().RootsOf(*_go);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : World::Get().RootsOf(*_go);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, when the list is one shorter: moving A to 2 in [A, B, C] gives [B, C,
  // A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == _parent) return;
  if (p && p->IsChildOf(*this)) return;  // would make a cycle
  // World values are read before Reparent changes the links they are computed from.
  Vector2 wp = position();
  float wr = rotation();
  Vector2 ws = lossyScale();
  World::Get().Reparent(*_go, p);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector2 ps = _parent ? _parent->lossyScale() : Vector2{1, 1};
    // World scale 2 under a parent of scale 4 gives local 0.5; where the parent's scale is zero,
    // the world value is stored undivided.
    localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
  }
}

float Transform::rotation() const {
  float r = localRotation;
  for (Transform* t = _parent; t; t = t->_parent) r += t->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (_parent ? _parent->rotation() : 0.f);
}

Vector2 Transform::lossyScale() const {
  Vector2 s = localScale;
  for (Transform* t = _parent; t; t = t->_parent) s = {s.x * t->localScale.x, s.y * t->localScale.y};
  return s;
}

Vector2 Transform::TransformPoint(Vector2 p) const {
  // Local (1, 0) with scale 2, rotation 90 and position (3, 0) becomes (2, 0), (0, 2), then (3,
  // 2).
  for (const Transform* t = this; t; t = t->_parent)
    p = RotateDeg({p.x * t->localScale.x, p.y * t->localScale.y}, t->localRotation) + t->localPosition;
  return p;
}

Vector2 Transform::TransformDirection(Vector2 d) const {
  return RotateDeg(d, rotation());
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  Vector2 p = _parent ? _parent->InverseTransformPoint(world) : world;
  // With position (3, 0), rotation 90 and scale 2, the point (3, 2) goes back through (0, 2) and
  // (2, 0) to (1, 0). An axis with zero scale skips the division.
  p = RotateDeg(p - localPosition, -localRotation);
  return {localScale.x != 0 ? p.x / localScale.x : p.x, localScale.y != 0 ? p.y / localScale.y : p.y};
}

void Transform::SetPosition(Vector2 world) {
  localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

}  // namespace engine
