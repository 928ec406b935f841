// SPDX-License-Identifier: MIT
// Missiles, warnings, frame effects and the arena tiles.
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// Four layers from back to front: soft halo, ink disc 2 pixels larger than the orb, shaded body,
// highlight. The rim width is fixed and doesn't grow with r. Callers put their tails down first so
// that the orb covers the wide end.
void glowOrb(Canvas& cv, V2 c, float r, Col core, Col edge, Col halo) {
  cv.glow(circle(c, r), withA(halo, 0.55f), r * 1.1f);
  cv.fill(circle(c, r).offset(2), pal::ink);
  cv.fill(circle(c, r), radial(c + V2{-r * 0.3f, -r * 0.3f}, r * 1.5f, core, edge));
  cv.fill(circle(c + V2{-r * 0.32f, -r * 0.32f}, r * 0.28f), withA(pal::white, 0.9f));
}

void missiles(Output& out) {
  {
    Canvas cv(80, 80);
    cv.fill(taper({10, 40}, {40, 40}, 4, 16), withA(hex(0xff7a2a), 0.55f));
    glowOrb(cv, {44, 40}, 16, hex(0xfff0a0), hex(0xff4a1a), hex(0xff6a2a));
    out.png("Art/Missile/MagicMissile", cv);
  }
  {
    Canvas cv(112, 64);
    cv.glow(capsule({30, 32}, {80, 32}, 14), withA(hex(0xff3a1a), 0.5f), 14);
    cv.fill(taper({90, 32}, {104, 32}, 12, 3), withA(hex(0xffb03a), 0.7f));
    Shape b = capsule({28, 32}, {78, 32}, 15);
    cv.fill(b.offset(2.5f), pal::ink);
    cv.fill(b, vgrad(b.bounds, hex(0xffd05a), hex(0xe8321c)));
    cv.fill(capsule({30, 26}, {70, 26}, 4), withA(pal::white, 0.7f));
    out.png("Art/Missile/BossBullet", cv);  // flies left
  }
  {
    Canvas lay(80, 80);
    drawGlyph(lay, Glyph::Bomb, {38, 44}, 30, pal::red);
    // Atop paints only where the layer already has pixels, so the red ring can't spill past the
    // bomb.
    lay.fill(ring({36, 49}, 15, 4), withA(hex(0xff3a2a), 0.9f), Blend::Atop);
    out.png("Art/Missile/Bomb", finish(lay, 2.5f, 2, 0.3f));
  }
  {
    Canvas lay(64, 64);
    Shape sh = star({32, 32}, 4, 26, 8, 0.3f).offset(1.5f);
    lay.glow(circle({32, 32}, 14), withA(hex(0xff5a22), 0.45f), 14);
    lay.fill(sh, radial({28, 28}, 30, hex(0xffc08a), hex(0xe8401c)));
    lay.fill(circle({32, 32}, 5), pal::ink);
    out.png("Art/Missile/Dart", finish(lay, 2.5f, 0, 0));
  }
  {
    Canvas cv(64, 64);
    cv.fill(taper({6, 32}, {30, 32}, 3, 10), withA(hex(0x7ff0ff), 0.5f));
    glowOrb(cv, {36, 32}, 12, hex(0xeaffff), hex(0x12b0e8), hex(0x35e0ff));
    out.png("Art/Missile/PlayerBullet", cv);
  }
  {
    Canvas cv(80, 80);
    cv.fill(ring({40, 40}, 28, 3), withA(hex(0x9ff6ff), 0.8f));
    glowOrb(cv, {40, 40}, 16, hex(0xeaffff), hex(0x12b0e8), hex(0x35e0ff));
    out.png("Art/Missile/Reflected", cv);
  }
}

