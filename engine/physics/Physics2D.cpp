// SPDX-License-Identifier: MIT
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

namespace {

constexpr float kMinExtent = 1e-4f;

uint64_t PairKey(uint32_t a, uint32_t b) {
  // Ordering the serials gives a pair one key whichever way round it comes: (7, 3) and (3, 7) both
  // put 3 in the high half and 7 in the low half. Two different serials cannot both be 0, so the
  // key is nonzero, as PairSteps requires. Sorting by key also sorts by the lower serial first.
  if (a > b) std::swap(a, b);
  return (uint64_t(a) << 32) | b;
}

// Lets every layer meet every other and names the built-in layers. Raising matrixChanged makes the
// next Sync refilter fixtures that were built under the earlier matrix.
void DefaultSettings(PhysicsInternals::State& s) {
  for (auto& row : s.matrix) row = ~0u;
  for (auto& n : s.names) n.clear();
  s.names[0] = "Default";
  s.names[1] = "TransparentFX";
  s.names[2] = "Ignore Raycast";
  s.names[4] = "Water";
  s.names[5] = "UI";
  s.matrixChanged = true;
}

bool Live(const Ref<Collider2D>& c) {
  return c && c->isActiveAndEnabled();
}

// Sends OnTriggerEnter2D(other) to every enabled component of `self`'s object whose kind handles
// it. Handlers may add or destroy components and objects, so the list is copied and each entry
// re-checked.
void Deliver(Collider2D& self, Collider2D& other) {
  auto& targets = PhysicsInternals::S().receivers;
  targets.clear();
  for (auto& c : self.gameObject().components())
    if (c->hooks() & GameObject::kTriggerEnterHook) targets.emplace_back(c.get());
  for (size_t i = 0; i < targets.size(); ++i) {
    Ref<Component>& t = targets[i];
    if (!t || !t->isActiveAndEnabled()) continue;
    // A std::exception from one handler is logged here, so the remaining receivers still get their
    // call.
    try {
      t->OnTriggerEnter2D(other);
    } catch (const std::exception& e) {
      Debug::LogError("OnTriggerEnter2D of " + self.gameObject().name + " failed: " + e.what());
    }
  }
}

Vector2 FixtureCenter(const b2Fixture& f) {
  const b2Transform& xf = f.GetBody()->GetTransform();
  const b2Shape* sh = f.GetShape();
  if (sh->GetType() == b2Shape::e_circle)
    return FromB2(b2Mul(xf, static_cast<const b2CircleShape*>(sh)->m_p));
  return FromB2(b2Mul(xf, static_cast<const b2PolygonShape*>(sh)->m_centroid));
}

// The velocity whose one-step integration lands exactly on `to`, found next to (to - from) / h.
// Box2D moves a kinematic body by c += h * v in single precision; the product is kept in a
// volatile so that no fused multiply-add makes this computation round differently from that one.
float LandingVelocity(float from, float to, float h) {
  // Tries the plain quotient and then up to three neighbouring floats, one at a time, towards the
  // target. If none of them lands exactly, the quotient is returned and Step places the kinematic
  // body itself afterwards.
  float v0 = (to - from) / h, v = v0;
  for (int i = 0; i < 4; ++i) {
    volatile float step = h * v;
    float got = from + step;
    if (got == to) return v;
    v = std::nextafter(v, got < to ? INFINITY : -INFINITY);
  }
  return v0;
}

// Whether a ghost's world box (its shape where its disabled body stands) meets `box`.
bool GhostInBox(const b2Fixture& f, const b2AABB& box) {
  b2AABB a;
  f.GetShape()->ComputeAABB(&a, f.GetBody()->GetTransform(), 0);
  return b2TestOverlap(a, box);
}

bool PassesQuery(const b2Fixture& f, int layerMask) {
  // Triggers can be left out of queries altogether. Otherwise the collider's layer becomes a
  // single bit that must be set in the mask: layer 3 passes a mask of 8.
  if (!Physics2D::queriesHitTriggers && f.IsSensor()) return false;
  Collider2D* c = PhysicsInternals::Col(&f);
  return (layerMask & LayerMask::Of(PhysicsInternals::LayerIndex(c->gameObject().layer))) != 0;
}

}  // namespace

PhysicsInternals::State::State() {
  DefaultSettings(*this);
  // Room for a busy battle's trigger enters from the start, so that a step with more of them than
  // any step before does not allocate.
  constexpr size_t kEnters = 256;
  pendingEnters.reserve(kEnters);
  dispatching.reserve(kEnters);
  newFound.reserve(kEnters);
  receivers.reserve(16);
  moves.reserve(512);
}

