// SPDX-License-Identifier: MIT
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

// Registers colliders with the physics internals while enabled and turns a circle's or box's
// transform into a ColliderShape. ShapeIn expresses the shape relative to a body's position and
// angle; bounds and OverlapPoint pass a zero pose, so they work in world space from the current
// transform.
Collider2D::~Collider2D() {
  PhysicsInternals::RemoveCollider(*this);
}

void Collider2D::OnEnable() {
  PhysicsInternals::AddCollider(*this);
}

void Collider2D::OnDisable() {
  PhysicsInternals::RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The cached body counts only while registered with a fixture; otherwise it is looked up.
  if (_registered && _fixture) return _rb;
  return PhysicsInternals::FindBodyFor(*this, false);
}

Bounds Collider2D::bounds() const {
  ColliderShape s = ShapeIn({0, 0}, 0);
  if (s.kind == ColliderShape::Circle) return {s.center, Vector2{s.radius, s.radius} * 2};
  // Projects the turned box onto the axes: half extents (2,1) at 90 degrees become (1,2).
  float c = std::fabs(std::cos(s.angle)), n = std::fabs(std::sin(s.angle));
  Vector2 he{c * s.halfExtents.x + n * s.halfExtents.y, n * s.halfExtents.x + c * s.halfExtents.y};
  return {s.center, he * 2};
}

bool Collider2D::OverlapPoint(Vector2 p) const {
  ColliderShape s = ShapeIn({0, 0}, 0);
  Vector2 d = p - s.center;
  if (s.kind == ColliderShape::Circle) return d.SqrMagnitude() <= s.radius * s.radius;
  // Undoing the box's turn allows a plain half-extent test, edges included.
  Vector2 local = Rotate(d, -s.angle);
  return std::fabs(local.x) <= s.halfExtents.x && std::fabs(local.y) <= s.halfExtents.y;
}

float CircleCollider2D::worldRadius() const {
  Vector2 sc = transform().lossyScale();
  // Mirrored scales still give a positive radius: 0.5 under (-3,2) is 1.5.
  return radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
}

ColliderShape CircleCollider2D::ShapeIn(Vector2 bodyPos, float bodyRadians) const {
  ColliderShape s;
  s.kind = ColliderShape::Circle;
  s.center = Rotate(transform().TransformPoint(offset) - bodyPos, -bodyRadians);
  s.radius = worldRadius();
  return s;
}

ColliderShape BoxCollider2D::ShapeIn(Vector2 bodyPos, float bodyRadians) const {
  const Transform& t = transform();
  Vector2 sc = t.lossyScale();
  ColliderShape s;
  s.kind = ColliderShape::Box;
  s.center = Rotate(t.TransformPoint(offset) - bodyPos, -bodyRadians);
  s.halfExtents = {std::fabs(size.x * sc.x) * 0.5f, std::fabs(size.y * sc.y) * 0.5f};
  // Degrees become radians before subtracting; a box turned exactly like its body gets 0.
  s.angle = t.rotation() * Mathf::Deg2Rad - bodyRadians;
  return s;
}

}  // namespace engine
