// SPDX-License-Identifier: MIT
// The player's character skins, the heavy balls, the chain and the ball glows.
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// Colours and headwear of one skin. The hat code picks the branch of the switch at the end of
// drawCharacter; accent colours the bandana and the wizard hat, while the helmet and the crown
// bring fixed colours.
struct SkinLook {
  Col body, belly, feet, accent;
  int hat;  // 0 bandana, 1 horned helmet, 2 wizard hat, 3 crown
};

// Skin 21 has no case of its own and takes the default, as does an unknown id, so a wrong number
// gives the blue bandana look instead of an error.
SkinLook skinLook(int skin) {
  switch (skin) {
    // The hats follow the skin table's names: 22 the ninja's dark headband, 23 the knight's helmet,
    // 24 the mage's hat.
    case 22:
      return {hex(0xff6f7d), hex(0xffd0c8), hex(0xc43e52), hex(0x2b2440), 0};
    case 23:
      return {hex(0xffd23f), hex(0xfff2b8), hex(0xd99a1e), hex(0xb8c3d4), 1};
    case 24:
      return {hex(0x5fd35a), hex(0xd9f7c4), hex(0x2f9a3a), hex(0x7a4ee0), 2};
    default:
      return {hex(0x4aa8ff), hex(0xd4ecff), hex(0x2a6fc9), hex(0xf04b3f), 0};
  }
}

