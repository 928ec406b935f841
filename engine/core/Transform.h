// SPDX-License-Identifier: MIT
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// 2D transform: position, z rotation in degrees and scale, relative to the parent. World values are
// computed on demand (hierarchies here are shallow), so there is no cache to invalidate.
class Transform {
 public:
  Vector2 localPosition;
  float localRotation = 0;  // degrees, counter-clockwise
  Vector2 localScale{1, 1};

  explicit Transform(GameObject& owner) : _go(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_go; }
  Transform* parent() const { return _parent; }
  // Moves this object (and its subtree) under `p` (null: to the root of p's... own scene).
  void SetParent(Transform* p, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return _children; }
  // Child by name path ("a/b"), inactive children included.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform& root();
  bool IsChildOf(const Transform& other) const;

  Vector2 position() const { return TransformPoint({}); }
  void SetPosition(Vector2 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 lossyScale() const;
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  Vector2 TransformDirection(Vector2 local) const;
  Vector2 right() const { return TransformDirection({1, 0}); }
  Vector2 up() const { return TransformDirection({0, 1}); }
  void Translate(Vector2 worldDelta) { SetPosition(position() + worldDelta); }

 private:
  friend class World;
  friend class GameObject;
  GameObject* _go;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

}  // namespace engine