bool PhysicsInternals::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D makes no contacts for triggers, since TrackTriggerPairs finds their overlaps. For solid
  // shapes the layer is the one last synced, so a changed `layer` counts only after SyncCollider
  // has stored it and refiltered.
  if (a->IsSensor() || b->IsSensor()) return false;
  return LayersMeet(Col(a)->_builtLayer, Col(b)->_builtLayer);
}

b2World& PhysicsInternals::EnsureWorld() {
  State& s = S();
  // The world is made on first need and may be dropped by Reset or by a Step with nothing
  // registered, so code that needs one comes through here.
  if (!s.world) {
    s.world = std::make_unique<b2World>(ToB2(Physics2D::gravity));
    s.world->SetContactFilter(&s.filter);
    // Kinematic bodies moved through their transforms never wake a sleeper; keep everyone awake.
    s.world->SetAllowSleeping(false);
  }
  return *s.world;
}

// ---- bodies ----

void PhysicsInternals::AddBody(Rigidbody2D& rb) {
  if (rb._registered) return;
  State& s = S();
  rb._registered = true;
  // The body remembers its place in the list, which lets RemoveBody take it out without a search.
  rb._index = s.bodies.size();
  s.bodies.push_back(&rb);
  CreateBody(rb);
}

void PhysicsInternals::CreateBody(Rigidbody2D& rb) {
  b2World& w = EnsureWorld();
  b2BodyDef def;
  switch (rb.bodyType) {
    case RigidbodyType2D::Dynamic:
      def.type = b2_dynamicBody;
      break;
    case RigidbodyType2D::Kinematic:
      def.type = b2_kinematicBody;
      break;
    case RigidbodyType2D::Static:
      def.type = b2_staticBody;
      break;
  }
  Transform& t = rb.transform();
  rb._syncedPos = t.position();
  rb._syncedRot = t.rotation();
  def.position = ToB2(rb._syncedPos);
  def.angle = rb._syncedRot * Mathf::Deg2Rad;
  def.linearVelocity = ToB2(rb._velocity);
  def.angularVelocity = rb._angularVelocity * Mathf::Deg2Rad;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.fixedRotation = rb.freezeRotation;
  def.bullet = rb.isBullet;
  // Enabled in Box2D by the sync once its colliders are known (a light body never is).
  def.enabled = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb._body = w.CreateBody(&def);
  rb._appliedType = rb.bodyType;
  rb._appliedGravity = rb.gravityScale;
  rb._appliedLinear = rb.linearDrag;
  rb._appliedAngular = rb.angularDrag;
  rb._appliedFreeze = rb.freezeRotation;
  rb._appliedBullet = rb.isBullet;
  rb._appliedSimulated = rb.simulated;
  rb._massDirty = true;
  ++S().rbEpoch;
}

void PhysicsInternals::RemoveBody(Rigidbody2D& rb) {
  if (!rb._registered) return;
  State& s = S();
  if (rb._body) {
    rb._velocity = FromB2(rb._body->GetLinearVelocity());
    rb._angularVelocity = rb._body->GetAngularVelocity() * Mathf::Rad2Deg;
    // Its fixtures go with it; their colliders find their new body at the next sync.
    for (Collider2D* c : s.colliders)
      if (c->_rb == &rb) {
        c->_fixture = nullptr;
        c->_rb = nullptr;
      }
    // Box2D destroys the body's fixtures along with it, which is why the colliders had to drop
    // their pointers first.
    s.world->DestroyBody(rb._body);
    rb._body = nullptr;
  }
  // The last body fills the gap and learns its new index, so list order is not kept. When `rb` is
  // itself the last, it is copied onto itself and then popped.
  s.bodies[rb._index] = s.bodies.back();
  s.bodies[rb._index]->_index = rb._index;
  s.bodies.pop_back();
  rb._registered = false;
  rb._hasMove = rb._hasMoveRot = false;
  ++s.rbEpoch;
}

void PhysicsInternals::SyncBody(Rigidbody2D& rb) {
  if (!rb._body) CreateBody(rb);
  b2Body* b = rb._body;
  if (rb.bodyType != rb._appliedType) {
    b->SetType(rb.bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody);
    rb._appliedType = rb.bodyType;
    rb._massDirty = true;
  }
  if (rb.gravityScale != rb._appliedGravity) b->SetGravityScale(rb._appliedGravity = rb.gravityScale);
  if (rb.linearDrag != rb._appliedLinear) b->SetLinearDamping(rb._appliedLinear = rb.linearDrag);
  if (rb.angularDrag != rb._appliedAngular) b->SetAngularDamping(rb._appliedAngular = rb.angularDrag);
  if (rb.freezeRotation != rb._appliedFreeze) {
    b->SetFixedRotation(rb._appliedFreeze = rb.freezeRotation);
    rb._massDirty = true;
  }
  if (rb.isBullet != rb._appliedBullet) b->SetBullet(rb._appliedBullet = rb.isBullet);
  if (rb.mass != rb._appliedMass) rb._massDirty = true;
  // Game code moved the object: teleport the body along.
  Transform& t = rb.transform();
  Vector2 p = t.position();
  float r = t.rotation();
  if (!(p == rb._syncedPos) || r != rb._syncedRot) {
    b->SetTransform(ToB2(p), r * Mathf::Deg2Rad);
    rb._syncedPos = p;
    rb._syncedRot = r;
  }
}

