// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Geometry of one collider in the frame of the body it sits on.
struct ColliderShape {
  enum Kind { Circle, Box } kind = Circle;
  Vector2 center;
  float radius = 0;     // circle
  Vector2 halfExtents;  // box
  float angle = 0;      // box, radians relative to the body
  bool operator==(const ColliderShape&) const = default;
};

// Base of the 2D colliders. The collider belongs to the nearest enabled Rigidbody2D on its object
// or its parents, or else to a static body of its own (looked up again when a body comes or goes
// or when the collider's object gets a new parent). Its shape follows its object's transform
// (position, rotation, lossy scale), also when that object is a child of the body's object. The
// object's `layer` decides what it meets. Disabling the component (or deactivating the object)
// takes its fixture out of the world; enabling it again starts its trigger contacts afresh.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  ~Collider2D() override;
  void OnEnable() override;
  void OnDisable() override;

  // The body this collider moves with, or null when it is static on its own.
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the collider as its transform stands now.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // Shape in the frame of a body at (`bodyPos`, `bodyRadians`), from the current transform.
  virtual ColliderShape ShapeIn(Vector2 bodyPos, float bodyRadians) const = 0;

 private:
  friend struct PhysicsInternals;
  friend class Physics2D;
  b2Fixture* _fixture = nullptr;
  b2Body* _ownBody = nullptr;              // the implicit static body when there is no Rigidbody2D
                                           // (kept disabled, out of the broad phase, for a trigger)
  Rigidbody2D* _rb = nullptr;              // the body the fixture is on
  uint64_t _rbEpoch = ~0ull;               // body topology the attachment was resolved for
  const Transform* _parentSeen = nullptr;  // a new parent may bring a new body
  uint32_t _serial = 0;  // renewed at every enable, so a re-enabled trigger starts new pairs
  size_t _index = 0;
  bool _registered = false;
  ColliderShape _builtShape;
  bool _builtTrigger = false;
  float _builtFriction = 0, _builtBounce = 0;
  int _builtLayer = 0;
  Vector2 _ownSyncedPos;
  float _ownSyncedRot = 0;
};

}  // namespace engine
