// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body in the physics world. Its colliders are the enabled Collider2D components on its object
// and on children that have no Rigidbody2D of their own. The settings below are public fields, as a
// template sets them; a change reaches the world at the next step or query. Velocity, position and
// forces act on the world at once.
//
// Choices: `mass` is the body's mass whatever its colliders' areas (the colliders only place the
// centre of mass and shape the inertia); a body whose component is disabled or whose object is
// inactive leaves the world, keeping its velocity for when it comes back.
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool simulated = true;  // false: in no contact, query or trigger, and not moved
  bool isBullet = false;  // continuous collision against other moving bodies as well

  ~Rigidbody2D() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degPerSecond);

  // The body's pose; setting it teleports the body and its transform.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;  // degrees
  void SetRotation(float degrees);

  // Moves the body to `p` during the next step with the velocity that takes it there, so it
  // meets what lies on its way; a kinematic body arrives exactly. Its own velocity is kept.
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Mass the world uses right now (0 for non-dynamic bodies).
  float effectiveMass() const;

 private:
  friend struct PhysicsInternals;
  friend class Physics2D;
  b2Body* _body = nullptr;
  size_t _index = 0;
  bool _registered = false;
  bool _massDirty = true;
  // What the world was last told, to notice changes to the public fields and to the transform.
  RigidbodyType2D _appliedType = RigidbodyType2D::Dynamic;
  float _appliedGravity = 1, _appliedMass = 1, _appliedLinear = 0, _appliedAngular = 0.05f;
  bool _appliedFreeze = false, _appliedSimulated = true, _appliedBullet = false;
  Vector2 _syncedPos;
  float _syncedRot = 0;
  Vector2 _velocity;  // kept while the body is out of the world
  float _angularVelocity = 0;
  // Kinematic or static with only trigger colliders: out of Box2D's broad phase and island solver (its body
  // kept disabled there, holding the pose and velocities), moved by the engine's own step.
  bool _light = false;
  int _solids = 0;  // solid colliders attached at the last sync
  bool _hasMove = false, _hasMoveRot = false;
  Vector2 _moveTarget;
  float _moveRotTarget = 0;
};

}  // namespace engine