void PhysicsInternals::ApplyMass(Rigidbody2D& rb) {
  if (!rb._massDirty || !rb._body) return;
  rb._massDirty = false;
  rb._appliedMass = rb.mass;
  b2Body* b = rb._body;
  // Recomputes mass, centre and inertia from the fixtures. They all have density 1, so the mass
  // found is only a measure of area, to be scaled to `mass` below.
  b->ResetMassData();
  // Other body types take no mass. A later change of type marks the mass dirty again, so clearing
  // the flag above loses nothing.
  if (b->GetType() != b2_dynamicBody) return;
  float m = std::max(rb.mass, 1e-4f);
  b2MassData md;
  b->GetMassData(&md);
  float cc = b2Dot(md.center, md.center);
  float areaMass = 0;
  // This counts the solid fixtures, 1 for each; a body with triggers alone stays at 0 and is
  // treated as a disc.
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) areaMass += f->IsSensor() ? 0.f : 1.f;
  if (md.mass > 0 && areaMass > 0) {
    // Box2D gives inertia about the body's origin. The part due to the offset of the centre is
    // taken off, the rest is scaled by the mass ratio, and the offset part is added for the new
    // mass. With mass 2, I 3 and cc 0.5, iCenter is 2; for m = 6 the result is 2 * 3 + 6 * 0.5 =
    // 9.
    float iCenter = md.I - md.mass * cc;
    md.I = iCenter * (m / md.mass) + m * cc;
  } else {
    // No solid shape to weigh: a disc of radius 0.5 about the origin.
    md.center.SetZero();
    // Inertia of a disc is half its mass times the radius squared, and 0.5 squared is 0.25.
    md.I = 0.5f * m * 0.25f;
  }
  md.mass = m;
  b->SetMassData(&md);
}

// ---- colliders ----

void PhysicsInternals::AddCollider(Collider2D& c) {
  if (c._registered) return;
  State& s = S();
  c._registered = true;
  // A fresh serial gives fresh pair keys, so a trigger enabled again while overlapping reports an
  // enter once more. The fixture itself is not built until the next Sync.
  c._serial = s.nextSerial++;
  c._index = s.colliders.size();
  c._rbEpoch = ~0ull;
  s.colliders.push_back(&c);
}

void PhysicsInternals::RemoveCollider(Collider2D& c) {
  if (!c._registered) return;
  State& s = S();
  // Has to come before the collider leaves the list, while its body pointers still say where the
  // fixture lives.
  DestroyFixture(c);
  s.colliders[c._index] = s.colliders.back();
  s.colliders[c._index]->_index = c._index;
  s.colliders.pop_back();
  c._registered = false;
}

void PhysicsInternals::DestroyFixture(Collider2D& c) {
  // A collider has either a static body of its own, which goes as a whole, or a fixture on a
  // shared body, which must stay. Losing a fixture changes how the shared body's mass is spread,
  // hence the dirty flag.
  if (c._ownBody) {
    S().world->DestroyBody(c._ownBody);  // takes the fixture with it
    c._ownBody = nullptr;
  } else if (c._fixture && c._rb && c._rb->_body) {
    c._rb->_body->DestroyFixture(c._fixture);
    c._rb->_massDirty = true;
  }
  c._fixture = nullptr;
  c._rb = nullptr;
}

