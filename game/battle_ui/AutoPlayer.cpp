// SPDX-License-Identifier: MIT
#include "game/battle_ui/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/HudManager.h"
#include "game/enemies/BombBullet.h"
#include "game/enemies/BossBomb.h"
#include "game/enemies/BossBombSkill.h"
#include "game/enemies/BossMissile.h"
#include "game/enemies/BossSprint.h"
#include "game/enemies/BossStrong.h"
#include "game/enemies/BossStrongGun.h"
#include "game/enemies/EnemyMissileBase.h"
#include "game/enemies/EnemyRotate.h"
#include "game/enemies/EnemySprint.h"
#include "game/enemies/EnemySprintDouble.h"
#include "game/player/ActorController.h"
#include "game/player/ChainBall.h"
#include "game/player/CommonEffect.h"
#include "game/player/PlayerManager.h"
#include "game/player/VirtualJoystick.h"

namespace game {

namespace {
using engine::Vector2;

constexpr float kOrbit = AutoPlayer::kOrbit;
// Closer than this an enemy is about to touch the character: break away.
constexpr float kTooClose = 1.6f;
// Other enemies push the path away within this distance.
constexpr float kAvoid = 3.0f;
// Least time between two whips.
constexpr float kWhipEvery = 1.2f;
// A whip only pays when the ball swings at least this fast.
constexpr float kWhipSpeed = 6.f;
// Missiles are dodged within this distance.
constexpr float kMissileAvoid = 3.0f;
// A missile seen moving is dodged when its course passes closer than this within this many seconds.
constexpr float kMissileMiss = 1.3f;
constexpr float kMissileWarn = 1.2f;
// Distance from a wall where the path starts to bend away from it.
constexpr float kWallMargin = 2.0f;
// The safety check: candidate ways, how far ahead and how finely it looks, the speeds it assumes
// and the clearance it wants between the character's centre and an enemy's.
constexpr int kDirections = 24;
constexpr float kLookAhead = 0.6f;
constexpr float kLookStep = 0.15f;
constexpr float kRunSpeed = 5.5f;
constexpr float kChaseSpeed = 2.6f;
constexpr float kSafeClearance = 1.3f;
constexpr float kKeepHeading = 0.7f;
// How much wider than a common enemy a boss is.
constexpr float kBossBulk = 0.8f;
// A boss gun is a little wider than a common enemy.
constexpr float kGunBulk = 0.3f;
// A zone counts as cleared this far outside it (the character's own radius and a little more).
constexpr float kZoneMargin = 0.6f;
// Half the height of a lane, and the reach of a bomb circle's and a bomb's blast.
constexpr float kLaneHalf = 1.4f;
constexpr float kCircleBlast = 1.2f;
// How long before a lane's bullets come it is left.
constexpr float kLaneLead = 0.8f;
constexpr float kBombBlast = 0.6f;
// Half the width of a rolling enemy's path.
constexpr float kSprintHalf = 0.6f;
// A sprinter's body while it sprints (a sprinting boss's sits off its centre), and the room kept
// from it (the character's own radius).
constexpr Vector2 kSprintBox{2.5f, 1};
constexpr Vector2 kBossSprintBox{5, 2};
constexpr Vector2 kBossSprintOffset{-1, -0.5f};
constexpr float kSprintMargin = 0.45f;
// How far from a boss gun's muzzle the character keeps.
constexpr float kMuzzleReach = 1.2f;
// A lane bullet's half height.
constexpr float kLaneBulletHalf = 1.2f;
// Spinning beside a still target: how far from it the circle's centre lies and the circle's
// radius (the ball then swings round at about the radius + 2.1, across the target), and how close
// to a still target the character may come (the circle bends round it there).
constexpr float kSpinOff = 2.4f;
constexpr float kSpinRadius = 1.4f;
constexpr float kStillKeep = 1.8f;
// How long it looks at a pop-up before tapping.
constexpr float kPopLook = 0.8f;
// Where the bot's thumb rests on the input panel, and how far it pushes the stick.
constexpr Vector2 kThumb{320, 300};
constexpr float kPush = 90;
// Throwing: the swing must be at least this fast and the enemy within this range.
constexpr float kThrowSpeed = 4.5f;
constexpr float kThrowRange = 3.5f;
// A thrown ball is called back after this long.
constexpr float kRecallAfter = 0.6f;

Vector2 Perp(Vector2 v, float side) {
  return Vector2{-v.y, v.x} * side;
}

int NearestIndex(const std::vector<Vector2>& pts, Vector2 from) {
  int best = -1;
  float bestD = 1e9f;
  for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
    float d = Vector2::Distance(pts[i], from);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

float Bulk(const AutoPlayer::View& v, int i) {
  return i < static_cast<int>(v.bulk.size()) ? v.bulk[i] : 0.f;
}

bool Still(const AutoPlayer::View& v, int i) {
  return i < static_cast<int>(v.still.size()) && v.still[i];
}

Vector2 MissileVel(const AutoPlayer::View& v, int i) {
  return i < static_cast<int>(v.missileVel.size()) ? v.missileVel[i] : Vector2{};
}

template <class T>
bool LiveAndActive(const T& t) {
  return t.IsAlive() && !t.destroyRequested() && t.gameObject().activeInHierarchy();
}

// `fn(T*)` for every live T on an active object, in the order they were made (as a scan of the
// world's components finds them), read from the registry of `Base` (T or a base of it) through a
// list kept for its capacity.
template <class T, class Base = T, class F>
void ForEachLive(F&& fn) {
  static std::vector<T*> found;
  found.clear();
  for (Base* b : engine::Registry<Base>::All())
    if (LiveAndActive(*b))
      if (T* t = engine::FastCast<T>(b)) found.push_back(t);
  std::sort(found.begin(), found.end(), [](T* a, T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  for (T* t : found) fn(t);
}

// The objects tagged `tag` that carry a `Base` (each once, by its first one), in the order they
// were made: the enemies by their EnemyManager, the missiles by their EnemyMissileBase.
template <class Base>
void TaggedWith(std::string_view tag, std::vector<engine::GameObject*>& out) {
  out.clear();
  for (Base* b : engine::Registry<Base>::All()) {
    engine::GameObject& o = b->gameObject();
    if (LiveAndActive(*b) && o.tag == tag && o.template GetComponent<Base>() == b) out.push_back(&o);
  }
  std::sort(out.begin(), out.end(), [](engine::GameObject* a, engine::GameObject* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
}
}  // namespace

Vector2 AutoPlayer::ChooseSteer(const View& v, float side, float orbit) {
  Vector2 steer;
  int target = NearestIndex(v.enemies, v.me);
  if (v.spin) {
    Vector2 out = v.me - v.spin->centre;
    float r = out.Magnitude();
    out = r > 0.01f ? out / r : Vector2{1, 0};
    steer = Perp(out, side) + out * std::clamp(2.f * (v.spin->radius - r), -1.5f, 1.f);
  } else if (target < 0) {
    // Nothing to fight: walk a wide circle round the middle so the ball keeps swinging.
    float r = v.me.Magnitude();
    Vector2 out = r > 0.01f ? v.me / r : Vector2{1, 0};
    steer = Perp(out, side) + out * std::clamp(3.f - r, -1.f, 1.f);
  } else {
    Vector2 toMe = v.me - v.enemies[target];
    float extra = Bulk(v, target);
    float dist = toMe.Magnitude() - extra;  // as if it were a common enemy
    Vector2 out = toMe.Magnitude() > 0.01f ? toMe.Normalized() : Vector2{1, 0};
    // Hold the circle: the enemy walks in at about half our speed, so lean outwards by that much.
    float radial = std::clamp(0.45f + 1.5f * (orbit - dist), -1.f, 1.5f);
    steer = Perp(out, side) + out * radial;
    float scare = v.invulnerable ? 0.3f : 1.f;
    if (dist < kTooClose) steer += out * (3.f * (kTooClose - dist) / kTooClose * scare);
    for (int i = 0; i < static_cast<int>(v.enemies.size()); ++i) {
      if (i == target) continue;
      Vector2 away = v.me - v.enemies[i];
      float d = away.Magnitude() - Bulk(v, i);
      if (d >= kAvoid || away.Magnitude() < 0.01f) continue;
      float w = std::min(1.f, (kAvoid - d) / kAvoid);
      steer += away.Normalized() * (3.f * w * w * scare);
    }
  }
  if (v.spin) {
    // Still targets are kept clear of by the spin itself; anything else that comes near is not.
    for (int i = 0; i < static_cast<int>(v.enemies.size()); ++i) {
      Vector2 away = v.me - v.enemies[i];
      float d = away.Magnitude() - Bulk(v, i);
      float keep = Still(v, i) ? kStillKeep : kAvoid;
      if (d >= keep || away.Magnitude() < 0.01f) continue;
      float w = std::min(1.f, (keep - d) / keep);
      steer += away.Normalized() * (3.f * w * w);
    }
  }
  for (int i = 0; i < static_cast<int>(v.missiles.size()); ++i) {
    Vector2 m = v.missiles[i];
    Vector2 vel = MissileVel(v, i);
    Vector2 away = v.me - m;
    float d = away.Magnitude();
    if (d < 0.01f) continue;
    float speed2 = vel.SqrMagnitude();
    if (speed2 > 0.25f) {
      // A missile seen moving: step off its course, sideways, while it is still coming.
      float tc = Vector2::Dot(away, vel) / speed2;
      if (tc < 0 || tc > kMissileWarn) continue;
      Vector2 miss = away - vel * tc;
      float md = miss.Magnitude();
      if (md >= kMissileMiss) continue;
      Vector2 side =
          md > 0.05f ? miss / md
                     : Perp(vel.Normalized(), v.heading.x * -vel.y + v.heading.y * vel.x < 0 ? -1.f : 1.f);
      steer += side * (3.f * (kMissileMiss - md) / kMissileMiss * (1.f + kMissileWarn - tc));
      continue;
    }
    if (d >= kMissileAvoid) continue;
    float w = (kMissileAvoid - d) / kMissileAvoid;
    steer += away / d * (2.5f * w);
  }
  // Out of a telegraphed zone, the nearest way out.
  for (const View::Zone& z : v.zones) {
    float d = ZoneDistance(z, v.me);
    if (d >= kZoneMargin) continue;
    steer += ZoneEscape(z, v.me) * (z.now ? 4.f : 3.f);
  }
  // Bend away from the walls before reaching them; a character pinned in a corner gets caught.
  float mx = v.arenaHalf.x - std::fabs(v.me.x), my = v.arenaHalf.y - std::fabs(v.me.y);
  if (mx < kWallMargin) steer.x -= std::copysign(2.f * (kWallMargin - mx) / kWallMargin, v.me.x);
  if (my < kWallMargin) steer.y -= std::copysign(2.f * (kWallMargin - my) / kWallMargin, v.me.y);
  return SafestNear(v, steer);
}

Vector2 AutoPlayer::SafestNear(const View& v, Vector2 wish) {
  Vector2 want = wish.Magnitude() > 1e-4f ? wish.Normalized() : Vector2{};
  // Pushes from all sides can cancel out and leave the character standing among enemies: check
  // where each way would lead in the next moments and take the safest one close to the wish.
  Vector2 best = want;
  float bestScore = -1e9f;
  for (int i = -1; i < kDirections; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / kDirections;
    Vector2 d = i < 0 ? want : Vector2{std::cos(a), std::sin(a)};
    if (d.Magnitude() < 0.5f) continue;
    float clearance = Clearance(v, d);
    // Holding on to the way it already goes keeps it from dithering between two escapes.
    float score = Vector2::Dot(d, want) + kKeepHeading * Vector2::Dot(d, v.heading) -
                  4.f * std::max(0.f, kSafeClearance - clearance);
    if (score > bestScore + 1e-4f) {
      bestScore = score;
      best = d;
    }
  }
  return best;
}

float AutoPlayer::Clearance(const View& v, Vector2 dir) {
  float clearance = 1e9f;
  for (float t = kLookStep; t <= kLookAhead + 1e-4f; t += kLookStep) {
    Vector2 p = v.me + dir * (kRunSpeed * t);
    p.x = std::clamp(p.x, -v.arenaHalf.x, v.arenaHalf.x);
    p.y = std::clamp(p.y, -v.arenaHalf.y, v.arenaHalf.y);
    for (int i = 0; i < static_cast<int>(v.enemies.size()); ++i) {
      // Enemies walk straight at the character.
      float d = Vector2::Distance(p, v.enemies[i]) - Bulk(v, i);
      clearance = std::min(clearance, std::max(0.f, d - (Still(v, i) ? 0.f : kChaseSpeed * t)));
    }
    // A missile is smaller than an enemy and may be fast: the closest it comes between two looks
    // counts, where it will be if seen moving, where it is if not.
    Vector2 from = v.me + dir * (kRunSpeed * (t - kLookStep));
    for (int i = 0; i < static_cast<int>(v.missiles.size()); ++i) {
      Vector2 vel = MissileVel(v, i);
      Vector2 rel = v.missiles[i] + vel * (t - kLookStep) - from;
      Vector2 closing = (vel - dir * kRunSpeed) * kLookStep;
      float len2 = closing.SqrMagnitude();
      float u = len2 > 1e-6f ? std::clamp(-Vector2::Dot(rel, closing) / len2, 0.f, 1.f) : 1.f;
      clearance = std::min(clearance, (rel + closing * u).Magnitude() + 0.4f);
    }
    // A sprint under way is dangerous all along the run; the other zones where the run ends.
    bool end = t + kLookStep > kLookAhead + 1e-4f;
    for (const View::Zone& z : v.zones)
      if (z.now || end) clearance = std::min(clearance, kSafeClearance + ZoneDistance(z, p) - kZoneMargin);
  }
  return clearance;
}

namespace {
// How far `p` is outside a box zone and the way out of it: the nearest of the boxes along its
// path (sampled about every quarter unit).
std::pair<float, Vector2> BoxZone(const AutoPlayer::View::Zone& z, Vector2 p) {
  Vector2 ab = z.b - z.a;
  int n = std::clamp(static_cast<int>(ab.Magnitude() / 0.25f), 1, 80);
  float best = 1e9f;
  Vector2 out{0, 1};
  for (int i = 0; i <= n; ++i) {
    Vector2 q = p - (z.a + ab * (static_cast<float>(i) / n) + z.offset);
    float dx = std::fabs(q.x) - z.half.x, dy = std::fabs(q.y) - z.half.y;
    float sx = q.x < 0 ? -1.f : 1.f, sy = q.y < 0 ? -1.f : 1.f;
    float d;
    Vector2 way;
    if (dx > 0 || dy > 0) {
      Vector2 o{sx * std::max(dx, 0.f), sy * std::max(dy, 0.f)};
      d = o.Magnitude();
      way = o / d;
    } else {
      d = std::max(dx, dy);
      way = dx > dy ? Vector2{sx, 0} : Vector2{0, sy};
    }
    if (d < best) {
      best = d;
      out = way;
    }
  }
  return {best - z.radius, out};
}
}  // namespace

float AutoPlayer::ZoneDistance(const View::Zone& z, Vector2 p) {
  if (z.half.x > 0 || z.half.y > 0) return BoxZone(z, p).first;
  Vector2 ab = z.b - z.a;
  float len2 = ab.SqrMagnitude();
  float t = len2 > 1e-6f ? std::clamp(Vector2::Dot(p - z.a, ab) / len2, 0.f, 1.f) : 0.f;
  return Vector2::Distance(p, z.a + ab * t) - z.radius;
}

Vector2 AutoPlayer::ZoneEscape(const View::Zone& z, Vector2 p) {
  if (z.half.x > 0 || z.half.y > 0) return BoxZone(z, p).second;
  Vector2 ab = z.b - z.a;
  float len2 = ab.SqrMagnitude();
  float t = len2 > 1e-6f ? std::clamp(Vector2::Dot(p - z.a, ab) / len2, 0.f, 1.f) : 0.f;
  Vector2 away = p - (z.a + ab * t);
  if (away.Magnitude() < 1e-3f) away = len2 > 1e-6f ? Perp(ab.Normalized(), 1) : Vector2{0, 1};
  return away.Normalized();
}

namespace {
// A ready/attack enemy in its active phase shows its attack sprite; in its wind-up, the other.
bool Striking(const EnemyHaveReady& e) {
  auto* r = e.GetComponentInChildren<engine::SpriteRenderer>();
  return r && e.attackSprite && r->sprite == e.attackSprite;
}
}  // namespace

void AutoPlayer::ReadZones(std::vector<View::Zone>& zones) {
  zones.clear();
  // A sprinter's body as it sprints: the box it spreads to, along the way to its end point.
  auto body = [&](Vector2 at, Vector2 target, Vector2 box, Vector2 offset, bool now) {
    View::Zone z{at, target, kSprintMargin, now};
    z.half = box * 0.5f;
    z.offset = offset;
    zones.push_back(z);
  };
  auto sprint = [&](const EnemyHaveReady& e, Vector2 target, float length, Vector2 box) {
    Vector2 at = e.transform().position();
    if (Striking(e))
      body(at, target, box, {}, true);
    else  // winding up: the sprint will go along its aim
      body(at, at + e.Dir * length, box, {}, false);
  };
  ForEachLive<EnemySprint, EnemyManager>([&](EnemySprint* e) {
    if (e->isAttack) sprint(*e, e->targetPos, EnemySprint::kDistance, kSprintBox);
  });
  ForEachLive<EnemySprintDouble, EnemyManager>([&](EnemySprintDouble* e) {
    if (e->isAttack) sprint(*e, e->targetPos, e->disTrigger, kSprintBox);
  });
  ForEachLive<BossSprint, EnemyManager>([&](BossSprint* e) {
    if (!e->isAttack) return;
    Vector2 at = e->transform().position();
    engine::GameObject* arrow = e->warningObj.get();
    if (arrow && arrow->activeSelf()) {
      // The arrow shows the way the sprint will go, whatever the player does meanwhile.
      float a = arrow->transform.rotation() * engine::Mathf::Deg2Rad;
      Vector2 way{std::cos(a), std::sin(a)};
      body(at, at + way * BossSprint::kDistance, kBossSprintBox, kBossSprintOffset, false);
    } else if (Striking(*e)) {
      body(at, e->targetPos, kBossSprintBox, kBossSprintOffset, true);
    }
  });
  // Each boss gun's shots appear a little in front of it.
  ForEachLive<BossStrongGun, EnemyManager>([&](BossStrongGun* g) {
    Vector2 at = g->transform().position() + BossStrongGun::kMuzzle;
    zones.push_back({at, at, kMuzzleReach, true});
  });
  ForEachLive<EnemyRotate, EnemyManager>([&](EnemyRotate* e) {
    auto* anim = e->GetComponentInChildren<engine::Animator>();
    if (e->isAttack() && anim && anim->GetBool("Attack"))
      zones.push_back({e->transform().position(), e->targetPos(), kSprintHalf, true});
  });
  // A lane is left once its warning has grown most of the way: the bullets come when it is full.
  ForEachLive<BossStrong, EnemyManager>([&](BossStrong* boss) {
    if (boss->laneWidthShown() >= BossStrong::kFullWidth - BossStrong::kGrowth * kLaneLead)
      for (Vector2 lane : boss->lanesShown())
        zones.push_back({{-30, lane.y}, {lane.x, lane.y}, kLaneHalf, false});
  });
  ForEachLive<BossBombSkill>([&](BossBombSkill* c) {
    Vector2 at = c->transform().position();
    zones.push_back({at, at, kCircleBlast, false});
  });
  ForEachLive<BombBullet, EnemyMissileBase>([&](BombBullet* b) {
    Vector2 at = b->transform().position();
    zones.push_back({at, at, kBombBlast, false});
  });
  // A blast going off now, and the lane bullets' path across the arena.
  ForEachLive<CommonEffect>([&](CommonEffect* fx) {
    Vector2 at = fx->transform().position();
    auto* c = fx->GetComponent<engine::CircleCollider2D>();
    float r = c ? c->radius * std::fabs(fx->transform().lossyScale().x) : kCircleBlast;
    zones.push_back({at, at, r, true});
  });
  ForEachLive<BossMissile, EnemyMissileBase>([&](BossMissile* b) {
    Vector2 at = b->transform().position();
    zones.push_back({at, {-30, at.y}, kLaneBulletHalf, true});
  });
}

void AutoPlayer::ReadEnemies(View& view) {
  view.enemies.clear();
  view.bulk.clear();
  view.still.clear();
  // Bosses are about twice as wide as a common enemy.
  auto add = [&](engine::GameObject& o) {
    view.enemies.push_back(o.transform.position());
    auto* e = o.GetComponent<EnemyManager>();
    bool boss = dynamic_cast<BossSprint*>(e) || dynamic_cast<BossBomb*>(e) || dynamic_cast<BossStrong*>(e);
    view.bulk.push_back(boss ? kBossBulk : dynamic_cast<BossStrongGun*>(e) ? kGunBulk : 0.f);
    view.still.push_back(dynamic_cast<BossStrong*>(e) || dynamic_cast<BossStrongGun*>(e));
  };
  static std::vector<engine::GameObject*> tagged;
  TaggedWith<EnemyManager>("Enemy", tagged);
  for (engine::GameObject* o : tagged) add(*o);
  // The gunned boss takes the tag at its first touch once its guns are gone: it is a target then.
  ForEachLive<BossStrong, EnemyManager>([&](BossStrong* boss) {
    if (boss->gunNum() == 0 && !boss->CompareTag("Enemy")) add(boss->gameObject());
  });
}

AutoPlayer::View::Spin AutoPlayer::SpinBeside(Vector2 target, Vector2 from, float bulk, Vector2 arenaHalf) {
  View::Spin s;
  s.radius = kSpinRadius;
  s.centre = target + from * (kSpinOff + bulk);
  float mx = arenaHalf.x - kSpinRadius - 0.3f, my = arenaHalf.y - kSpinRadius - 0.3f;
  s.centre.x = std::clamp(s.centre.x, -mx, mx);
  s.centre.y = std::clamp(s.centre.y, -my, my);
  return s;
}

bool AutoPlayer::ShouldThrow(Vector2 ballPos, Vector2 ballVel, const std::vector<Vector2>& enemies) {
  float speed = ballVel.Magnitude();
  if (speed < kThrowSpeed) return false;
  Vector2 heading = ballVel / speed;
  for (Vector2 e : enemies) {
    Vector2 toE = e - ballPos;
    float d = toE.Magnitude();
    if (d < 0.8f || d > kThrowRange) continue;
    if (Vector2::Dot(heading, toE / d) > 0.92f) return true;
  }
  return false;
}

bool AutoPlayer::ShouldWhip(Vector2 me, Vector2 enemy, Vector2 ballPos, Vector2 ballVel, float orbit) {
  float ed = Vector2::Distance(me, enemy);
  return ed < orbit + 1.f && Vector2::Distance(ballPos, enemy) > ed + 0.8f &&
         ballVel.Magnitude() > kWhipSpeed;
}

void AutoPlayer::PickSide(const View& v) {
  _sideTimer += engine::Time::deltaTime;
  int target = NearestIndex(v.enemies, v.me);
  if (target < 0 || _sideTimer < 1.f) return;
  Vector2 toMe = v.me - v.enemies[target];
  if (toMe.Magnitude() < 0.01f) return;
  Vector2 ahead = v.me + Perp(toMe.Normalized(), _side) * 2.f;
  // Turn round when the circle runs into a wall or into another enemy.
  bool blocked = std::fabs(ahead.x) > v.arenaHalf.x - 0.8f || std::fabs(ahead.y) > v.arenaHalf.y - 0.8f;
  for (int i = 0; i < static_cast<int>(v.enemies.size()) && !blocked; ++i)
    if (i != target && Vector2::Distance(ahead, v.enemies[i]) < 1.5f) blocked = true;
  if (blocked) {
    _side = -_side;
    _sideTimer = 0;
  }
}

void AutoPlayer::SeeMissiles(View& view) {
  view.missiles.clear();
  view.missileVel.clear();
  std::vector<std::pair<uint64_t, Vector2>>& seen = _missilesSeenNow;
  seen.clear();
  static std::vector<engine::GameObject*> tagged;
  float dt = engine::Time::deltaTime;
  for (const char* tag : {"MagicMissle", "BossBullet"}) {
    TaggedWith<EnemyMissileBase>(tag, tagged);
    for (engine::GameObject* o : tagged) {
      Vector2 at = o->transform.position();
      Vector2 vel;
      for (const auto& [id, was] : _missilesSeen)
        if (id == o->GetInstanceID()) {
          if (dt > 0) vel = (at - was) / dt;
          break;
        }
      view.missiles.push_back(at);
      view.missileVel.push_back(vel);
      seen.emplace_back(o->GetInstanceID(), at);
    }
  }
  _missilesSeen.swap(seen);
}

void AutoPlayer::Start() {
  // Each run plays in its own style, so that runs on different seeds go different ways.
  _side = engine::Random::Value() < 0.5f ? 1.f : -1.f;
  _orbit = kOrbit + engine::Random::Range(-0.2f, 0.2f);
  _whipEvery = kWhipEvery + engine::Random::Range(-0.2f, 0.2f);
  // Room for a crowded arena from the start: a frame that sees more than any before allocates.
  for (auto* v : {&_view.enemies, &_view.missiles, &_view.missileVel}) v->reserve(128);
  _view.bulk.reserve(128);
  _view.still.reserve(128);
  _view.zones.reserve(64);
  _missilesSeen.reserve(128);
  _missilesSeenNow.reserve(128);
}

void AutoPlayer::Update() {
  AnswerPops();
  if (engine::Time::timeScale == 0) {
    Release();
    return;
  }
  engine::GameObject* playerObj = engine::GameObject::Find("Player");
  if (!playerObj) return;
  auto* pm = playerObj->GetComponent<PlayerManager>();
  if (pm && !pm->isAlive) {
    Release();
    return;
  }
  View& view = _view;
  view.spin.reset();
  view.me = playerObj->transform.position();
  ReadEnemies(view);
  ReadZones(view.zones);
  SeeMissiles(view);
  view.invulnerable = pm && pm->isInjured();
  view.heading = _lastSteer;
  std::vector<ChainBall*>& balls = _balls;
  balls.clear();
  if (pm) pm->Balls(balls);
  if (int t = NearestIndex(view.enemies, view.me); t >= 0 && Still(view, t)) {
    // It keeps to one still target until it falls, on the side away from the others.
    int keep = NearestIndex(view.enemies, _spinTarget);
    if (_spinFrom.Magnitude() > 0.5f && keep >= 0 && Still(view, keep) &&
        Vector2::Distance(view.enemies[keep], _spinTarget) < 0.5f)
      t = keep;
    Vector2 target = view.enemies[t];
    if (_spinFrom.Magnitude() < 0.5f || Vector2::Distance(target, _spinTarget) > 0.5f) {
      Vector2 others;
      int n = 0;
      for (int i = 0; i < static_cast<int>(view.enemies.size()); ++i)
        if (i != t && Still(view, i)) {
          others += view.enemies[i];
          ++n;
        }
      Vector2 from = n > 0 ? target - others / static_cast<float>(n) : view.me - target;
      _spinFrom = from.Magnitude() > 0.01f ? from.Normalized() : Vector2{-1, 0};
      _spinTarget = target;
    }
    view.spin = SpinBeside(target, _spinFrom, Bulk(view, t), view.arenaHalf);
  } else {
    _spinFrom = {};
  }
  // A spin keeps its way round; turning would stop the ball.
  if (!view.spin) PickSide(view);
  if (int t = NearestIndex(view.enemies, view.me);
      !view.spin && t >= 0 && !balls.empty() && _sideTimer > _whipEvery) {
    auto* rb = balls[0]->GetComponent<engine::Rigidbody2D>();
    if (!balls[0]->isAttack() && rb &&
        ShouldWhip(view.me, view.enemies[t], balls[0]->transform().position(), rb->velocity(), _orbit)) {
      _side = -_side;
      _sideTimer = 0;
    }
  }
  Steer(ChooseSteer(view, _side, _orbit));

  _throwTimer += engine::Time::deltaTime;
  bool thrown = std::any_of(balls.begin(), balls.end(), [](ChainBall* b) { return b->isAttack(); });
  _thrownFor = thrown ? _thrownFor + engine::Time::deltaTime : 0;
  bool fire = false;
  if (thrown) {
    fire = _thrownFor > kRecallAfter && _throwTimer > kRecallAfter;
  } else if (_throwTimer > 1.f) {
    for (ChainBall* b : balls) {
      auto* rb = b->GetComponent<engine::Rigidbody2D>();
      if (rb && ShouldThrow(b->transform().position(), rb->velocity(), view.enemies)) fire = true;
    }
  }
  if (fire) Fire(balls);
}

void AutoPlayer::Fire(const std::vector<ChainBall*>& balls) {
  _throwTimer = 0;
  if (auto* hud = engine::FindObjectOfType<HudManager>())
    hud->Fire();
  else
    for (ChainBall* b : balls) b->FireControl();
}

void AutoPlayer::Steer(Vector2 dir) {
  _lastSteer = dir;
  if (!_stick) _stick = engine::FindObjectOfType<VirtualJoystick>();
  if (VirtualJoystick* stick = _stick.get()) {
    if (!_fingerDown) {
      stick->PointerDown(kThumb);
      _fingerDown = true;
    }
    stick->Drag(stick->bgPos() + dir * kPush);
    return;
  }
  // No HUD: the keyboard-less fallback steers the character's controller directly.
  if (engine::GameObject* p = engine::GameObject::Find("Player"))
    if (auto* ac = p->GetComponent<ActorController>()) ac->moveDir = dir;
}

void AutoPlayer::Release() {
  if (_fingerDown) {
    if (VirtualJoystick* stick = _stick.get()) stick->PointerUp();
    _fingerDown = false;
  }
  _lastSteer = {};
}

void AutoPlayer::AnswerPops() {
  // An advert on screen is watched to its end, as a player after the reward would.
  if (engine::GameObject::Find("HouseAdvert(Clone)")) {
    _popTimer = 0;
    return;
  }
  // The card choice: the first offered card (never the advert re-deal, never the dim layer). The
  // revive offer: use the repair tool.
  std::vector<engine::Button*>& choices = _choices;
  choices.clear();
  if (engine::GameObject* cards = engine::GameObject::Find("Canvas/Pop/ChooseCardPop(Clone)")) {
    static std::vector<CardSlot*> slots;
    cards->GetComponentsInChildren<CardSlot>(slots);
    for (CardSlot* slot : slots)
      if (engine::Button* b = slot->btn.get()) choices.push_back(b);
  } else if (engine::GameObject* revive = engine::GameObject::Find("Canvas/Pop/ItemUsePop(Clone)")) {
    revive->GetComponentsInChildren<engine::Button>(choices);
    std::erase_if(choices, [](engine::Button* b) { return b->gameObject().name != "UseBtn"; });
  }
  if (choices.empty()) {
    _popTimer = 0;
    return;
  }
  // Give the pop-up a moment to lay out, as a player would look before tapping.
  _popTimer += engine::Time::unscaledDeltaTime;
  if (_popTimer < kPopLook) return;
  for (engine::Button* b : choices) {
    if (!b->interactable) continue;
    _popTimer = 0;
    b->onClick.Invoke();
    return;
  }
}

}  // namespace game