void warnings(Output& out) {
  Col r = hex(0xff2a2a);
  {
    Canvas cv(256, 72);
    Shape lane = rrect({128, 36}, {124, 32}, 16);
    cv.fill(lane, withA(r, 0.28f));
    // Subtracting a copy shrunk by 4 leaves a 4 pixel border that follows the outline.
    cv.fill(lane - lane.offset(-4), withA(r, 0.75f));
    for (int i = 0; i < 4; ++i) {
      float x = 60.f + i * 44;
      cv.fill(polygon({{x + 14, 16}, {x - 6, 36}, {x + 14, 56}, {x + 4, 36}}).offset(1), withA(r, 0.5f));
    }
    out.nine("Art/Warning/lane", cv, {40, 24, 40, 24});
  }
  {
    Canvas cv(256, 256);
    V2 c{128, 128};
    cv.fill(circle(c, 120), radial(c, 120, withA(r, 0.12f), withA(r, 0.38f)));
    cv.fill(ring(c, 117, 6), withA(r, 0.8f));
    cv.fill(ring(c, 80, 3), withA(r, 0.35f));
    Shape ex = rrect({128, 112}, {9, 34}, 8) | circle({128, 164}, 9);
    cv.fill(ex, withA(r, 0.6f));
    out.png("Art/Warning/circle", cv);
  }
  {
    Canvas cv(256, 96);
    Shape a = polygon({{12, 30}, {170, 30}, {170, 8}, {246, 48}, {170, 88}, {170, 66}, {12, 66}}).offset(2);
    cv.fill(a, linear({0, 0}, {256, 0}, withA(r, 0.15f), withA(r, 0.5f)));
    cv.fill(a - a.offset(-4), withA(r, 0.8f));
    // The insets keep the ends from being stretched: the head starts at 170, 86 pixels from the
    // right edge, so 96 takes in the whole of it.
    out.nine("Art/Warning/arrow", cv, {24, 30, 96, 30});
  }
}

// ---- frame effects -------------------------------------------------------

void frames(Output& out, const std::string& name, int n, int size,
            const std::function<void(Canvas&, float, int)>& f) {
  for (int i = 0; i < n; ++i) {
    Canvas cv(size, size);
    // t runs from 0 to 1 with both ends included: five frames get 0, 0.25, 0.5, 0.75 and 1. A
    // single frame gets 0, which avoids dividing by zero. The raw index is passed as well for
    // looping effects, which need i / n, because at t = 1 they would repeat their first frame.
    f(cv, n > 1 ? float(i) / (n - 1) : 0.f, i);
    out.png("Art/Effect/" + name + "/" + std::to_string(i), cv);
  }
}