Rigidbody2D* PhysicsInternals::FindBodyFor(const Collider2D& c, bool requireInWorld) {
  // Searches the collider's own object first and then each parent, so the nearest body wins. With
  // `requireInWorld` the body must already have its Box2D body; without it, being active and
  // enabled is enough.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = FastCast<Rigidbody2D>(comp.get()); rb && rb->IsAlive())
        if (requireInWorld ? (rb->_registered && rb->_body) : rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void PhysicsInternals::SyncCollider(Collider2D& c) {
  State& s = S();
  Rigidbody2D* rb = c._rb;
  const Transform* parent = c.transform().parent();
  // The walk up the parents is repeated only when bodies came or went, the fixture is missing or
  // the direct parent changed.
  if (c._rbEpoch != s.rbEpoch || !c._fixture || parent != c._parentSeen) {
    rb = FindBodyFor(c, true);
    c._rbEpoch = s.rbEpoch;
    c._parentSeen = parent;
  }
  // The fixture must go while `_rb` still names the old body, because DestroyFixture needs that
  // pointer to remove it.
  if (c._fixture && rb != c._rb) DestroyFixture(c);

  Vector2 pos;
  float angle;
  // On a shared body the shape is measured against the body's pose, so a child object that moves
  // relative to the body gets a different shape and a new fixture.
  if (rb) {
    pos = FromB2(rb->_body->GetPosition());
    angle = rb->_body->GetAngle();
  } else {
    // Without a body the collider's own static body follows the transform. The shape is relative
    // to that pose, so moving the object need not change the shape.
    Transform& t = c.transform();
    pos = t.position();
    float deg = t.rotation();
    angle = deg * Mathf::Deg2Rad;
    if (c._ownBody && (!(pos == c._ownSyncedPos) || deg != c._ownSyncedRot))
      c._ownBody->SetTransform(ToB2(pos), angle);
    c._ownSyncedPos = pos;
    c._ownSyncedRot = deg;
  }
  ColliderShape shape = c.ShapeIn(pos, angle);
  // A change of shape, trigger flag or material is met by building the fixture anew.
  // DestroyFixture clears `_fixture`, which sends control into the build branch below.
  if (c._fixture && (!(shape == c._builtShape) || c.isTrigger != c._builtTrigger ||
                     c.friction != c._builtFriction || c.bounciness != c._builtBounce))
    DestroyFixture(c);
  if (!c._fixture) {
    BuildFixture(c, rb, shape, pos, angle);
  } else if (c.gameObject().layer != c._builtLayer) {
    // A layer change alone keeps the fixture. The new layer is stored before Refilter, since
    // ShouldCollide reads it when Box2D checks the contacts again.
    c._builtLayer = c.gameObject().layer;
    c._fixture->Refilter();
  }
}

void PhysicsInternals::BuildFixture(Collider2D& c, Rigidbody2D* rb, const ColliderShape& shape, Vector2 pos,
                                    float angle) {
  b2World& w = EnsureWorld();
  b2Body* body;
  if (rb) {
    body = rb->_body;
    rb->_massDirty = true;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pos);
    def.angle = angle;
    def.enabled = !c.isTrigger;  // a trigger of its own is found by the engine alone
    c._ownBody = w.CreateBody(&def);
    body = c._ownBody;
  }
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fd;
  if (shape.kind == ColliderShape::Circle) {
    circle.m_p = ToB2(shape.center);
    circle.m_radius = std::max(shape.radius, kMinExtent);
    fd.shape = &circle;
  } else {
    box.SetAsBox(std::max(shape.halfExtents.x, kMinExtent), std::max(shape.halfExtents.y, kMinExtent),
                 ToB2(shape.center), shape.angle);
    fd.shape = &box;
  }
  fd.isSensor = c.isTrigger;
  fd.density = 1;
  fd.friction = c.friction;
  fd.restitution = c.bounciness;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c._builtLayer = c.gameObject().layer;
  c._fixture = body->CreateFixture(&fd);
  c._rb = rb;
  c._builtShape = shape;
  c._builtTrigger = c.isTrigger;
  c._builtFriction = c.friction;
  c._builtBounce = c.bounciness;
}

void PhysicsInternals::Sync() {
  State& s = S();
  s.ghosts.clear();
  if (s.bodies.empty() && s.colliders.empty()) return;
  b2World& w = EnsureWorld();
  w.SetGravity(ToB2(Physics2D::gravity));
  for (Rigidbody2D* rb : s.bodies) {
    SyncBody(*rb);
    rb->_solids = 0;
  }
  for (Collider2D* c : s.colliders) {
    SyncCollider(*c);
    if (c->_rb && !c->_builtTrigger) ++c->_rb->_solids;
  }
  // A kinematic or static body with triggers alone meets nothing in Box2D (triggers make no
  // contacts there): it stays disabled in Box2D, out of its broad phase and its island solver, and the
  // engine moves it and finds its triggers and queries itself.
  for (Rigidbody2D* rb : s.bodies) {
    rb->_appliedSimulated = rb->simulated;
    rb->_light = rb->simulated && rb->bodyType != RigidbodyType2D::Dynamic && rb->_solids == 0;
    bool enabled = rb->simulated && !rb->_light;
    if (rb->_body->IsEnabled() != enabled) rb->_body->SetEnabled(enabled);
    ApplyMass(*rb);
  }
  for (Collider2D* c : s.colliders)
    if (InSimulation(*c) && !c->_fixture->GetBody()->IsEnabled()) s.ghosts.push_back(c);
  if (s.matrixChanged) {
    s.matrixChanged = false;
    for (Collider2D* c : s.colliders)
      if (c->_fixture) c->_fixture->Refilter();
  }
}

// Every collider in the simulation goes into the pair finder by its world box; the candidate
// pairs are then judged by the pairing rule and their exact shapes. This sees pairs of non-dynamic
// bodies, which Box2D's contacts never do, and stays near-linear when a crowd packs together.
void PhysicsInternals::TrackTriggerPairs() {
  State& s = S();
  auto& es = s.entries;
  es.clear();
  s.boxes.clear();
  s.groups.clear();
  bool anyTrigger = false;
  for (Collider2D* c : s.colliders) {
    if (!c->_fixture || !InSimulation(*c)) continue;
    b2Body* body = c->_fixture->GetBody();
    const b2Shape* sh = c->_fixture->GetShape();
    const b2Transform& xf = body->GetTransform();
    State::Entry e;
    e.c = c;
    e.body = body;
    e.serial = c->_serial;
    e.layer = LayerIndex(c->_builtLayer);
    e.trigger = c->_builtTrigger;
    e.isStatic = body->GetType() == b2_staticBody;
    e.circle = sh->GetType() == b2Shape::e_circle;
    e.rect = false;
    BoxPairFinder::Box box;
    if (e.circle) {
      e.center = b2Mul(xf, static_cast<const b2CircleShape*>(sh)->m_p);
      e.radius = sh->m_radius;
      box = {e.center.x - e.radius, e.center.y - e.radius, e.center.x + e.radius, e.center.y + e.radius};
    } else {
      b2AABB aabb;
      sh->ComputeAABB(&aabb, xf, 0);
      box = {aabb.lowerBound.x, aabb.lowerBound.y, aabb.upperBound.x, aabb.upperBound.y};
      const auto* poly = static_cast<const b2PolygonShape*>(sh);
      e.rect = poly->m_count == 4;
      if (e.rect) {
        b2Vec2 v0 = b2Mul(xf, poly->m_vertices[0]), v1 = b2Mul(xf, poly->m_vertices[1]),
               v2 = b2Mul(xf, poly->m_vertices[2]);
        e.center = b2Mul(xf, poly->m_centroid);
        e.axis = v1 - v0;
        e.halfX = 0.5f * e.axis.Normalize();
        e.halfY = 0.5f * b2Distance(v1, v2);
        e.radius = poly->m_radius;
      }
    }
    anyTrigger = anyTrigger || e.trigger;
    es.push_back(e);
    s.boxes.push_back(box);
    s.groups.push_back(uint8_t(e.layer));
  }
  s.newFound.clear();
  std::span<const BoxPairFinder::Pair> candidates;
  if (anyTrigger) candidates = s.finder.Find(s.boxes, s.groups, s.matrix);
  // Each overlapping pair is marked as it is found; the ones the step before did not see are new.
  s.pairs.BeginStep(candidates.size());
  for (auto [i, j] : candidates) {
    // Within a pair the left one hears first, as it always has.
    if (s.boxes[j].minX < s.boxes[i].minX ||
        (s.boxes[j].minX == s.boxes[i].minX && es[j].serial < es[i].serial))
      std::swap(i, j);
    const State::Entry& a = es[i];
    const State::Entry& b = es[j];
    if (!(a.trigger || b.trigger) || (a.isStatic && b.isStatic) || a.body == b.body) continue;
    bool overlap;
    if (a.circle && b.circle) {
      float r = a.radius + b.radius;
      overlap = b2DistanceSquared(a.center, b.center) <= r * r;
    } else if ((a.circle && b.rect) || (a.rect && b.circle)) {
      overlap = a.circle ? CircleTouchesBox(a, b) : CircleTouchesBox(b, a);
    } else {
      overlap = b2TestOverlap(a.c->_fixture->GetShape(), 0, b.c->_fixture->GetShape(), 0,
                              a.body->GetTransform(), b.body->GetTransform());
    }
    if (!overlap) continue;
    uint64_t key = PairKey(a.serial, b.serial);
    if (!s.pairs.Mark(key)) s.newFound.push_back({key, a.c, b.c});
  }
  // Report in order of the lower serial, so the order of enters does not hang on positions.
  std::sort(s.newFound.begin(), s.newFound.end(),
            [](const State::Found& x, const State::Found& y) { return x.key < y.key; });
  for (const State::Found& f : s.newFound) s.pendingEnters.emplace_back(f.a, f.b);
}

// The answer b2TestOverlap gives for a circle and a box, without its general distance search: the
// distance from the centre to the box's core within the two radii (the box's skin included) and
// Box2D's tolerance of ten epsilons.
bool PhysicsInternals::CircleTouchesBox(const State::Entry& circle, const State::Entry& box) {
  b2Vec2 d = circle.center - box.center;
  // In the box's own axes, ox and oy are how far the centre lies beyond each half extent, 0 when
  // within it. For half extents 2 and 1 and a centre at (5, 5), they are 3 and 4, a distance of 5,
  // so the circle must reach further than 5.
  float ox = std::max(std::fabs(b2Dot(d, box.axis)) - box.halfX, 0.f);
  float oy = std::max(std::fabs(b2Cross(box.axis, d)) - box.halfY, 0.f);
  float reach = circle.radius + box.radius + 10 * b2_epsilon;
  return ox * ox + oy * oy < reach * reach;
}

// Box2D's own integration of a kinematic body, for a light one: its velocities held within
// Box2D's largest move and turn per step, then one explicit step of each, in the same single
// precision arithmetic; a move asked for lands exactly on its target and keeps the velocity.
void PhysicsInternals::StepLight(Rigidbody2D& rb, float dt) {
  b2Body* b = rb._body;
  b2Vec2 v = b->GetLinearVelocity();
  float w = b->GetAngularVelocity();
  b2Vec2 move = dt * v;
  if (b2Dot(move, move) > b2_maxTranslationSquared) {
    v *= b2_maxTranslation / move.Length();
    b->SetLinearVelocity(v);
  }
  float turn = dt * w;
  if (turn * turn > b2_maxRotationSquared) {
    w *= b2_maxRotation / b2Abs(turn);
    b->SetAngularVelocity(w);
  }
  b2Vec2 c = b->GetPosition();
  float a = b->GetAngle();
  if (rb._hasMove) {
    c = ToB2(rb._moveTarget);
  } else {
    volatile float sx = dt * v.x, sy = dt * v.y;  // no fused multiply-add: round as Box2D does
    c.x += sx;
    c.y += sy;
  }
  if (rb._hasMoveRot) {
    a = rb._moveRotTarget * Mathf::Deg2Rad;
  } else {
    volatile float sa = dt * w;
    a += sa;
  }
  rb._hasMove = rb._hasMoveRot = false;
  if (!(c == b->GetPosition()) || a != b->GetAngle()) b->SetTransform(c, a);
}

bool PhysicsInternals::InSimulation(const Collider2D& c) {
  return c._rb ? c._rb->_appliedSimulated : c._ownBody != nullptr;
}

// ---- Physics2D ----

void Physics2D::Reset() {
  auto& s = PhysicsInternals::S();
  for (Rigidbody2D* rb : s.bodies) {
    if (rb->_body) {
      rb->_velocity = FromB2(rb->_body->GetLinearVelocity());
      rb->_angularVelocity = rb->_body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    rb->_body = nullptr;
    rb->_hasMove = rb->_hasMoveRot = false;
  }
  for (Collider2D* c : s.colliders) {
    c->_fixture = nullptr;
    c->_ownBody = nullptr;
    c->_rb = nullptr;
    c->_rbEpoch = ~0ull;
  }
  s.world.reset();
  s.ghosts.clear();
  s.pairs.Clear();
  s.pendingEnters.clear();
}

void Physics2D::ResetSettings() {
  gravity = {0, 0};
  velocityIterations = 8;
  positionIterations = 3;
  queriesHitTriggers = true;
  DefaultSettings(PhysicsInternals::S());
}

void Physics2D::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LayerMask::kLayerCount) {
    Debug::LogError("Physics2D::SetLayerName: layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  PhysicsInternals::S().names[layer] = std::move(name);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
    Debug::LogError("Physics2D::IgnoreLayerCollision: layers " + std::to_string(a) + ", " +
                    std::to_string(b) + " out of range 0..31");
    return;
  }
  auto& s = PhysicsInternals::S();
  // Both rows are changed together because the pair finder needs a symmetric matrix: ignoring 3
  // and 5 clears bit 5 of row 3 and bit 3 of row 5. The old rows are kept to tell whether anything
  // changed.
  uint32_t rowA = s.matrix[a], rowB = s.matrix[b];
  if (ignore) {
    s.matrix[a] &= ~(1u << b);
    s.matrix[b] &= ~(1u << a);
  } else {
    s.matrix[a] |= 1u << b;
    s.matrix[b] |= 1u << a;
  }
  // Refiltering touches every fixture: only when something changed.
  if (s.matrix[a] != rowA || s.matrix[b] != rowB) s.matrixChanged = true;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return false;
  return !PhysicsInternals::LayersMeet(a, b);
}

void Physics2D::SyncTransforms() {
  PhysicsInternals::Sync();
}

void Physics2D::Step(float dt) {
  auto& s = PhysicsInternals::S();
  if (s.bodies.empty() && s.colliders.empty()) {
    // The last body is gone (end of a battle): the next one starts on a fresh world.
    s.world.reset();
    s.ghosts.clear();
    s.pairs.Clear();
    return;
  }
  PhysicsInternals::Sync();
  b2World& w = *s.world;

  auto& moves = s.moves;
  moves.clear();
  for (Rigidbody2D* rb : s.bodies) {
    if (!(rb->_hasMove || rb->_hasMoveRot) || !rb->_body || (rb->_light && dt > 0)) continue;
    b2Body* b = rb->_body;
    if (dt <= 0 || b->GetType() == b2_staticBody) {
      b->SetTransform(rb->_hasMove ? ToB2(rb->_moveTarget) : b->GetPosition(),
                      rb->_hasMoveRot ? rb->_moveRotTarget * Mathf::Deg2Rad : b->GetAngle());
      rb->_hasMove = rb->_hasMoveRot = false;
      continue;
    }
    moves.push_back({rb, b->GetLinearVelocity(), b->GetAngularVelocity()});
    bool kinematic = b->GetType() == b2_kinematicBody;
    if (rb->_hasMove) {
      b2Vec2 from = b->GetPosition(), to = ToB2(rb->_moveTarget);
      b->SetLinearVelocity(kinematic
                               ? b2Vec2(LandingVelocity(from.x, to.x, dt), LandingVelocity(from.y, to.y, dt))
                               : b2Vec2(ToB2((rb->_moveTarget - FromB2(from)) / dt)));
    }
    if (rb->_hasMoveRot) {
      float from = b->GetAngle(), to = rb->_moveRotTarget * Mathf::Deg2Rad;
      b->SetAngularVelocity(kinematic ? LandingVelocity(from, to, dt) : (to - from) / dt);
    }
  }

  if (dt > 0) {
    w.Step(dt, velocityIterations, positionIterations);
    for (Rigidbody2D* rb : s.bodies)
      if (rb->_light) PhysicsInternals::StepLight(*rb, dt);
  }

  for (const auto& m : moves) {
    Rigidbody2D* rb = m.rb;
    b2Body* b = rb->_body;
    if (b->GetType() == b2_kinematicBody) {
      // Kinematic bodies land exactly on their target. The landing velocity nearly always gets
      // there by itself; re-placing a body that is already there would only make Box2D re-insert
      // a fast one into its broad phase and search its contacts again.
      b2Vec2 p = rb->_hasMove ? ToB2(rb->_moveTarget) : b->GetPosition();
      float a = rb->_hasMoveRot ? rb->_moveRotTarget * Mathf::Deg2Rad : b->GetAngle();
      if (!(b->GetPosition() == p) || b->GetAngle() != a) b->SetTransform(p, a);
    }
    if (rb->_hasMove) b->SetLinearVelocity(m.v);
    if (rb->_hasMoveRot) b->SetAngularVelocity(m.av);
    rb->_hasMove = rb->_hasMoveRot = false;
  }

  for (Rigidbody2D* rb : s.bodies) {
    b2Body* b = rb->_body;
    if (!b || b->GetType() == b2_staticBody || !rb->_appliedSimulated) continue;
    Transform& t = rb->transform();
    t.SetPosition(FromB2(b->GetPosition()));
    if (!rb->freezeRotation) t.SetRotation(b->GetAngle() * Mathf::Rad2Deg);
    rb->_syncedPos = t.position();
    rb->_syncedRot = t.rotation();
  }

  // Trigger pairs are judged where the bodies ended up.
  PhysicsInternals::TrackTriggerPairs();
}

void Physics2D::DispatchTriggers() {
  auto& s = PhysicsInternals::S();
  if (s.pendingEnters.empty()) return;
  // Swapped, not moved, so both lists keep their storage from step to step.
  s.dispatching.clear();
  // After the swap, enters queued while handlers run go into the other list and wait for the next
  // dispatch.
  std::swap(s.dispatching, s.pendingEnters);
  for (auto& [a, b] : s.dispatching) {
    if (!Live(a) || !Live(b)) continue;
    Deliver(*a, *b);
    // The first delivery may have destroyed or disabled either collider, in which case the second
    // side hears nothing.
    if (!Live(a) || !Live(b)) continue;
    Deliver(*b, *a);
  }
  s.dispatching.clear();
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask,
                                                  int maxResults) {
  std::vector<Collider2D*> out;
  PhysicsInternals::Sync();
  auto& s = PhysicsInternals::S();
  if (!s.world || maxResults <= 0) return out;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = std::max(radius, 0.f);
  b2Transform identity;
  identity.SetIdentity();
  struct Hit {
    float d2;
    uint32_t serial;
    Collider2D* c;
  };
  struct Query : b2QueryCallback {
    const b2CircleShape* circle;
    const b2Transform* xf;
    int mask;
    std::vector<Hit> hits;
    Vector2 center;
    bool ReportFixture(b2Fixture* f) override {
      if (!PassesQuery(*f, mask)) return true;
      if (!b2TestOverlap(circle, 0, f->GetShape(), 0, *xf, f->GetBody()->GetTransform())) return true;
      Collider2D* c = PhysicsInternals::Col(f);
      hits.push_back({(FixtureCenter(*f) - center).SqrMagnitude(), c->_serial, c});
      return true;
    }
  } q;
  q.circle = &circle;
  q.xf = &identity;
  q.mask = layerMask;
  q.center = center;
  b2AABB box;
  box.lowerBound = ToB2(center - Vector2{radius, radius});
  box.upperBound = ToB2(center + Vector2{radius, radius});
  s.world->QueryAABB(&q, box);
  for (Collider2D* c : s.ghosts)
    if (GhostInBox(*c->_fixture, box)) q.ReportFixture(c->_fixture);
  // Nearest centre first; at equal distances the collider enabled first.
  std::sort(q.hits.begin(), q.hits.end(),
            [](const Hit& x, const Hit& y) { return x.d2 < y.d2 || (x.d2 == y.d2 && x.serial < y.serial); });
  for (const Hit& h : q.hits) {
    if (int(out.size()) >= maxResults) break;
    out.push_back(h.c);
  }
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  return OverlapCircle(center, radius, layerMask, 1 << 30);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  PhysicsInternals::Sync();
  auto& s = PhysicsInternals::S();
  if (!s.world) return out;
  struct Query : b2QueryCallback {
    b2Vec2 p;
    int mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (PassesQuery(*f, mask) && f->TestPoint(p)) out->push_back(PhysicsInternals::Col(f));
      return true;
    }
  } q;
  q.p = ToB2(point);
  q.mask = layerMask;
  q.out = &out;
  b2AABB box;
  box.lowerBound = q.p;
  box.upperBound = q.p;
  s.world->QueryAABB(&q, box);
  for (Collider2D* c : s.ghosts)
    if (GhostInBox(*c->_fixture, box)) q.ReportFixture(c->_fixture);
  // In the order the colliders were enabled.
  std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return x->_serial < y->_serial; });
  return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  PhysicsInternals::Sync();
  auto& s = PhysicsInternals::S();
  Vector2 dir = direction.Normalized();
  if (!s.world || dir == Vector2{} || !(distance > 0)) return hit;
  struct Cast : b2RayCastCallback {
    int mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      if (!PassesQuery(*f, mask)) return -1;  // ignore and go on
      Collider2D* c = PhysicsInternals::Col(f);
      if (hit->collider && fraction >= hit->fraction && c->_serial > hit->collider->_serial)
        return hit->fraction;  // a tie: the earlier-enabled one stays
      hit->collider = c;
      hit->point = FromB2(p);
      hit->normal = FromB2(n);
      hit->fraction = fraction;
      return fraction;  // clip the ray: only nearer hits follow
    }
  } cast;
  cast.mask = layerMask;
  cast.hit = &hit;
  b2RayCastInput in;
  in.p1 = ToB2(origin);
  in.p2 = ToB2(origin + dir * distance);
  in.maxFraction = 1;
  s.world->RayCast(&cast, in.p1, in.p2);
  // The ghosts Box2D's tree does not hold, against what it found: the nearest wins, and at an
  // equal distance the collider enabled first.
  b2AABB box;
  box.lowerBound = b2Min(in.p1, in.p2);
  box.upperBound = b2Max(in.p1, in.p2);
  for (Collider2D* c : s.ghosts) {
    b2Fixture& f = *c->_fixture;
    if (!GhostInBox(f, box) || !PassesQuery(f, layerMask)) continue;
    b2RayCastOutput o;
    if (!f.RayCast(&o, in, 0)) continue;
    if (hit.collider &&
        (o.fraction > hit.fraction || (o.fraction == hit.fraction && c->_serial > hit.collider->_serial)))
      continue;
    hit.collider = c;
    hit.fraction = o.fraction;
    hit.point = FromB2((1.0f - o.fraction) * in.p1 + o.fraction * in.p2);
    hit.normal = FromB2(o.normal);
  }
  if (hit.collider) hit.distance = hit.fraction * distance;
  return hit;
}

int Physics2D::bodyCount() {
  auto& s = PhysicsInternals::S();
  // Includes the static bodies made for colliders without a Rigidbody2D, so it can exceed the
  // number of Rigidbody2D components.
  return s.world ? s.world->GetBodyCount() : 0;
}

int Physics2D::trackedTriggerPairs() {
  // Pairs found overlapping by the latest Step, old and new together; 0 after Reset.
  return int(PhysicsInternals::S().pairs.size());
}

bool Physics2D::hasWorld() {
  return PhysicsInternals::S().world != nullptr;
}

}  // namespace engine
