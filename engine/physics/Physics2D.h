// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics of the running game: one Box2D world, created when the first body or collider
// appears and dropped again when the last one is gone (so each battle starts on a fresh world).
//
// The application calls, in every fixed step after FixedUpdate: Step(dt), Rope::StepAll(dt), then
// DispatchTriggers(). Step first pushes transforms that game code moved into the world, steps it
// and writes dynamic and kinematic bodies back to their transforms.
//
// Trigger enter is tracked by the engine itself rather than by Box2D's contacts, because Box2D
// makes no contact between two non-dynamic bodies: after each step every enabled trigger fixture
// is tested against what the broad phase finds around it. A pair counts when at least one side is
// a trigger, at least one side sits on a non-static body, the two are on different bodies and the
// layer matrix lets their layers meet. Each new pair is buffered and DispatchTriggers sends
// OnTriggerEnter2D(other) to every enabled component of each collider's own object.
//
// Order of the enters: the new pairs of a step in the order of their colliders' serials (each
// collider takes the next serial when it is enabled): by the pair's earlier-enabled collider,
// then by the other one. Within a pair the collider whose box starts further left hears first
// (at equal left edges, the earlier-enabled one). So the order hangs on what was enabled when and
// where the bodies stand, never on how a tree or table happens to hold them.
//
// Light bodies: a kinematic or static body whose colliders are all triggers, and a trigger without a body,
// meet nothing in Box2D (triggers make no contacts there), so they stay out of its broad phase and
// its island solver. The engine moves a light body itself, exactly as Box2D would, and the trigger
// search above and the queries below find them from the engine's own lists.
class Physics2D {
 public:
  // Project settings: kept by Reset(), restored by ResetSettings().
  static inline Vector2 gravity{0, 0};
  static inline int velocityIterations = 8;
  static inline int positionIterations = 3;
  static inline bool queriesHitTriggers = true;

  // Drops the world, its bodies and any buffered trigger events; live components rebuild their
  // bodies at the next step. For tests and scene teardown.
  static void Reset();
  // Default layer names, a full collision matrix and zero gravity.
  static void ResetSettings();

  static void SetLayerName(int layer, std::string name);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static void Step(float dt);
  static void DispatchTriggers();
  // Brings the world up to date with the transforms and collider settings (Step and the queries
  // do this themselves).
  static void SyncTransforms();

  // Enabled colliders overlapping the circle, on layers in `layerMask`, nearest centre first (at
  // equal distances the earlier-enabled collider first), at most `maxResults` of them.
  static std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius,
                                                int layerMask = LayerMask::kEverything, int maxResults = 64);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   int layerMask = LayerMask::kEverything);
  // In the order the colliders were enabled.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kEverything);
  // Nearest hit along the ray within `distance` (at an equal distance the earlier-enabled
  // collider); a ray starting inside a collider does not hit it.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f,
                              int layerMask = LayerMask::kEverything);

  // Diagnostics for tests and benches.
  static int bodyCount();
  static int trackedTriggerPairs();
  static bool hasWorld();
};

}  // namespace engine