void effects(Output& out) {
  frames(out, "Hit", 5, 128, [](Canvas& cv, float t, int) {
    V2 c{64, 64};
    float a = 1 - t * 0.85f, r = 20 + 40 * t;
    cv.glow(circle(c, r * 0.5f), withA(hex(0xfff2b0), 0.5f * a), r * 0.5f);
    Shape s = star(c, 8, r, r * 0.45f, t * 0.5f);
    cv.fill(s.offset(2), withA(pal::ink, 0.8f * a));
    cv.fill(s, withA(hex(0xffe36a), a));
    cv.fill(star(c, 8, r * 0.6f, r * 0.3f, t * 0.5f), withA(pal::white, a));
  });
  frames(out, "Blood", 6, 128, [](Canvas& cv, float t, int) {
    // The generator is rebuilt with the same seed in each frame, so a droplet keeps its angle,
    // speed and size from frame to frame. Adding or skipping a draw in one frame alone would make
    // the later droplets jump.
    Rng rng(17);
    t = 0.15f + 0.85f * t;
    V2 c{64, 64};
    float a = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f * 0.9f;
    cv.fill(circle(c, 16 * (1 - t) + 6), withA(hex(0xc21e3a), a));
    for (int i = 0; i < 9; ++i) {
      float ang = rng.range(0, 2 * kPi), sp = rng.range(25, 52), rr = rng.range(5, 10);
      // The square root makes the drops fast at first and slower later: half the distance is
      // covered at t = 0.25.
      V2 p = c + polar(ang, sp * std::sqrt(t) + 4);
      Shape d = circle(p, rr * (1 - 0.5f * t));
      cv.fill(d.offset(2), withA(pal::ink, 0.7f * a));
      cv.fill(d, withA(hex(0xe8324a), a));
      cv.fill(circle(p + V2{-rr * 0.3f, -rr * 0.3f}, rr * 0.3f * (1 - 0.5f * t)),
              withA(pal::white, 0.6f * a));
    }
  });
  frames(out, "Spawn", 6, 160, [](Canvas& cv, float t, int i) {
    V2 c{80, 96};
    float a = t < 0.7f ? 1 : 1 - (t - 0.7f) / 0.3f;
    // The radius grows from 30 to 70 and stops at t = 0.625, before the fade begins at 0.7.
    float r = 30 + 40 * std::min(1.f, t * 1.6f);
    cv.fill(ellipse(c, {r, r * 0.42f}), withA(hex(0x9a5cf0), 0.3f * a));
    cv.fill(ellipse(c, {r, r * 0.42f}) - ellipse(c, {r - 5, r * 0.42f - 4}), withA(hex(0xd8b8ff), 0.9f * a));
    cv.fill(ellipse(c, {r * 0.65f, r * 0.27f}) - ellipse(c, {r * 0.65f - 3, r * 0.27f - 2.5f}),
            withA(hex(0xd8b8ff), 0.6f * a));
    // The centre rises by 40 * t while the half-height grows by the same amount, so the foot of
    // the column stays at y 98.
    cv.glow(rrect({80, 96 - 40 * t}, {r * 0.5f, 40 * t + 2}, r * 0.4f), withA(hex(0xc9a0ff), 0.35f * a), 14);
    Rng rng(5);
    for (int k = 0; k < 7; ++k) {
      float x = 80 + rng.range(-r, r) * 0.8f, y = 96 - rng.range(0, 60) * t - 10 * ((i + k) % 3);
      cv.fill(star({x, y}, 4, rng.range(4, 8), 1.8f), withA(pal::white, a));
    }
  });
  frames(out, "EnemyDead", 6, 160, [](Canvas& cv, float t, int) {
    V2 c{80, 80};
    float a = t < 0.5f ? 1 : 1 - (t - 0.5f) / 0.5f;
    Rng rng(23);
    // The puffs share a layer so that the outline runs round the whole cloud and not round each
    // puff. The fade applies to the finished picture, so overlaps don't show through. Explosion,
    // Heal and CoinBurst do the same.
    Canvas lay(160, 160);
    for (int k = 0; k < 7; ++k) {
      float ang = k * 2 * kPi / 7 + 0.3f;
      V2 p = c + polar(ang, 12 + 38 * t);
      float rr = (18 + rng.range(0, 8)) * (0.6f + 0.6f * t) * (1 - 0.35f * t);
      lay.fill(circle(p, rr), vgrad(Box{0, p.y - rr, 0, p.y + rr}, hex(0xffffff), hex(0xc9c4dc)));
    }
    lay.fill(circle(c, 20 * (1 - t) + 4), hex(0xffffff));
    Canvas o = outlined(lay, 3, pal::ink);
    o.multiplyAlpha(a);
    cv.draw(o, 0, 0);
    for (int k = 0; k < 4; ++k)
      cv.fill(star(c + polar(k * kPi / 2 + 0.8f, 20 + 55 * t), 5, 8, 3.5f), withA(pal::gold, a));
  });
  frames(out, "Explosion", 7, 192, [](Canvas& cv, float t, int) {
    V2 c{96, 96};
    float grow = std::min(1.f, t * 2.2f), fade = t < 0.45f ? 1 : 1 - (t - 0.45f) / 0.55f;
    Rng rng(41);
    Canvas lay(192, 192);
    // Fire colours turn to smoke greys between t 0.3 and 0.9, while the fade starts at 0.45.
    Col outer = lerp(hex(0xff5a1e), hex(0x5a5468), smooth(0.3f, 0.9f, t));
    Col mid = lerp(hex(0xffa62a), hex(0x8a8498), smooth(0.3f, 0.9f, t));
    for (int k = 0; k < 8; ++k) {
      V2 p = c + polar(k * kPi / 4 + rng.range(0, 0.5f), 40 * grow);
      lay.fill(circle(p, (26 + rng.range(0, 10)) * (0.4f + 0.6f * grow)), outer);
    }
    lay.fill(circle(c, 62 * grow + 8), outer);
    lay.fill(circle(c + V2{-4, -4}, 46 * grow + 6), mid);
    if (t < 0.6f) lay.fill(circle(c + V2{-6, -8}, (30 * grow + 4) * (1 - t)), hex(0xfff3a0));
    Canvas o = outlined(lay, 3.5f, pal::ink);
    o.multiplyAlpha(fade);
    // Drawn on cv and not on the layer, so the flash lies behind the cloud and gets no outline.
    if (t < 0.3f) cv.glow(circle(c, 60), withA(hex(0xffe08a), 0.5f), 30);
    cv.draw(o, 0, 0);
  });
  // A sprint's trail: speed lines and dust kicked up behind a creature running left (mirrored
  // for one running right); the middle stays clear for the runner.
  frames(out, "Dash", 4, 192, [](Canvas& cv, float, int i) {
    // The seed changes with the frame here, so that the speed lines flicker instead of holding
    // still.
    Rng rng(61 + i);
    for (int k = 0; k < 5; ++k) {
      float y = 60 + k * 18 + rng.range(-4, 4), x0 = 118 + rng.range(0, 14), len = 34 + rng.range(0, 30);
      Shape line = taper({x0, y}, {x0 + len, y}, 4.5f, 1.5f);
      cv.fill(line.offset(1.5f), withA(pal::ink, 0.35f));
      cv.fill(line, withA(pal::white, 0.9f));
    }
    for (int k = 0; k < 4; ++k) {
      // Four steps of 0.25 add up to a whole cycle, so the puffs repeat after the fourth frame. ph
      // drives place, size and fade together, so a puff jumps back to its start when it is
      // faintest.
      float ph = std::fmod(k * 0.27f + i * 0.25f, 1.f);
      V2 c{126 + 52 * ph, 148 - 10 * ph + rng.range(-5, 5)};
      float r = 9 + 14 * ph;
      Shape puff = circle(c, r);
      cv.fill(puff.offset(2), withA(pal::ink, 0.3f * (1 - ph)));
      cv.fill(puff, withA(hex(0xe9dcc4), 0.85f * (1 - ph)));
    }
  });
  frames(out, "PlayerAttack", 5, 128, [](Canvas& cv, float t, int) {
    V2 c{64, 64};
    float a = 1 - t * 0.8f;
    cv.glow(circle(c, 10 + 30 * t), withA(pal::cyan, 0.35f * a), 20);
    cv.fill(ring(c, 14 + 40 * t, 8 * (1 - t) + 2), withA(hex(0x9ff6ff), a));
    for (int k = 0; k < 6; ++k) {
      float ang = k * kPi / 3 + 0.4f;
      cv.fill(capsule(c + polar(ang, 18 + 30 * t), c + polar(ang, 30 + 34 * t), 3.5f * (1 - t) + 1),
              withA(pal::white, a));
    }
  });
  frames(out, "Fire", 6, 96, [](Canvas& cv, float, int i) {
    // a looping patch: three tongues flickering out of phase
    Canvas lay(96, 96);
    lay.fill(ellipse({48, 80}, {36, 10}), withA(hex(0xff5a1e), 0.5f));
    for (int k = 0; k < 3; ++k) {
      // The phase uses i / 6 and not t, so a seventh frame would equal the first. k / 3 sets the
      // tongues a third of a cycle apart.
      float ph = (i / 6.f + k / 3.f) * 2 * kPi;
      float x = 26.f + k * 22, h = 42 + 10 * std::sin(ph), w = 14 + 2 * std::cos(ph);
      float sway = 4 * std::sin(ph + 1);
      // The flame is a disc with a triangle on it whose tip moves by sway. The yellow inner flame
      // repeats this at a smaller scale with the same sway, so that both lean alike.
      Shape f = circle({x, 70}, w) | polygon({{x - w, 70}, {x + sway, 70 - h}, {x + w, 70}}).offset(2);
      lay.fill(f, vgrad(f.bounds, hex(0xffb52a), hex(0xf0401c)));
      Shape in = circle({x, 74}, w * 0.55f) |
                 polygon({{x - w * 0.55f, 74}, {x + sway * 0.6f, 74 - h * 0.55f}, {x + w * 0.55f, 74}});
      lay.fill(in, hex(0xfff07a));
    }
    cv.draw(finish(lay, 2.5f, 0, 0), 0, 0);
  });
  frames(out, "Shield", 6, 192, [](Canvas& cv, float, int i) {
    V2 c{96, 96};
    float ph = i / 6.f * 2 * kPi;
    cv.fill(circle(c, 84), radial(c, 84, withA(pal::cyan, 0.06f), withA(pal::cyan, 0.3f)));
    cv.fill(ring(c, 84, 4), withA(hex(0x9ff6ff), 0.85f));
    // The two arcs start half a turn apart, and ph carries them once round over the six frames.
    cv.fill(arcBand(c, 74, 6, ph, ph + 1.1f), withA(pal::white, 0.7f));
    cv.fill(arcBand(c, 74, 4, ph + kPi, ph + kPi + 0.7f), withA(pal::white, 0.45f));
    for (int k = 0; k < 6; ++k)
      cv.fill(regular(c + polar(k * kPi / 3 + ph * 0.2f, 50), 6, 10, 0) -
                  regular(c + polar(k * kPi / 3 + ph * 0.2f, 50), 6, 7, 0),
              withA(hex(0xcffaff), 0.35f));
  });
  frames(out, "Heal", 6, 128, [](Canvas& cv, float t, int) {
    V2 c{64, 72};
    float a = t < 0.7f ? 1 : 1 - (t - 0.7f) / 0.3f;
    cv.glow(ellipse(c, {36, 14}), withA(hex(0x6af07a), 0.4f * a), 14);
    Rng rng(9);
    Canvas lay(128, 128);
    for (int k = 0; k < 4; ++k) {
      // fmod sends a plus back to the bottom after it has risen 70 pixels: for k = 1 and t = 0.8,
      // 1.07 becomes 0.07 and y is about 91.
      float x = 30 + k * 22 + rng.range(-4, 4), y = 96 - 70 * std::fmod(t + k * 0.27f, 1.f);
      float s = 8 + 3 * (k % 2);
      lay.fill(rrect({x, y}, {s, s * 0.34f}, 2) | rrect({x, y}, {s * 0.34f, s}, 2), hex(0x6af07a));
    }
    Canvas o = outlined(lay, 2.5f, hex(0x1e5a2a));
    o.multiplyAlpha(a);
    cv.draw(o, 0, 0);
  });
  frames(out, "CoinBurst", 6, 192, [](Canvas& cv, float t, int) {
    V2 c{96, 110};
    Rng rng(31);
    float a = t < 0.75f ? 1 : 1 - (t - 0.75f) / 0.25f;
    Canvas lay(192, 192);
    for (int k = 0; k < 8; ++k) {
      float ang = -kPi / 2 + rng.range(-1.2f, 1.2f), sp = rng.range(60, 90);
      // Straight flight plus a fall that grows with t squared. A coin sent straight up at 80 is
      // 22.5 above the start at t = 0.5 and 10 above it at t = 1.
      V2 p = c + polar(ang, sp * t) + V2{0, 70 * t * t};
      drawGlyph(lay, Glyph::Coin, p, 12, pal::gold);
    }
    Canvas o = outlined(lay, 2, pal::ink);
    o.multiplyAlpha(a);
    cv.draw(o, 0, 0);
  });
}