// All coordinates are for a 128 px frame and scaled by k.
void drawCharacter(Canvas& cv, int skin, Pose pose, int frame, float k) {
  SkinLook L = skinLook(skin);
  // Scales a design point, or a pair of radii, to pixels. At 192 pixels k is 1.5, so x 62 becomes
  // 93. Single lengths don't pass through here and must be multiplied by k where they are used.
  auto P = [k](float x, float y) { return V2{x * k, y * k}; };
  float bob = 0, squash = 1, footA = 0, footB = 0, lean = 0;
  if (pose == Pose::Idle) {
    // One sine cycle over four frames gives squash 1, 1.035, 1, 0.965, so frame 4 would equal
    // frame 0 and the loop closes. y grows downwards, so a negative bob lifts the body.
    float t = frame / 4.f * 2 * kPi;
    squash = 1 + 0.035f * std::sin(t);
    bob = -1.5f * std::sin(t);
  } else if (pose == Pose::Walk) {
    float t = frame / 6.f * 2 * kPi;
    // Six frames are 60 degrees apart, giving footA 0, 7.8, 7.8, 0, -7.8, -7.8 with footB its
    // mirror.
    footA = 9 * std::sin(t);
    footB = -footA;
    bob = -3 * std::fabs(std::sin(t));
    lean = 0.06f;
  } else {
    squash = frame == 0 ? 0.9f : 0.96f;
    lean = -0.12f;
  }
  // Flattening widens the body: at squash 0.9, ry is 36 and rx about 42.2, which keeps rx * rx *
  // ry at 64000 as if the volume stayed the same.
  float cx = 62, cy = 70 + bob, rx = 40 / std::sqrt(squash), ry = 40 * squash;
  if (pose == Pose::Hurt) cx -= frame == 0 ? 4 : 2;
  V2 c = P(cx, cy);
  // feet first (behind the body)
  float fy = 104;
  for (float off : {footB, footA}) {
    bool back = off == footB;
    // A foot ahead of its rest place is raised by a quarter of its offset, so 7.8 forward is about
    // 2 up; a foot behind stays on the ground line.
    Shape f = ellipse(P(cx - 8 + (back ? -10 : 12) + off, fy - std::max(0.f, off) * 0.25f), P(13, 8));
    cv.fill(f, vgrad(f.bounds, lighten(L.feet, back ? 0 : 0.15f), darken(L.feet, 0.15f)));
  }
  Shape body = ellipse(c, P(rx, ry)).rotated(lean, c);
  cv.fill(body, radial(P(cx - 14, cy - 20), 70 * k, lighten(L.body, 0.35f), darken(L.body, 0.12f)));
  Shape belly = ellipse(P(cx + 6, cy + 14), P(24, 18)) & body.offset(-5 * k);
  cv.fill(belly, withA(L.belly, 0.9f));
  // hand (front) holding the chain
  float hy = cy + 14 + (pose == Pose::Walk ? -footA * 0.3f : 0);
  Shape hand = circle(P(cx + 34, hy), 9 * k);
  // eyes look right
  float ey = cy - 8;
  if (pose == Pose::Hurt) {
    for (float ex : {cx + 8, cx + 28}) {
      cv.fill(capsule(P(ex - 6, ey - 6), P(ex + 6, ey + 6), 3 * k) |
                  capsule(P(ex + 6, ey - 6), P(ex - 6, ey + 6), 3 * k),
              pal::ink);
    }
    cv.fill(ellipse(P(cx + 20, cy + 14), P(7, 5)), pal::ink);
  } else {
    bool blink = pose == Pose::Idle && frame == 2;
    for (float ex : {cx + 6, cx + 27}) {
      if (blink) {
        cv.fill(capsule(P(ex - 7, ey + 2), P(ex + 7, ey + 2), 2.5f * k), pal::ink);
        continue;
      }
      cv.fill(ellipse(P(ex, ey), P(9, 11)), pal::white);
      cv.fill(ellipse(P(ex + 3.5f, ey + 1), P(5, 6.5f)), pal::ink);
      cv.fill(circle(P(ex + 5, ey - 2), 2 * k), pal::white);
    }
    cv.fill(arcBand(P(cx + 18, cy + 6), 7 * k, 2.6f * k, 0.35f, kPi - 0.35f), pal::ink);
  }
  for (float bx : {cx - 2, cx + 36}) cv.fill(ellipse(P(bx, cy + 6), P(6, 3.5f)), withA(hex(0xff7a9a), 0.55f));
  cv.fill(hand, vgrad(hand.bounds, lighten(L.body, 0.2f), darken(L.body, 0.1f)));
  // the hat gives each skin its own silhouette
  float top = cy - ry;
  switch (L.hat) {
    case 0: {
      Shape band = (body & rrect(P(cx, top + 14), P(50, 7), 0));
      cv.fill(band, L.accent);
      Shape tail = taper(P(cx - 36, top + 16), P(cx - 54, top + 26 + footA * 0.3f), 6 * k, 4 * k) |
                   taper(P(cx - 36, top + 16), P(cx - 52, top + 8 - footA * 0.3f), 6 * k, 4 * k);
      cv.fill(tail, darken(L.accent, 0.1f));
      break;
    }
    case 1: {
      // The ellipse spans top - 8 to top + 36 and the box cuts it off at top + 16, leaving a dome.
      // The bar filled next covers that cut edge.
      Shape helm = ellipse(P(cx, top + 14), P(36, 22)) & rrect(P(cx, top), P(50, 16), 0);
      cv.fill(helm, vgrad(helm.bounds, hex(0xe8edf4), hex(0x8f9bb0)));
      cv.fill(rrect(P(cx, top + 14), P(37, 4), 2 * k), hex(0x7c879c));
      Shape horns = taper(P(cx - 26, top + 6), P(cx - 44, top - 18), 7 * k, 2.5f * k) |
                    taper(P(cx + 26, top + 6), P(cx + 44, top - 18), 7 * k, 2.5f * k);
      cv.fill(horns, vgrad(horns.bounds, hex(0xfff7e0), hex(0xe0c89a)));
      break;
    }
    case 2: {
      Shape hat = polygon({P(cx - 40, top + 14), P(cx + 36, top + 14), P(cx - 14, top - 38)}).offset(3 * k);
      cv.fill(hat, vgrad(hat.bounds, lighten(L.accent, 0.2f), darken(L.accent, 0.15f)));
      cv.fill(rrect(P(cx - 2, top + 14), P(44, 6), 5 * k), darken(L.accent, 0.25f));
      cv.fill(star(P(cx - 8, top - 6), 5, 7 * k, 3 * k), pal::gold);
      break;
    }
    default: {
      Shape cr = polygon({P(cx - 24, top + 8), P(cx - 27, top - 16), P(cx - 12, top - 4), P(cx, top - 22),
                          P(cx + 12, top - 4), P(cx + 27, top - 16), P(cx + 24, top + 8)})
                     .offset(2 * k);
      cv.fill(cr, vgrad(cr.bounds, hex(0xffe46a), pal::goldDark));
      cv.fill(circle(P(cx, top - 2), 3.5f * k), hex(0xff4a6a));
      break;
    }
  }
}

struct BallLook {
  Col base;
  // The same number decides twice in drawBall: 0, 3 and 4 get spikes round the rim, and the switch
  // then picks the surface pattern, with none for 0.
  int motif;  // 0 spikes, 1 iron, 2 fire, 3 ice, 4 gold, 5 magic, 6 thunder
};
BallLook ballLook(int id) {
  switch (id) {
    case 12:
      return {hex(0x59606e), 1};
    case 13:
      return {hex(0xff5a1e), 2};
    case 14:
      return {hex(0x7fd6ff), 3};
    case 15:
      return {hex(0xffc62e), 4};
    case 16:
      return {hex(0x9a5cf0), 5};
    case 17:
      return {hex(0x2f4fa8), 6};
    default:
      return {hex(0x6f7a8e), 0};
  }
}

