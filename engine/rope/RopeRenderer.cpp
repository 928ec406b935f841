// SPDX-License-Identifier: MIT
#include "engine/rope/RopeRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/rope/Rope.h"

namespace engine {

// Turns a rope's particles into evenly spaced link poses by walking the polyline and carrying the
// distance covered from one segment to the next.
Rope* RopeRenderer::targetRope() const {
  return rope ? rope.get() : gameObject().GetComponent<Rope>();
}

std::vector<Vector2> RopeRenderer::points() const {
  Rope* r = targetRope();
  return r ? r->particles() : std::vector<Vector2>{};
}

std::vector<RopeLink> RopeRenderer::Links() const {
  std::vector<RopeLink> out;
  Links(out);
  return out;
}

void RopeRenderer::Links(std::vector<RopeLink>& out) const {
  out.clear();
  Rope* r = targetRope();
  // A spacing of zero would never advance `next` and the inner loop would not end; the negated
  // test also rejects NaN.
  if (!r || r->particles().size() < 2 || !(linkSpacing > 0)) return;
  const auto& p = r->particles();
  float next = linkSpacing * 0.5f;  // arc length of the next link centre
  float walked = 0;
  float lastAngle = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    Vector2 d = p[i] - p[i - 1];
    float len = d.Magnitude();
    if (len > 1e-6f) lastAngle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // With spacing 0.15 and segments of 0.1, the first link falls at 0.075 in segment one, segment
    // two gets none, and the next sits at 0.225, a quarter into segment three.
    while (len > 1e-6f && next <= walked + len) {
      out.push_back({p[i - 1] + d * ((next - walked) / len), lastAngle});
      next += linkSpacing;
    }
    walked += len;
  }
}

}  // namespace engine