// ---- arena ---------------------------------------------------------------

void field(Output& out) {
  {
    Canvas cv(256, 256);
    cv.shade([](V2 p) {
      // The last argument equals the number of noise cells across the picture, 256 / 32 = 8 and
      // 256 / 8 = 32; keep them in step so that the noise can wrap at the edges. The background
      // below pairs 64 with 4 in the same way.
      float n = vnoise(p.x / 32, p.y / 32, 3, 8) * 0.6f + vnoise(p.x / 8, p.y / 8, 4, 32) * 0.4f;
      return lerp(hex(0xf0b873), hex(0xf7cb8a), n);
    });
    Rng rng(12);
    for (int ty = 0; ty < 4; ++ty)
      for (int tx = 0; tx < 4; ++tx) {
        Shape tile = rrect({tx * 64.f + 32, ty * 64.f + 32}, {29, 29}, 8);
        float v = rng.range(-0.05f, 0.05f);
        cv.fill(tile - tile.moved({0, -3}), withA(pal::white, 0.22f));
        cv.fill(tile - tile.moved({0, 3}), withA(hex(0xa8642a), 0.25f));
        // A negative v can't serve as an opacity, so the sign picks light or dark and the amount
        // is made positive.
        if (v > 0)
          cv.fill(tile, withA(pal::white, v), Blend::Over);
        else
          cv.fill(tile, withA(hex(0x9a5a22), -v));
      }
    // grout on the tile seams (wraps because seams lie on the edges)
    for (int i = 0; i <= 4; ++i) {
      // The bars at 0 and 256 lie half outside the canvas, so two tiles side by side make up one
      // full seam.
      cv.fill(rrect({i * 64.f, 128}, {2, 140}, 0), withA(hex(0xb87a3e), 0.55f));
      cv.fill(rrect({128, i * 64.f}, {140, 2}, 0), withA(hex(0xb87a3e), 0.55f));
    }
    out.png("Art/Field/floor", cv);
  }
  {
    Canvas cv(128, 128);
    cv.clear(hex(0x6b5a6e));
    for (int row = 0; row < 4; ++row)
      for (int b = -1; b < 3; ++b) {
        // Odd rows move by half a brick. The column count starts at -1 so that a brick at x 0
        // fills the left edge of those rows.
        float x = b * 64.f + (row % 2) * 32 + 32, y = row * 32.f + 16;
        Shape br = rrect({x, y}, {29, 13}, 6);
        Col c = lerp(hex(0x9a8494), hex(0xb29aa8), float((row * 3 + b + 4) % 3) / 2);
        cv.fill(br, vgrad(br.bounds, lighten(c, 0.15f), darken(c, 0.1f)));
        cv.fill(br - br.moved({0, 3}), withA(pal::white, 0.3f));
        // wrapped copy so bricks across the edge tile seamlessly
        if (x + 29 > 128) {
          // In odd rows the brick b = 1 is centred on x 128, half of it past the edge. Its copy at
          // x 0 covers the brick drawn there for b = -1, so both halves have the same colour where
          // tiles meet.
          Shape w = br.moved({-128, 0});
          cv.fill(w, vgrad(w.bounds, lighten(c, 0.15f), darken(c, 0.1f)));
          cv.fill(w - w.moved({0, 3}), withA(pal::white, 0.3f));
        }
      }
    out.png("Art/Field/wall", cv);
  }
  {
    Canvas cv(256, 256);
    cv.shade([](V2 p) {
      float n = vnoise(p.x / 64, p.y / 64, 8, 4);
      return lerp(hex(0x1c2440), hex(0x243052), n);
    });
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        V2 c{x * 64.f + 32 * (y % 2), y * 64.f + 32};
        for (float dx : {0.f, 256.f}) cv.fill(regular(c - V2{dx, 0}, 4, 14, 0), withA(hex(0x3a4a78), 0.5f));
      }
    out.png("Art/Field/bg", cv);
  }
  {
    Canvas cv(64, 64);
    cv.fill(rrect({32, 32}, {32, 32}, 0),
            linear({0, 0}, {64, 0}, withA(hex(0x35e0ff), 0.0f), withA(hex(0x35e0ff), 0.35f)));
    cv.fill(rrect({60, 32}, {2, 32}, 0), withA(pal::white, 0.7f));
    out.png("Art/Field/limit", cv);
  }
}

}  // namespace

