// SPDX-License-Identifier: MIT
#include "engine/rope/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/RopeAttachment.h"

namespace engine {

namespace {

// Simulates ropes as chains of particles and lets a rope pull the body at its far end. Enabled
// ropes sit in this registry, which StepAll walks. Each Step finds the bound ends, moves the
// particles, pins the end ones to their targets, reels in a far body, then corrects segment
// lengths and derives velocities from the distance moved. A particle of weight 0 in _w is pinned,
// one of weight 1 is free. LayOut sizes the particle arrays together, so they share one index.
std::vector<Rope*>& Registry() {
  static auto* ropes = new std::vector<Rope*>;  // outlives every component at exit
  return *ropes;
}

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The bindings as found for one step. A position means something only when its attachment is not
// null.
struct Rope::Ends {
  RopeAttachment* nearA = nullptr;
  RopeAttachment* farA = nullptr;
  Rigidbody2D* body = nullptr;  // the far end pulls this body
  Vector2 nearPos, farPos;
};

Rope::~Rope() {
  if (_registered) OnDisable();
}

void Rope::OnEnable() {
  if (_registered) return;
  _registered = true;
  _index = Registry().size();
  Registry().push_back(this);
  // Particles survive a disable, so a rope enabled again carries on from its old shape.
  if (_pos.empty()) LayOut(FindEnds());
}

void Rope::OnDisable() {
  if (!_registered) return;
  auto& r = Registry();
  // The last rope fills the gap, so removal takes constant time but changes the order. The moved
  // rope must learn its new index, or its own removal would take out another.
  r[_index] = r.back();
  r[_index]->_index = _index;
  r.pop_back();
  _registered = false;
}

void Rope::StepAll(float dt) {
  // Ropes call no game code while stepping, so the registry cannot change under the loop.
  for (Rope* r : Registry()) r->Step(dt);
}

int Rope::activeCount() {
  return int(Registry().size());
}

float Rope::segmentLength() const {
  // Four particles make three segments, so a restLength of 6 gives 2. At least two particles are
  // assumed, which avoids dividing by zero.
  return restLength / float(std::max(particleCount, 2) - 1);
}

float Rope::currentLength() const {
  float len = 0;
  for (size_t i = 1; i < _pos.size(); ++i) len += Vector2::Distance(_pos[i - 1], _pos[i]);
  return len;
}

std::vector<RopeAttachment*> Rope::attachments() const {
  return gameObject().GetComponents<RopeAttachment>();
}

Rope::Ends Rope::FindEnds() const {
  Ends e;
  // The first usable attachment for each end wins; later ones for the same end are ignored.
  gameObject().ForEachComponent<RopeAttachment>([&](RopeAttachment& a) {
    if (!a.isActiveAndEnabled() || !a.target()) return;
    if (a.end == RopeAttachment::End::Near && !e.nearA) {
      e.nearA = &a;
      e.nearPos = a.target()->position();
    } else if (a.end == RopeAttachment::End::Far && !e.farA) {
      e.farA = &a;
      e.farPos = a.target()->position();
      if (a.type == RopeAttachment::Type::Dynamic) e.body = a.targetBody();
    }
  });
  return e;
}

void Rope::ResetParticles() {
  LayOut(FindEnds());
}

void Rope::LayOut(const Ends& e) {
  int n = std::max(particleCount, 2);
  // With only a far end bound, the rope starts restLength above it and hangs down to it; with
  // neither, it hangs from the object's own position.
  Vector2 a = e.nearA ? e.nearPos : e.farA ? e.farPos + Vector2{0, restLength} : transform().position();
  Vector2 b = e.farA ? e.farPos : a + Vector2{0, -restLength};
  _pos.assign(n, {});
  for (int i = 0; i < n; ++i) _pos[i] = Vector2::Lerp(a, b, float(i) / float(n - 1));
  _vel.assign(n, {});
  _start.assign(n, {});
  _w.assign(n, 1.f);
  _laidOutWithEnds = e.nearA && e.farA;
}

void Rope::Step(float dt) {
  // Written so that NaN fails too; dt is a divisor further down.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Ends e = FindEnds();
  int n = std::max(particleCount, 2);
  // A rope laid out before both ends were bound is laid out once more when they are, so it starts
  // as a straight line between them.
  if (int(_pos.size()) != n || (!_laidOutWithEnds && e.nearA && e.farA)) LayOut(e);
  const float seg = segmentLength();

  // Integrate the free particles.
  const Vector2 g = Physics2D::gravity * gravityScale;
  // This form stays between 0 and 1 however large the damping: damping 2 with dt 0.5 halves the
  // speed.
  const float decay = 1.f / (1.f + std::max(damping, 0.f) * dt);
  for (int i = 0; i < n; ++i) {
    _start[i] = _pos[i];
    _vel[i] = Vector2::ClampMagnitude((_vel[i] + g * dt) * decay, maxParticleSpeed);
    _pos[i] += _vel[i] * dt;
    _w[i] = 1;
  }
  if (e.nearA) {
    _pos[0] = e.nearPos;
    _w[0] = 0;
  }

  // A newly bound or re-targeted end takes up its slack gradually.
  bool farFresh = e.farA != _farSeen || (e.farA && e.farA->targetVersion() != _farVersion);
  bool nearFresh = e.nearA != _nearSeen || (e.nearA && e.nearA->targetVersion() != _nearVersion);
  _farSeen = e.farA;
  _farVersion = e.farA ? e.farA->targetVersion() : 0;
  _nearSeen = e.nearA;
  _nearVersion = e.nearA ? e.nearA->targetVersion() : 0;
  if (farFresh || nearFresh) _limit = _lastDistance = std::numeric_limits<float>::infinity();

  if (e.farA) {
    Vector2 farPos = e.farPos;
    if (e.body && e.nearA) {
      Vector2 pb = e.body->position();
      Vector2 d = pb - e.nearPos;
      float dist = d.Magnitude();
      // The allowed distance starts at the present one and only shrinks, down to restLength. With
      // restLength 4, distance 6, reelSpeed 1 and dt 0.5 it goes 6, 5.5, 5 and so on; a body that
      // comes closer by itself pulls the limit in with it.
      if (!std::isfinite(_limit))
        _limit = std::max(restLength, dist);
      else
        _limit = std::max(restLength, std::min(_limit, _lastDistance) - reelSpeed * dt);
      if (slackGrip > 0 && _haveLastNear && dist < restLength * slackFrom) {
        Vector2 v = e.body->velocity();
        if (v.Magnitude() < slackGripSpeed) {
          Vector2 nearVel = (e.nearPos - _lastNear) / dt;
          // Closes part of the gap to the near end's velocity: slackGrip 5 with dt 0.02 takes a
          // tenth of it. The cap at 1 prevents overshooting.
          e.body->SetVelocity(v + (nearVel - v) * std::min(1.f, slackGrip * dt));
        }
      }
      if (dist > _limit && dist > 1e-6f) {
        Vector2 onRope = e.nearPos + d * (_limit / dist);
        // The speed that would cover the correction in one step: 0.1 too far with dt 0.02 gives 5
        // inwards, if maxPullSpeed allows it. Added to the velocity, it counters the outward
        // motion that overran the limit.
        Vector2 pull = Vector2::ClampMagnitude((onRope - pb) / dt, maxPullSpeed);
        e.body->SetPosition(onRope);
        e.body->SetVelocity(e.body->velocity() + pull);
        farPos = onRope;
        dist = _limit;
      }
      _lastDistance = dist;
    } else if (e.body) {
      farPos = e.body->position();
    }
    _pos[n - 1] = farPos;
    if (e.nearA) {
      _lastNear = e.nearPos;
      _haveLastNear = !nearFresh;
    }
    _w[n - 1] = 0;
  }

  // Segment constraints, sweeping both ways so neither end is favoured.
  for (int it = 0; it < std::max(iterations, 1); ++it) {
    bool forward = (it & 1) == 0;
    for (int k = 0; k < n - 1; ++k) {
      int i = forward ? k : n - 2 - k;
      float wsum = _w[i] + _w[i + 1];
      if (wsum <= 0) continue;
      Vector2 d = _pos[i + 1] - _pos[i];
      float len = d.Magnitude();
      if (len < 1e-7f) continue;
      // The error is shared by weight. With seg 1 and length 1.4, two free particles move 0.2
      // each, while a free one beside a pinned one moves the whole 0.4.
      Vector2 corr = d * ((len - seg) / (len * wsum));
      _pos[i] += corr * _w[i];
      _pos[i + 1] -= corr * _w[i + 1];
    }
  }
  // Tethers: no particle farther from a bound end than the chain between them, so the rope never
  // stretches, however few iterations ran.
  if (e.nearA)
    for (int i = 1; i < n; ++i) {
      if (_w[i] == 0) continue;
      Vector2 d = _pos[i] - _pos[0];
      // With seg 0.5, particle 3 may be at most 1.5 from particle 0.
      float m = d.Magnitude(), maxd = seg * float(i);
      if (m > maxd) _pos[i] = _pos[0] + d * (maxd / m);
    }
  if (e.farA)
    for (int i = n - 2; i >= 0; --i) {
      if (_w[i] == 0) continue;
      Vector2 d = _pos[i] - _pos[n - 1];
      float m = d.Magnitude(), maxd = seg * float(n - 1 - i);
      if (m > maxd) _pos[i] = _pos[n - 1] + d * (maxd / m);
    }

  bool ok = true;
  for (int i = 0; i < n; ++i) {
    // Taken from the whole move, so the corrections above carry into the next step. A pinned
    // particle gets its target's speed this way and keeps moving if it is let go.
    _vel[i] = (_pos[i] - _start[i]) / dt;
    ok = ok && Finite(_pos[i]) && Finite(_vel[i]);
  }
  if (!ok) LayOut(e);  // a target at a non-finite place: start over rather than spread NaN
}

}  // namespace engine
