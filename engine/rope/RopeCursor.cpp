// SPDX-License-Identifier: MIT
#include "engine/rope/RopeCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/rope/Rope.h"

namespace engine {

// Adjusts a rope by writing its restLength directly; the rope is looked up on every call, so a
// changed reference counts at once.
Rope* RopeCursor::targetRope() const {
  return rope ? rope.get() : gameObject().GetComponent<Rope>();
}

void RopeCursor::ChangeLength(float newLength) {
  Rope* r = targetRope();
  if (!r) {
    Debug::LogError("RopeCursor on " + gameObject().name + " has no rope");
    return;
  }
  // A NaN would get past the clamp below, since std::max returns its first argument when the
  // comparison is false.
  if (!std::isfinite(newLength)) return;
  r->restLength = std::max(newLength, minLength);
}

float RopeCursor::currentLength() const {
  Rope* r = targetRope();
  return r ? r->restLength : 0.f;
}

}  // namespace engine