// The "Laser" card's beam: a hot magenta lance with a white core, drawn along +x (the orbit keeps it
// pointing away from the player); four frames of flicker.
void laser(Output& out) {
  for (int i = 0; i < 4; ++i) {
    Canvas cv(192, 64);
    // Gives 1, 1.12, 0.97 and 0.89 over the four frames. Thickness alone is scaled, so the ends of
    // the beam stay put.
    float w = 1 + 0.12f * std::sin(i * 1.7f);
    cv.glow(capsule({20, 32}, {172, 32}, 12 * w), withA(hex(0xff3aa8), 0.55f), 18);
    Shape beam = taper({16, 32}, {176, 32}, 9 * w, 6 * w);
    cv.fill(beam.offset(2.5f), withA(pal::ink, 0.8f));
    cv.fill(beam, vgrad(beam.bounds, hex(0xff8ad0), hex(0xd0206e)));
    cv.fill(taper({22, 32}, {170, 32}, 3.5f * w, 2.5f * w), withA(pal::white, 0.9f));
    Rng rng(40 + i);
    for (int k = 0; k < 5; ++k)
      cv.fill(star({rng.range(30, 165), rng.range(22, 42)}, 4, rng.range(4, 7), 1.6f),
              withA(pal::white, 0.8f));
    out.png("Art/Effect/Laser/" + std::to_string(i), cv);
  }
}

// These functions already take just an Output&, so they serve as jobs without a lambda.
void addFxJobs(std::vector<Job>& jobs) {
  jobs.push_back(laser);
  jobs.push_back(missiles);
  jobs.push_back(warnings);
  jobs.push_back(effects);
  jobs.push_back(field);
}

}  // namespace art