void drawBall(Canvas& cv, int id, V2 c, float r) {
  BallLook L = ballLook(id);
  Rng rng(uint64_t(id) * 77);
  if (L.motif == 0 || L.motif == 4 || L.motif == 3) {
    int n = L.motif == 3 ? 6 : 8;
    for (int i = 0; i < n; ++i) {
      float a = i * 2 * kPi / n + 0.2f;
      float len = L.motif == 3 ? 1.32f : 1.28f;
      Col sc = L.motif == 4 ? hex(0xffe9a0) : (L.motif == 3 ? hex(0xe2f7ff) : hex(0xd5dbe6));
      // The spike roots at 0.85 r lie under the ball, which is filled afterwards, so no gap shows.
      // For a 96 pixel sprite with eight spikes r is 28.8, the roots are at 24.5 and the tips at
      // 36.9.
      Shape sp =
          polygon({c + polar(a - 0.28f, r * 0.85f), c + polar(a, r * len), c + polar(a + 0.28f, r * 0.85f)});
      cv.fill(sp, linear(c + polar(a + kPi / 2, r * 0.3f), c + polar(a - kPi / 2, r * 0.3f), sc,
                         darken(sc, 0.3f)));
    }
  }
  Shape b = circle(c, r);
  cv.fill(b, radial(c + V2{-r * 0.35f, -r * 0.4f}, r * 1.7f, lighten(L.base, 0.5f), darken(L.base, 0.35f)));
  switch (L.motif) {
    case 1:
      cv.fill(b & ring(c, r * 1.6f, r * 0.22f).moved({r * 1.2f, 0}), withA(darken(L.base, 0.3f), 0.8f));
      for (int i = 0; i < 5; ++i) {
        V2 p = c + polar(-1.2f + i * 0.6f, r * 0.62f);
        cv.fill(circle(p, r * 0.09f), lighten(L.base, 0.4f));
      }
      break;
    case 2:
      for (int i = 0; i < 3; ++i) {
        float a = i * 2 * kPi / 3;
        cv.fill(b & arcBand(c + polar(a, r * 0.3f), r * 0.55f, r * 0.18f, a + 0.3f, a + 2.2f),
                withA(hex(0xffe05a), 0.9f));
      }
      cv.fill(circle(c, r * 0.28f), withA(hex(0xfff3a0), 0.9f));
      break;
    case 3:
      for (int i = 0; i < 5; ++i) {
        float a = i * 2 * kPi / 5;
        // The outer corners sit at 1.2 r because the straight edge between them passes at about
        // 1.15 r, outside the ball; the intersection then gives the wedge a round end.
        cv.fill(b & polygon({c, c + polar(a, r * 1.2f), c + polar(a + 0.6f, r * 1.2f)}),
                withA(pal::white, 0.18f + 0.08f * (i % 2)));
      }
      break;
    case 4:
      cv.fill(star(c, 5, r * 0.52f, r * 0.24f).offset(r * 0.04f), hex(0xfff3a8));
      cv.fill(ring(c, r * 0.78f, r * 0.06f), withA(pal::goldDark, 0.7f));
      break;
    case 5:
      cv.fill(b & ring(c, r * 0.62f, r * 0.08f), withA(hex(0xf0d8ff), 0.9f));
      for (int i = 0; i < 6; ++i) cv.fill(circle(c + polar(i * kPi / 3, r * 0.62f), r * 0.1f), hex(0xffffff));
      cv.fill(star(c, 4, r * 0.34f, r * 0.1f), hex(0xffffff));
      break;
    case 6: {
      Shape bolt = polygon({c + V2{r * 0.1f, -r * 0.75f}, c + V2{-r * 0.35f, r * 0.08f},
                            c + V2{-r * 0.02f, r * 0.08f}, c + V2{-r * 0.15f, r * 0.75f},
                            c + V2{r * 0.4f, -r * 0.15f}, c + V2{r * 0.05f, -r * 0.15f}});
      cv.fill(bolt, hex(0xffe94a));
      break;
    }
    default:
      break;
  }
  Shape hl = ellipse(c + V2{-r * 0.34f, -r * 0.42f}, {r * 0.3f, r * 0.17f})
                 .rotated(-0.6f, c + V2{-r * 0.34f, -r * 0.42f});
  cv.fill(hl, withA(pal::white, 0.75f));
  (void)rng;
}

