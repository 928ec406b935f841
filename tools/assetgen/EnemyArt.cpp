// SPDX-License-Identifier: MIT
// Every enemy kind: a chunky cartoon creature with its own silhouette and colour.
// Frames: walk_0..3, hit_0, and for the kinds that wind up an attack, ready_0 and attack_0.
#include <map>
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// Selects the branch of the switch in drawEnemy. That switch has no default, so a value added here
// without a case there would draw only the speed lines or the alarm and no creature. Hedgehog also
// makes enemyJob write the roll frames.
enum class Body {
  Slime,
  Dummy,
  Tank,
  Hedgehog,
  Bull,
  Beetle,
  Ninja,
  Factory,
  Soldier,
  BombGuy,
  Cannon,
  Golem,
  Gun,
  BigBoar,
  BombKing
};

struct Look {
  Body body;
  Col col;
  // Side of the square frame in pixels. drawEnemy divides it by 2.9 to get the pixels in one unit,
  // so a larger number enlarges the same drawing.
  int size;
  // True makes enemyJob write ready_0 and attack_0 besides the walk and hit frames.
  bool attacks;
  // True makes enemyFrame mirror the finished drawing from left to right.
  bool facesLeft;
};

// Built on the first call and kept for the whole run, so references into the map stay valid.
// std::map sorts by name, which also fixes the order of enemyKinds.
const std::map<std::string, Look>& looks() {
  static const std::map<std::string, Look> m = {
      {"EnemyNormal", {Body::Slime, hex(0x6fd44a), 112, false, false}},
      {"EnemyTest", {Body::Dummy, hex(0xd9b07a), 112, false, false}},
      {"EnemyChain", {Body::Tank, hex(0x7f8aa3), 128, false, false}},
      {"EnemyRotate", {Body::Hedgehog, hex(0xa667e8), 112, true, false}},
      {"EnemySprint", {Body::Bull, hex(0xe8473a), 120, true, false}},
      {"EnemySprintDouble", {Body::Beetle, hex(0xff9a2a), 120, true, false}},
      {"EnemyDarts", {Body::Ninja, hex(0x2fb8a8), 112, true, false}},
      {"EnemyFactory", {Body::Factory, hex(0xb8763e), 144, false, false}},
      {"EnemyFactorySoldier", {Body::Soldier, hex(0xf2c13a), 88, false, false}},
      {"EnemyBomb", {Body::BombGuy, hex(0x3c4158), 112, false, false}},
      {"EnemyShoot", {Body::Cannon, hex(0x3f7fe0), 112, false, false}},
      {"BossStrong", {Body::Golem, hex(0xc8402e), 256, true, true}},
      {"BossStrongGun", {Body::Gun, hex(0x6d7890), 112, true, true}},
      {"BossSprint", {Body::BigBoar, hex(0x8a4fd8), 256, true, false}},
      {"BossBomb", {Body::BombKing, hex(0x2f3448), 256, true, false}},
  };
  return m;
}

// Lets the drawing code work in units around the body centre. P adds the origin and is for points;
// S just scales and is for lengths, so passing a radius through P would shift it by the origin.
// The canvas is a reference and must outlive the pen.
struct Pen {
  Canvas& cv;
  float k;  // pixels per unit; the creature is about 2 units tall
  V2 o;     // origin (body centre)
  V2 P(float x, float y) const { return o + V2{x * k, y * k}; }
  float S(float v) const { return v * k; }
};

