// SPDX-License-Identifier: MIT
#pragma once
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RopeAttachment;
class Rigidbody2D;

// A chain of particles (position-based dynamics: integrate, then `iterations` passes over the
// segment constraints) stepped once per fixed step by StepAll, after Physics2D::Step. Its ends are
// bound by the RopeAttachment components on the same object (the first enabled Near one and the
// first enabled Far one count).
//
// A Dynamic Far attachment makes the chain pull a body: the body moves freely in the physics world
// and, whenever it is farther from the near end than the rope allows, it is put back on that
// circle and the correction becomes velocity. The body is never pushed, so it trails and swings with
// its own inertia. A body that comes on the rope farther than its length is reeled in at
// `reelSpeed` rather than snapped. Without a near end the chain only follows the body.
class Rope : public Component {
 public:
  int particleCount = 16;   // both ends included, at least 2
  float restLength = 2.5f;  // total length
  int iterations = 12;
  float damping = 2.f;        // per second, on the free particles
  float gravityScale = 1;     // times Physics2D::gravity, for the free particles
  float reelSpeed = 4.f;      // units per second
  float maxPullSpeed = 40.f;  // the most speed one step's pull adds to the body
  float maxParticleSpeed = 80.f;
  // The grip of a slack chain on a body lying still: a pulled body nearer the near end than
  // `slackFrom` of the rope's length and slower than `slackGripSpeed` takes on the near end's own
  // velocity at `slackGrip` per second (0: off), as the links of a real chain drag a resting ball
  // after the hand. A taut rope, or a body already flying, is untouched, so a swing or a whip keeps
  // its speed.
  float slackGrip = 0;
  float slackFrom = 0.8f;
  float slackGripSpeed = 3.f;

  ~Rope() override;
  void OnEnable() override;
  void OnDisable() override;

  // World positions, near end first; what the game draws links along.
  const std::vector<Vector2>& particles() const { return _pos; }
  float segmentLength() const;
  float currentLength() const;  // along the particles
  std::vector<RopeAttachment*> attachments() const;
  // Lays the particles on a straight line between the ends as they stand now.
  void ResetParticles();

  void Step(float dt);
  static void StepAll(float dt);
  static int activeCount();

 private:
  struct Ends;
  Ends FindEnds() const;
  void LayOut(const Ends& e);
  size_t _index = 0;
  bool _registered = false;
  bool _laidOutWithEnds = false;
  std::vector<Vector2> _pos, _vel, _start;
  std::vector<float> _w;
  float _limit = std::numeric_limits<float>::infinity();
  float _lastDistance = std::numeric_limits<float>::infinity();
  Vector2 _lastNear;
  bool _haveLastNear = false;
  const RopeAttachment* _farSeen = nullptr;
  unsigned _farVersion = 0, _nearVersion = 0;
  const RopeAttachment* _nearSeen = nullptr;
};

}  // namespace engine
