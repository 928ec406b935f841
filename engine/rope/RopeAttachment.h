// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;

// Binds one end of the Rope on the same object to a target. A Static attachment pins the end
// particle to the target's position; a Dynamic one couples it to the target's Rigidbody2D: the rope
// pulls the body (it never pushes) and the body drags the end. Disable the component to let that
// end go; enable it to bind it again. The order of the attachments on the object is their index.
class RopeAttachment : public Component {
 public:
  enum class End { Near, Far };  // Near: the first particle, Far: the last one
  enum class Type { Static, Dynamic };
  End end = End::Near;
  Type type = Type::Static;

  void SetTarget(Transform* t);
  void SetTarget(GameObject& go) { SetTarget(&go.transform); }
  Transform* target() const;
  // The body a Dynamic attachment pulls: the target's enabled, dynamic Rigidbody2D, if any.
  Rigidbody2D* targetBody() const;
  // Bumped at every SetTarget, so the rope can tell a re-targeted end from a steady one.
  unsigned targetVersion() const { return _version; }

 private:
  Ref<GameObject> _target;
  unsigned _version = 0;
};

}  // namespace engine