// a is the left eye and b the right, in units. The order matters when angry, as the brows slope
// down from the outer ends to the inner ones and would tilt the other way if swapped. look moves
// the pupil sideways by that share of r; at 0.35 its edge reaches 0.35 + 0.55 = 0.9 r, still
// inside the white.
void eyes(const Pen& p, V2 a, V2 b, float r, bool angry, float look = 0.35f) {
  for (V2 e : {a, b}) {
    p.cv.fill(ellipse(p.P(e.x, e.y), {p.S(r), p.S(r * 1.15f)}), pal::white);
    p.cv.fill(circle(p.P(e.x + r * look, e.y + r * 0.15f), p.S(r * 0.55f)), pal::ink);
    p.cv.fill(circle(p.P(e.x + r * look + r * 0.2f, e.y - r * 0.15f), p.S(r * 0.18f)), pal::white);
  }
  if (angry) {
    p.cv.fill(capsule(p.P(a.x - r, a.y - r * 1.5f), p.P(a.x + r * 0.9f, a.y - r * 0.9f), p.S(r * 0.28f)),
              pal::ink);
    p.cv.fill(capsule(p.P(b.x - r * 0.9f, b.y - r * 0.9f), p.P(b.x + r, b.y - r * 1.5f), p.S(r * 0.28f)),
              pal::ink);
  }
}

// The two feet get opposite offsets. At phase 0.22 the right one goes 0.11 forward and 0.066 up,
// while the left goes 0.11 back and stays down because a negative offset gives no lift.
void feet(const Pen& p, float y, float spread, float phase, Col c, float r = 0.24f) {
  for (int i = 0; i < 2; ++i) {
    float off = (i ? 1 : -1) * phase;
    V2 f = p.P((i ? spread : -spread) + off * 0.5f, y - std::max(0.f, off) * 0.3f);
    Shape s = ellipse(f, {p.S(r * 1.3f), p.S(r * 0.8f)});
    p.cv.fill(s, vgrad(s.bounds, lighten(c, 0.1f), darken(c, 0.25f)));
  }
}

// The light spot is tied to the pen's origin, up and to the left, and not to the shape, so
// differently sized parts of a creature are lit from the same point.
Paint bodyPaint(const Pen& p, Col c) {
  return radial(p.P(-0.35f, -0.5f), p.S(2.2f), lighten(c, 0.38f), darken(c, 0.2f));
}

