// SPDX-License-Identifier: MIT
#include "engine/rope/RopeAttachment.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Holds the bound object through a Ref and looks up its transform or body afresh on each call, so
// a body disabled or switched away from Dynamic after binding is no longer returned.
void RopeAttachment::SetTarget(Transform* t) {
  _target = t ? &t->gameObject() : nullptr;
  ++_version;
}

Transform* RopeAttachment::target() const {
  GameObject* go = _target.get();
  return go ? &go->transform : nullptr;
}

Rigidbody2D* RopeAttachment::targetBody() const {
  GameObject* go = _target.get();
  if (!go) return nullptr;
  Rigidbody2D* rb = go->GetComponent<Rigidbody2D>();
  return rb && rb->isActiveAndEnabled() && rb->bodyType == RigidbodyType2D::Dynamic ? rb : nullptr;
}

}  // namespace engine