// The counts 4 and 6 must match the divisors in drawCharacter, or the idle and walk loops no
// longer close. The 192 pixel picture is drawn afresh at that size rather than enlarged.
void players(Output& out, int skin) {
  std::string dir = "Art/Player/Skin" + std::to_string(skin) + "/";
  auto save = [&](const std::string& name, Pose p, int f) {
    out.png(dir + name, playerFrame(skin, p, f, 128));
  };
  for (int i = 0; i < 4; ++i) save("idle_" + std::to_string(i), Pose::Idle, i);
  for (int i = 0; i < 6; ++i) save("walk_" + std::to_string(i), Pose::Walk, i);
  for (int i = 0; i < 2; ++i) save("hurt_" + std::to_string(i), Pose::Hurt, i);
  out.png("Art/Skin/Skin" + std::to_string(skin), playerFrame(skin, Pose::Idle, 0, 192));
}

void balls(Output& out, int id) {
  out.png("Art/Player/" + std::to_string(id), ballSprite(id, 96));
  out.png("Art/Skin/Skin" + std::to_string(id), ballSprite(id, 160));
  // the glow that follows the ball
  BallLook L = ballLook(id);
  // Spiked and iron balls are grey and the thunder ball is dark, so they get fixed pale glows; the
  // others lighten their own base colour.
  Col g =
      L.motif == 1 || L.motif == 0 ? hex(0xdfe8ff) : (L.motif == 6 ? hex(0x6ab8ff) : lighten(L.base, 0.25f));
  Canvas cv(160, 160);
  V2 c{80, 80};
  cv.glow(circle(c, 30), withA(g, 0.55f), 48);
  cv.fill(ring(c, 56, 5), withA(g, 0.35f));
  // Seeding from the id repeats the same sparkles on each run. A star centre is at most 70 from
  // the middle and its radius at most 9, so 79 fits the 80 available.
  Rng rng(uint64_t(id) * 131);
  for (int i = 0; i < 7; ++i) {
    float a = rng.range(0, 2 * kPi), d = rng.range(40, 70);
    cv.fill(star(c + polar(a, d), 4, rng.range(5, 9), 2), withA(lighten(g, 0.5f), 0.9f));
  }
  out.png("Art/BallEffect/" + std::to_string(id), cv);
}

}  // namespace

// Draws the character on its own layer, outlines it, and lays it over a blurred shadow. The tint
// comes before the outline so that the ink keeps its colour, and the blur comes before the draw so
// that the character stays sharp.
Canvas playerFrame(int skin, Pose pose, int frame, int size) {
  float k = size / 128.f;
  Canvas lay(size, size);
  drawCharacter(lay, skin, pose, frame, k);
  if (pose == Pose::Hurt && frame == 0) lay.tint(hex(0xff7070), 0.4f);
  Canvas o = outlined(lay, 4 * k, pal::ink);
  Canvas cv(size, size);
  cv.fill(ellipse({62 * k, 112 * k}, {34 * k, 8 * k}), withA(pal::ink, 0.3f));
  cv.blur(2 * k);
  cv.draw(o, 0, 0);
  return cv;
}

Canvas ballSprite(int id, int size) {
  Canvas lay(size, size);
  // The longest spike reaches 1.32 * 0.3 = 0.396 of the size. With the centre at 0.48 that leaves
  // about 0.084 above it, 8 pixels of 96, for the outline.
  float r = size * 0.3f;
  drawBall(lay, id, {size * 0.5f, size * 0.48f}, r);
  return finish(lay, std::max(3.f, size / 32.f), size / 32.f, 0.35f);
}

void addCharacterJobs(std::vector<Job>& jobs) {
  // The id is captured by value because the job can run after the loop variable is gone.
  for (int s = 21; s <= 24; ++s) jobs.push_back([s](Output& o) { players(o, s); });
  for (int b = 11; b <= 17; ++b) jobs.push_back([b](Output& o) { balls(o, b); });
  jobs.push_back([](Output& o) {
    Canvas lay(40, 28);
    Shape link = rrect({20, 14}, {14, 8}, 8) - rrect({20, 14}, {8, 3}, 3);
    lay.fill(link, vgrad(link.bounds, hex(0xeef2f8), hex(0x7d8799)));
    o.png("Art/Player/chain_link", finish(lay, 2, 1, 0.25f));
  });
}

}  // namespace art