// clip is matched by name, and an unknown name gives the neutral pose. "roll" counts as an attack,
// so it gets the stretch and the speed lines too. Layers go down in code order, so what is filled
// later covers what came before.
void drawEnemy(Canvas& cv, const Look& L, const std::string& clip, int frame) {
  // 2.9 units across leave room round a creature about 2 units wide for horns, spikes and outline;
  // 112 pixels give 38.6 pixels a unit. enemyFrame repeats the 2.9 to place the shadow, so the two
  // must change together.
  const float k = L.size / 2.9f;
  float t = frame / 4.f * 2 * kPi;
  bool walk = clip == "walk", ready = clip == "ready", attack = clip == "attack" || clip == "roll",
       hit = clip == "hit";
  float bob = walk ? -0.05f * std::fabs(std::sin(t)) : 0;
  // Above 1 is tall and narrow, below 1 is low and wide: the wind-up crouches to 0.86 and the
  // attack stretches to 1.08.
  float sq = walk ? 1 + 0.05f * std::sin(2 * t) : (ready ? 0.86f : (attack ? 1.08f : (hit ? 0.92f : 1)));
  float phase = walk ? 0.22f * std::sin(t) : 0;
  // The bob is added to the origin, so it lifts the whole creature, feet included; the shadow in
  // enemyFrame ignores it.
  Pen p{cv, k, {L.size * 0.5f, L.size * (0.52f) + bob * k}};
  Col c = L.col;
  if (attack) {
    // speed lines behind
    for (int i = 0; i < 3; ++i)
      cv.fill(
          capsule(p.P(-1.25f, -0.4f + i * 0.4f), p.P(-0.75f + (i % 2) * 0.1f, -0.4f + i * 0.4f), p.S(0.05f)),
          withA(pal::white, 0.9f));
  }
  // Applies the squash to an ellipse: at 0.86 the hedgehog's radii 0.85 and 0.78 become about 0.92
  // wide and 0.67 high. Shapes that aren't built here have to use sq themselves, as the slime's
  // base and the golem's body do.
  auto blob = [&](V2 cc, V2 r) {
    return ellipse(p.P(cc.x, cc.y), {p.S(r.x / std::sqrt(sq)), p.S(r.y * sq)});
  };
  switch (L.body) {
    case Body::Slime: {
      Shape b = blob({0, 0.15f}, {0.95f, 0.8f}) |
                rrect(p.P(0, 0.62f), {p.S(0.95f / std::sqrt(sq)), p.S(0.3f)}, p.S(0.3f));
      cv.fill(b, bodyPaint(p, c));
      cv.fill(circle(p.P(-0.45f, -0.3f), p.S(0.12f)), withA(pal::white, 0.6f));
      eyes(p, {0.05f, 0.05f}, {0.5f, 0.05f}, 0.2f, false);
      cv.fill(arcBand(p.P(0.3f, 0.35f), p.S(0.14f), p.S(0.06f), 0.3f, kPi - 0.3f), pal::ink);
      break;
    }
    case Body::Dummy: {
      cv.fill(rrect(p.P(0, 0.8f), {p.S(0.08f), p.S(0.35f)}, p.S(0.04f)), hex(0x8a5a2e));
      cv.fill(rrect(p.P(0, 1.05f), {p.S(0.45f), p.S(0.08f)}, p.S(0.06f)), hex(0x8a5a2e));
      Shape b = blob({0, 0.05f}, {0.7f, 0.8f});
      cv.fill(b, bodyPaint(p, c));
      cv.fill(capsule(p.P(-1.0f, -0.05f + phase * 0.3f), p.P(1.0f, -0.05f - phase * 0.3f), p.S(0.13f)),
              hex(0xc8985a));
      cv.fill(ring(p.P(0.05f, 0.25f), p.S(0.28f), p.S(0.09f)) | circle(p.P(0.05f, 0.25f), p.S(0.09f)),
              pal::red);
      cv.fill(capsule(p.P(0.0f, -0.5f), p.P(0.35f, -0.3f), p.S(0.04f)) |
                  capsule(p.P(0.35f, -0.5f), p.P(0.0f, -0.3f), p.S(0.04f)),
              pal::ink);
      cv.fill(capsule(p.P(0.45f, -0.5f), p.P(0.75f, -0.3f), p.S(0.035f)) |
                  capsule(p.P(0.75f, -0.5f), p.P(0.45f, -0.3f), p.S(0.035f)),
              pal::ink);
      break;
    }
    case Body::Tank: {
      feet(p, 0.75f, 0.5f, phase, darken(c, 0.3f), 0.3f);
      Shape shell = blob({0, 0}, {1.05f, 0.85f});
      cv.fill(shell, bodyPaint(p, c));
      for (int i = 0; i < 5; ++i) {
        // Five spikes from about -2.79 to -0.39 radians cover the upper side of the shell, since
        // negative angles point up.
        float a = -kPi + 0.35f + i * 0.6f;
        V2 b = p.o + polar(a, p.S(0.8f));
        cv.fill(polygon({b + polar(a - 1.2f, p.S(0.16f)), b + polar(a, p.S(0.38f)),
                         b + polar(a + 1.2f, p.S(0.16f))}),
                hex(0xd8dde8));
      }
      cv.fill(ring(p.P(0, 0), p.S(0.55f), p.S(0.09f)) & shell, withA(darken(c, 0.35f), 0.8f));
      for (int i = 0; i < 3; ++i)
        cv.fill(rrect(p.P(-0.5f + i * 0.5f, 0.55f), {p.S(0.16f), p.S(0.09f)}, p.S(0.09f)) -
                    rrect(p.P(-0.5f + i * 0.5f, 0.55f), {p.S(0.08f), p.S(0.02f)}, p.S(0.02f)),
                hex(0xb8c0cf));
      eyes(p, {0.25f, -0.1f}, {0.62f, -0.1f}, 0.15f, true);
      break;
    }
    case Body::Hedgehog: {
      bool curled = ready || attack;
      // A roll turns the curled body a quarter turn a frame: the dark band shows the spin.
      float rot = clip == "roll" ? frame * kPi / 2 : (attack ? 0.5f : 0);
      int n = curled ? 14 : 9;
      for (int i = 0; i < n; ++i) {
        // The full circle divides by n, because the quill after the last one is the first again.
        // The open fan divides by n - 1, so that its end quills land exactly on -pi - 0.3 and 0.3.
        float a = curled ? i * 2 * kPi / n + rot : -kPi - 0.3f + i * (kPi + 0.6f) / (n - 1);
        V2 b = p.o + polar(a, p.S(0.7f));
        cv.fill(polygon({b + polar(a - 1.3f, p.S(0.2f)), b + polar(a, p.S(0.5f)),
                         b + polar(a + 1.3f, p.S(0.2f))}),
                darken(c, 0.35f));
      }
      if (!curled) feet(p, 0.72f, 0.4f, phase, hex(0xf0c8a0), 0.2f);
      Shape b = blob({0, 0.05f}, {0.85f, 0.78f});
      cv.fill(b, bodyPaint(p, c));
      if (curled) {
        // The band covers 4 of the 6.28 radians; the gap is what makes the turn visible, and four
        // quarter turns bring it back to the start.
        cv.fill(b & arcBand(p.o, p.S(0.45f), p.S(0.1f), rot, rot + 4), withA(darken(c, 0.3f), 0.7f));
      } else {
        cv.fill(ellipse(p.P(0.45f, 0.2f), {p.S(0.42f), p.S(0.4f)}), hex(0xf6d6b6));
        eyes(p, {0.3f, -0.05f}, {0.66f, -0.05f}, 0.14f, true);
        cv.fill(circle(p.P(0.86f, 0.25f), p.S(0.09f)), pal::ink);
      }
      break;
    }
    case Body::Bull:
    case Body::BigBoar:
    case Body::Beetle: {
      bool boar = L.body == Body::BigBoar, beetle = L.body == Body::Beetle;
      float lean = ready ? 0.18f : (attack ? 0.1f : 0);
      feet(p, 0.75f, 0.55f, phase, darken(c, 0.35f), 0.26f);
      Shape b = blob({0, 0.05f}, {1.0f, 0.78f});
      b = b.rotated(lean, p.o);
      cv.fill(b, bodyPaint(p, c));
      if (beetle) {
        cv.fill(b & capsule(p.P(-0.1f, -0.9f), p.P(-0.1f, 0.9f), p.S(0.035f)), withA(darken(c, 0.4f), 0.8f));
        cv.fill(taper(p.P(0.7f, -0.2f), p.P(1.15f, -0.85f), p.S(0.16f), p.S(0.04f)) |
                    taper(p.P(0.5f, -0.45f), p.P(0.65f, -1.0f), p.S(0.12f), p.S(0.03f)),
                hex(0x5a3a2a));
        eyes(p, {0.4f, -0.05f}, {0.72f, 0.0f}, 0.13f, true);
      } else {
        Col horn = boar ? hex(0xfff4d8) : hex(0xfff0cc);
        if (boar) {
          cv.fill(taper(p.P(0.7f, 0.35f), p.P(1.05f, -0.05f), p.S(0.11f), p.S(0.03f)), horn);
          for (int i = 0; i < 5; ++i)
            cv.fill(polygon({p.P(-0.6f + i * 0.25f, -0.7f), p.P(-0.5f + i * 0.25f, -1.05f),
                             p.P(-0.38f + i * 0.25f, -0.72f)}),
                    darken(c, 0.35f));
        } else {
          cv.fill(taper(p.P(0.35f, -0.55f), p.P(0.9f, -1.0f), p.S(0.13f), p.S(0.03f)) |
                      taper(p.P(-0.1f, -0.62f), p.P(-0.5f, -1.05f), p.S(0.13f), p.S(0.03f)),
                  horn);
        }
        cv.fill(ellipse(p.P(0.7f, 0.25f), {p.S(0.32f), p.S(0.24f)}), lighten(c, 0.45f));
        for (float x : {0.6f, 0.8f}) cv.fill(ellipse(p.P(x, 0.25f), {p.S(0.05f), p.S(0.07f)}), pal::ink);
        eyes(p, {0.22f, -0.22f}, {0.6f, -0.22f}, 0.14f, true);
        if (!boar) cv.fill(ring(p.P(0.7f, 0.45f), p.S(0.1f), p.S(0.04f)), pal::gold);
      }
      if (ready) {
        for (int i = 0; i < 2; ++i)
          cv.fill(circle(p.P(-1.05f - i * 0.12f, 0.55f - i * 0.25f), p.S(0.12f - i * 0.03f)),
                  withA(pal::white, 0.85f));
      }
      break;
    }
    case Body::Ninja: {
      feet(p, 0.75f, 0.4f, phase, hex(0x24344a), 0.22f);
      Shape b = blob({0, 0.05f}, {0.85f, 0.82f});
      cv.fill(b, bodyPaint(p, c));
      Shape mask = b & rrect(p.P(0, -0.1f), {p.S(1), p.S(0.2f)}, 0);
      cv.fill(mask, hex(0x24344a));
      cv.fill(taper(p.P(-0.8f, -0.15f), p.P(-1.15f, 0.15f + phase * 0.4f), p.S(0.1f), p.S(0.05f)),
              hex(0x24344a));
      eyes(p, {0.22f, -0.1f}, {0.56f, -0.1f}, 0.12f, true);
      // The hand is drawn up and back for the wind-up and held forward otherwise; the throwing
      // star is placed relative to it and follows.
      float hx = ready ? -0.4f : 0.75f, hy = ready ? -0.6f : 0.35f;
      cv.fill(circle(p.P(hx, hy), p.S(0.16f)), lighten(c, 0.2f));
      cv.fill(star(p.P(hx + 0.15f, hy - 0.2f), 4, p.S(0.22f), p.S(0.06f)), hex(0xdfe5ef));
      break;
    }
    case Body::Factory: {
      float puff = walk ? 0.08f * std::sin(t) : 0;
      cv.fill(rrect(p.P(0.45f, -0.75f), {p.S(0.16f), p.S(0.35f)}, p.S(0.04f)), hex(0x6d6a78));
      for (int i = 0; i < 3; ++i)
        cv.fill(circle(p.P(0.45f + i * 0.12f, -1.1f - i * 0.12f - puff), p.S(0.12f + i * 0.04f)),
                withA(hex(0xe8e4ee), 0.9f - i * 0.2f));
      Shape roof = polygon({p.P(-1.0f, -0.3f), p.P(-0.5f, -0.75f), p.P(-0.5f, -0.3f), p.P(0, -0.75f),
                            p.P(0, -0.3f), p.P(1.0f, -0.3f)});
      // Walls and roof become one shape, so a single gradient runs over both without a seam. They
      // bypass blob, so the squash doesn't bend the building; its walk shows in the bob, the smoke
      // and the shutter.
      Shape b = rrect(p.P(0, 0.3f), {p.S(1.0f), p.S(0.65f)}, p.S(0.12f)) | roof;
      cv.fill(b, vgrad(b.bounds, lighten(c, 0.3f), darken(c, 0.2f)));
      cv.fill(rrect(p.P(0.2f, 0.6f), {p.S(0.3f), p.S(0.35f)}, p.S(0.08f)), hex(0x3a2a28));
      cv.fill(
          rrect(p.P(0.2f, 0.6f + (walk ? 0.1f * std::fabs(std::sin(t)) : 0)), {p.S(0.28f), p.S(0.05f)}, 0),
          hex(0xffc62e));
      eyes(p, {-0.55f, 0.05f}, {-0.15f, 0.05f}, 0.15f, true);
      for (float x : {-0.7f, 0.7f}) cv.fill(circle(p.P(x, 0.9f), p.S(0.13f)), hex(0x4a4656));
      break;
    }
    case Body::Soldier: {
      feet(p, 0.72f, 0.35f, phase * 1.3f, hex(0x5a4a3a), 0.22f);
      Shape b = blob({0, 0.1f}, {0.75f, 0.72f});
      cv.fill(b, bodyPaint(p, c));
      // The helmet is the slice of the body between -0.82 and -0.18, so it still fits the head
      // under a squash; the brim filled next lies along its lower edge.
      Shape helm = b & rrect(p.P(0, -0.5f), {p.S(1), p.S(0.32f)}, 0);
      cv.fill(helm, hex(0x6f8a4a));
      cv.fill(rrect(p.P(0.2f, -0.2f), {p.S(0.75f), p.S(0.07f)}, p.S(0.05f)), hex(0x56703a));
      eyes(p, {0.18f, 0.1f}, {0.48f, 0.1f}, 0.12f, true);
      cv.fill(capsule(p.P(0.6f, 0.55f), p.P(1.1f, -0.2f), p.S(0.06f)), hex(0x8a5a2e));
      cv.fill(polygon({p.P(1.1f, -0.45f), p.P(1.2f, -0.15f), p.P(1.0f, -0.2f)}).offset(p.S(0.03f)),
              hex(0xdfe5ef));
      break;
    }
    case Body::BombGuy:
    case Body::BombKing: {
      bool king = L.body == Body::BombKing;
      feet(p, 0.8f, 0.45f, phase, hex(0xffa63d), 0.22f);
      // The body is shaped here but filled after the cap, fuse and spark, so that it covers the
      // foot of the cap: the cap reaches down to -0.74 and the body starts at -0.83.
      Shape b = blob({0, 0.05f}, {0.88f, 0.88f});
      cv.fill(rrect(p.P(0.1f, -0.88f), {p.S(0.2f), p.S(0.14f)}, p.S(0.04f)), hex(0x6d7288));
      cv.fill(taper(p.P(0.1f, -0.95f), p.P(0.4f, -1.15f), p.S(0.05f), p.S(0.04f)), hex(0xc89a5a));
      float sp = walk ? 0.04f * std::sin(3 * t) : 0;
      cv.glow(circle(p.P(0.45f, -1.2f), p.S(0.08f)), withA(hex(0xffd23a), 0.7f), p.S(0.15f));
      cv.fill(star(p.P(0.45f, -1.2f), 6, p.S(0.2f + sp), p.S(0.08f)), hex(0xffd23a));
      cv.fill(b, radial(p.P(-0.3f, -0.35f), p.S(1.6f), lighten(c, 0.3f), darken(c, 0.3f)));
      cv.fill(ellipse(p.P(-0.4f, -0.4f), {p.S(0.2f), p.S(0.12f)}).rotated(-0.7f, p.P(-0.4f, -0.4f)),
              withA(pal::white, 0.55f));
      eyes(p, {0.1f, 0.0f}, {0.5f, 0.0f}, 0.17f, true);
      cv.fill(arcBand(p.P(0.3f, 0.55f), p.S(0.18f), p.S(0.07f), kPi + 0.4f, 2 * kPi - 0.4f), pal::white);
      if (king) {
        Shape cr = polygon({p.P(-0.55f, -0.6f), p.P(-0.6f, -1.0f), p.P(-0.35f, -0.8f), p.P(-0.2f, -1.1f),
                            p.P(-0.05f, -0.8f), p.P(0.15f, -1.0f), p.P(0.1f, -0.6f)})
                       .rotated(-0.25f, p.P(-0.2f, -0.8f));
        cv.fill(cr, vgrad(cr.bounds, hex(0xffe46a), pal::goldDark));
      }
      break;
    }
    case Body::Cannon: {
      feet(p, 0.78f, 0.45f, phase, darken(c, 0.35f), 0.24f);
      // Both barrel parts add rec, so they slide together. The rear end lies under the body, which
      // is filled later, so no gap opens.
      float rec = ready || attack ? -0.12f : 0;
      Shape barrel = rrect(p.P(0.85f + rec, 0.0f), {p.S(0.45f), p.S(0.22f)}, p.S(0.08f));
      cv.fill(barrel, vgrad(barrel.bounds, hex(0xa8b2c4), hex(0x4c5568)));
      cv.fill(rrect(p.P(1.25f + rec, 0.0f), {p.S(0.08f), p.S(0.27f)}, p.S(0.04f)), hex(0x3a4152));
      Shape b = blob({0, 0.05f}, {0.85f, 0.8f});
      cv.fill(b, bodyPaint(p, c));
      cv.fill(b & rrect(p.P(0, 0.5f), {p.S(1), p.S(0.1f)}, 0), withA(darken(c, 0.35f), 0.7f));
      eyes(p, {-0.05f, -0.25f}, {0.35f, -0.25f}, 0.16f, true);
      break;
    }
    case Body::Golem: {
      // faces left: stands at the right and fires across the arena
      Shape b = rrect(p.P(0, 0.05f), {p.S(0.95f / std::sqrt(sq)), p.S(0.85f * sq)}, p.S(0.4f));
      Shape arms = circle(p.P(-0.95f, 0.35f + phase * 0.2f), p.S(0.32f)) |
                   circle(p.P(0.95f, 0.35f - phase * 0.2f), p.S(0.32f));
      feet(p, 0.92f, 0.5f, phase * 0.5f, darken(c, 0.45f), 0.3f);
      cv.fill(arms, bodyPaint(p, darken(c, 0.1f)));
      cv.fill(b, bodyPaint(p, c));
      Shape plate = rrect(p.P(0, 0.3f), {p.S(0.55f), p.S(0.35f)}, p.S(0.15f));
      cv.fill(plate, vgrad(plate.bounds, hex(0xdfe5ef), hex(0x8c96a8)));
      cv.fill(star(p.P(0, 0.3f), 5, p.S(0.22f), p.S(0.1f)), pal::gold);
      Shape visor = rrect(p.P(-0.1f, -0.35f), {p.S(0.62f), p.S(0.18f)}, p.S(0.12f));
      cv.fill(visor, hex(0x2a1b38));
      Col eye = ready || attack ? hex(0xfff06a) : hex(0xff6a3a);
      for (float x : {-0.45f, 0.1f})
        cv.glow(ellipse(p.P(x, -0.35f), {p.S(0.12f), p.S(0.07f)}), eye, p.S(0.06f));
      for (float x : {-0.6f, 0.6f})
        cv.fill(polygon({p.P(x - 0.15f, -0.7f), p.P(x, -1.1f), p.P(x + 0.15f, -0.7f)}), hex(0xdfe5ef));
      break;
    }
    case Body::Gun: {
      Shape mount = circle(p.P(0.3f, 0.1f), p.S(0.6f));
      cv.fill(mount, bodyPaint(p, c));
      // The barrel points to the left, so a positive shift drives it back into the mount when it
      // fires.
      float rec = attack ? 0.15f : 0;
      Shape barrel = rrect(p.P(-0.55f + rec, 0.05f), {p.S(0.6f), p.S(0.25f)}, p.S(0.1f));
      cv.fill(barrel, vgrad(barrel.bounds, hex(0xc0c8d8), hex(0x4c5568)));
      cv.fill(rrect(p.P(-1.1f + rec, 0.05f), {p.S(0.1f), p.S(0.32f)}, p.S(0.05f)), hex(0x3a4152));
      cv.glow(circle(p.P(0.35f, 0.05f), p.S(0.17f)), ready ? hex(0xfff06a) : hex(0xff4a3a), p.S(0.1f));
      cv.fill(ring(p.P(0.3f, 0.1f), p.S(0.45f), p.S(0.06f)), withA(darken(c, 0.4f), 0.7f));
      break;
    }
  }
  if (ready) {
    // The wind-up alarm: a red badge with a white "!" over the head, so the attack can be seen coming.
    V2 b = p.P(-0.7f, -1.02f);
    // b is already in pixels, so the badge is built from r and plain offsets. Its top is at -1.29
    // units while the frame ends at about -1.51, which leaves room for the glow. The mark is
    // symmetrical and survives the mirroring in enemyFrame.
    float r = p.S(0.27f);
    cv.glow(circle(b, r), withA(hex(0xff3a2a), 0.6f), r * 0.8f);
    cv.fill(circle(b, r), radial(b - V2{r * 0.3f, r * 0.3f}, r * 1.6f, hex(0xff7a5a), hex(0xd81e1e)));
    cv.fill(capsule(b + V2{0, -r * 0.55f}, b + V2{0, r * 0.12f}, r * 0.16f) |
                circle(b + V2{0, r * 0.5f}, r * 0.17f),
            pal::white);
  }
  (void)L.facesLeft;
}

