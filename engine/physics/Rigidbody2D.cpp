// SPDX-License-Identifier: MIT
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

// Reads come from the Box2D body while one exists, and otherwise from the stored velocity or the
// transform. Setters write the stored value or the transform first and then the body if there is
// one, so a value set outside the world is not lost. MovePosition and MoveRotation only note a
// target for the step, while forces go straight to the body. Angles are degrees on this side and
// radians in Box2D.
Rigidbody2D::~Rigidbody2D() {
  PhysicsInternals::RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsInternals::AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  PhysicsInternals::RemoveBody(*this);
}

Vector2 Rigidbody2D::velocity() const {
  return _body ? FromB2(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  _velocity = v;
  if (_body) _body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
  _angularVelocity = degPerSecond;
  if (_body) _body->SetAngularVelocity(degPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  return _body ? FromB2(_body->GetPosition()) : transform().position();
}

void Rigidbody2D::SetPosition(Vector2 p) {
  Transform& t = transform();
  t.SetPosition(p);
  if (_body) {
    _body->SetTransform(ToB2(p), _body->GetAngle());
    // Read back from the transform, so the next sync sees no difference and does not take this
    // teleport for a move by game code.
    _syncedPos = t.position();
  }
}

float Rigidbody2D::rotation() const {
  return _body ? _body->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
  Transform& t = transform();
  t.SetRotation(degrees);
  if (_body) {
    _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
    _syncedRot = t.rotation();
  }
}

void Rigidbody2D::MovePosition(Vector2 p) {
  // A second call before the target is used replaces the first.
  _hasMove = true;
  _moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  _hasMoveRot = true;
  _moveRotTarget = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Without a dynamic body the force is dropped, not saved for later. The true passed below wakes
  // a sleeping body.
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force)
    _body->ApplyForceToCenter(ToB2(force), true);
  else
    _body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Force)
    _body->ApplyTorque(torque, true);
  else
    _body->ApplyAngularImpulse(torque, true);
}

float Rigidbody2D::effectiveMass() const {
  return _body ? _body->GetMass() : 0.f;
}

}  // namespace engine