// at throws std::out_of_range for a kind that isn't in the table. The four walk frames match the
// quarter-cycle steps in drawEnemy.
void enemyJob(Output& out, const std::string& kind) {
  const Look& L = looks().at(kind);
  std::string dir = "Art/Enemy/" + kind + "/";
  for (int i = 0; i < 4; ++i) out.png(dir + "walk_" + std::to_string(i), enemyFrame(kind, "walk", i));
  out.png(dir + "hit_0", enemyFrame(kind, "hit", 0));
  if (L.attacks) {
    out.png(dir + "ready_0", enemyFrame(kind, "ready", 0));
    out.png(dir + "attack_0", enemyFrame(kind, "attack", 0));
  }
  if (L.body == Body::Hedgehog)
    for (int i = 0; i < 4; ++i) out.png(dir + "roll_" + std::to_string(i), enemyFrame(kind, "roll", i));
}

}  // namespace

const std::vector<std::string>& enemyKinds() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> r;
    for (const auto& [k, l] : looks()) r.push_back(k);
    return r;
  }();
  return v;
}

// The order of steps matters. Mirroring comes first, the hit tint comes before the outline so that
// the ink stays dark, and the shadow is blurred before the creature is drawn over it, so that the
// creature stays sharp. An unknown kind throws from at.
Canvas enemyFrame(const std::string& kind, const std::string& clip, int frame) {
  const Look& L = looks().at(kind);
  Canvas lay(L.size, L.size);
  drawEnemy(lay, L, clip, frame);
  if (L.facesLeft) {
    // A second canvas is needed because mirroring in place would overwrite pixels still to be
    // read: at size 256, column 0 takes column 255 and column 255 takes column 0.
    Canvas f(L.size, L.size);
    for (int y = 0; y < L.size; ++y)
      for (int x = 0; x < L.size; ++x) {
        const float* s = lay.px(L.size - 1 - x, y);
        float* d = f.px(x, y);
        for (int c = 0; c < 4; ++c) d[c] = s[c];
      }
    lay = f;
  }
  if (clip == "hit") lay.tint(pal::white, 0.55f);
  // The floor of 3 keeps the line readable on small creatures: size 88 would give 2.9, while 256
  // gives 8.5.
  float ol = std::max(3.f, L.size / 30.f);
  Canvas o = outlined(lay, ol, pal::ink);
  Canvas cv(L.size, L.size);
  float k = L.size / 2.9f;
  cv.fill(ellipse({L.size * 0.5f, L.size * 0.52f + k * 1.0f}, {k * 0.85f, k * 0.16f}), withA(pal::ink, 0.3f));
  cv.blur(L.size / 60.f + 1);
  cv.draw(o, 0, 0);
  return cv;
}

void addEnemyJobs(std::vector<Job>& jobs) {
  for (const auto& k : enemyKinds()) jobs.push_back([k](Output& o) { enemyJob(o, k); });
}

}  // namespace art
