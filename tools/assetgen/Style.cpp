// SPDX-License-Identifier: MIT
#include "Style.h"

#include <cctype>

namespace art {

// Builds the shared pieces of the art style (shadows, outlined sprites, buttons and icon symbols)
// from shapes painted back to front onto a Canvas. The glyph painters work in a unit space around
// a centre, which G maps to pixels, and drawGlyph picks the painter for a Glyph value. glyphFor
// comes before that step: it turns a table key into a glyph and the accent colour to draw it with.
// Glyphs carry no outline, so callers paint them on a layer of their own and outline that. finish
// adds the outline before the shadow, so the shadow follows the outlined silhouette.
Canvas finish(const Canvas& layer, float outline, float drop, float alpha) {
  Canvas o = outline > 0 ? outlined(layer, outline, pal::ink) : layer;
  // An alpha of zero skips the shadow pass, so a caller can ask for the outline alone.
  if (alpha <= 0) return o;
  // The blur grows with the drop but has a floor of 2: a drop of 4 gives 3.6, while a drop of 2
  // would give 1.8 and is raised to 2.
  return shadowed(o, {0, drop}, std::max(2.f, drop * 0.9f), alpha);
}

// The shadow is painted and blurred on a scratch canvas of the same size, because blurring cv
// itself would smear what is already there. Shadow that falls outside the canvas is lost, so
// callers leave a margin below the shape.
void castShadow(Canvas& cv, const Shape& s, float drop, float blurR, Col c) {
  Canvas sh(cv.w(), cv.h());
  sh.fill(s.moved({0, drop}), c);
  sh.blur(blurR);
  cv.draw(sh, 0, 0);
}

// The body is drawn first in a dark shade and the face over it stops short of the bottom, so the
// strip left showing becomes the lip. Pressing moves the top down and shortens the lip by the same
// 7 pixels (11 to 4), which keeps the face the same height. For h = 112 the face runs from 6 to 89
// when up and from 13 to 96 when pressed, 83 pixels both times. Change those numbers together or
// the face will change size on a press.
Canvas chunkyButton(int w, int h, Col base, bool pressed, float rad) {
  Canvas cv(w, h);
  // The margin m has to hold the outline, which grows kOutline (3) pixels past the body.
  // shadowRoom adds space below for the shadow.
  const float m = 6, shadowRoom = 6, lip = pressed ? 4 : 11;
  float top = m + (pressed ? 7 : 0), bottom = h - m - shadowRoom;
  Col b = pressed ? darken(base, 0.1f) : base;
  V2 bodyC{w * 0.5f, (top + bottom) * 0.5f};
  Shape body = rrect(bodyC, {w * 0.5f - m, (bottom - top) * 0.5f}, rad);
  Shape face =
      rrect({w * 0.5f, (top + bottom - lip) * 0.5f}, {w * 0.5f - m, (bottom - lip - top) * 0.5f}, rad);
  // shadow under the whole button (cast on whatever is behind it)
  castShadow(cv, body, pressed ? 1.f : 4.f, 3, withA(pal::ink, 0.45f));
  // The ink goes down as a larger copy of the body, and the next fills cover its middle so that
  // just a rim remains. Reordering these fills would hide the lip or the face.
  cv.fill(body.offset(kOutline), pal::ink);
  cv.fill(body, darken(b, 0.32f));
  cv.fill(face, vgrad(face.bounds, lighten(b, 0.28f), b));
  // a soft band of light across the upper face, and a thin rim highlight
  float fh = bottom - lip - top;
  // The band's corner radius equals its half height, which gives it round ends. With a face height
  // of 83 it lies about 11 to 34 pixels below the top of the face.
  Shape gloss = rrect({w * 0.5f, top + fh * 0.27f}, {w * 0.5f - m - 10, fh * 0.14f}, fh * 0.14f);
  cv.fill(gloss, withA(pal::white, pressed ? 0.22f : 0.38f));
  // Subtracting the face moved 3 pixels down leaves a thin sliver along its upper edge.
  cv.fill(face - face.moved({0, 3}), withA(pal::white, 0.35f));
  return cv;
}

// The same lip and face scheme as chunkyButton, with circles. Pressing lowers the face by 5 pixels
// and cuts the lip from 9 to 3.
Canvas roundButton(int d, Col base, bool pressed) {
  Canvas cv(d, d);
  float m = 6, shadowRoom = 6, lip = pressed ? 3 : 9;
  // The 9 is the unpressed lip, used in both states so that the radius doesn't change on a press.
  // For d = 128 the radius is (128 - 12 - 6 - 9) / 2 = 50.5, and the face centre sits at y = 56.5,
  // or 61.5 when pressed.
  float r = (d - 2 * m - shadowRoom - 9) * 0.5f;
  float cy = m + r + (pressed ? 5.f : 0.f);
  Col b = pressed ? darken(base, 0.1f) : base;
  V2 c{d * 0.5f, cy};
  Shape body = circle({c.x, c.y + lip}, r) | circle(c, r);
  Shape face = circle(c, r);
  castShadow(cv, body, 3, 3, withA(pal::ink, 0.45f));
  cv.fill(body.offset(kOutline), pal::ink);
  cv.fill(body, darken(b, 0.32f));
  cv.fill(face, radial({c.x - r * 0.3f, c.y - r * 0.4f}, r * 1.6f, lighten(b, 0.35f), darken(b, 0.05f)));
  cv.fill(face & ellipse({c.x, c.y - r * 0.48f}, {r * 0.62f, r * 0.3f}),
          withA(pal::white, pressed ? 0.2f : 0.35f));
  return cv;
}

// ---- glyphs -----------------------------------------------------------------

namespace {

// The drawing frame of one glyph: P maps a unit point to canvas pixels and S scales a length.
// Negative y is up. With c = (48, 46) and s = 40, P(0, -0.5) is (48, 26) and S(0.1) is 4. Copies
// share the same canvas through the reference, so passing G by value still paints on the caller's
// picture.
struct G {
  Canvas& cv;
  V2 c;
  float s;
  V2 P(float x, float y) const { return c + V2{x * s, y * s}; }
  float S(float v) const { return v * s; }
};

// A heart made of a square turned by 45 degrees with a circle on each of its two upper edges. The
// circle centres are the midpoints of those edges, a / 2 away along the diagonal, hence the factor
// 0.7071 (cos 45°). Their radius is also a / 2, so each circle spans its edge from corner to
// corner.
Shape heartShape(const G& g, float k = 1) {
  float a = g.S(0.98f * k);
  V2 sc = g.P(0, 0.12f * k);
  float o = a * 0.5f * 0.7071f;
  return rrectRot(sc, {a * 0.5f, a * 0.5f}, g.S(0.08f), kPi / 4) | circle(sc + V2{-o, -o}, a * 0.5f) |
         circle(sc + V2{o, -o}, a * 0.5f);
}

void coin(G g) {
  Shape rim = circle(g.c, g.S(0.92f));
  g.cv.fill(rim, vgrad(rim.bounds, hex(0xffe36b), hex(0xe08a10)));
  Shape face = circle(g.P(0, -0.04f), g.S(0.7f));
  g.cv.fill(face, vgrad(face.bounds, hex(0xffd43a), hex(0xffb21e)));
  g.cv.fill(ring(g.P(0, -0.04f), g.S(0.7f), g.S(0.07f)), hex(0xd07e0c));
  Shape st = star(g.P(0, -0.04f), 5, g.S(0.44f), g.S(0.2f)).offset(g.S(0.03f));
  g.cv.fill(st.moved({0, g.S(0.05f)}), hex(0xd98a12));
  g.cv.fill(st, hex(0xfff1a8));
  g.cv.fill(ellipse(g.P(-0.38f, -0.5f), {g.S(0.16f), g.S(0.09f)}).rotated(-0.6f, g.P(-0.38f, -0.5f)),
            withA(pal::white, 0.8f));
}

void heart(G g, Col col) {
  Shape h = heartShape(g);
  g.cv.fill(h, vgrad(h.bounds, lighten(col, 0.25f), darken(col, 0.1f)));
  g.cv.fill(ellipse(g.P(-0.4f, -0.38f), {g.S(0.2f), g.S(0.13f)}).rotated(-0.7f, g.P(-0.4f, -0.38f)),
            withA(pal::white, 0.7f));
}

void starG(G g, Col col) {
  Shape st = star(g.P(0, 0.06f), 5, g.S(0.9f), g.S(0.42f)).offset(g.S(0.07f));
  fillToon(g.cv, st, col, 0);
  Shape in = star(g.P(0, 0.06f), 5, g.S(0.5f), g.S(0.24f)).offset(g.S(0.03f));
  g.cv.fill(in, withA(pal::white, 0.3f));
}

// k scales the points about the glyph centre, but the final growth of 0.06 stays the same for
// every k.
Shape shieldShape(G g, float k) {
  return polygon({g.P(-0.78f * k, -0.82f * k), g.P(0, -0.95f * k), g.P(0.78f * k, -0.82f * k),
                  g.P(0.74f * k, 0.05f * k), g.P(0, 0.92f * k), g.P(-0.74f * k, 0.05f * k)})
      .offset(g.S(0.06f));
}

void shield(G g, Col col) {
  Shape sh = shieldShape(g, 1);
  g.cv.fill(sh, vgrad(sh.bounds, lighten(col, 0.2f), darken(col, 0.15f)));
  Shape in = shieldShape(g, 0.7f);
  g.cv.fill(in, vgrad(in.bounds, lighten(col, 0.45f), lighten(col, 0.1f)));
  // Lightens the right half of the inner plate. The points follow the plate's outline at the 0.7
  // scale used above (0.95 * 0.7 = 0.665 at the top), so they need to move with that factor.
  g.cv.fill(polygon({g.P(0, -0.66f), g.P(0.5f, -0.58f), g.P(0.47f, 0.03f), g.P(0, 0.62f)}),
            withA(pal::white, 0.25f));
  g.cv.fill(star(g.P(0, -0.08f), 5, g.S(0.32f), g.S(0.14f)), pal::gold);
}

// One flame tongue: a round base, a pointed middle and two side licks, merged into one shape so
// that a single gradient covers it. k scales it about the glyph centre and dy then shifts it down,
// in unit coordinates.
Shape flameShape(G g, float k, float dy) {
  V2 b = g.P(0, 0.3f * k + dy);
  return circle(b, g.S(0.55f * k)) |
         polygon({g.P(-0.55f * k, 0.3f * k + dy), g.P(-0.2f * k, -0.45f * k + dy),
                  g.P(0.05f * k, -0.98f * k + dy), g.P(0.3f * k, -0.5f * k + dy),
                  g.P(0.55f * k, 0.3f * k + dy)})
             .offset(g.S(0.04f)) |
         taper(g.P(-0.45f * k, 0.15f * k + dy), g.P(-0.62f * k, -0.45f * k + dy), g.S(0.22f * k),
               g.S(0.04f * k)) |
         taper(g.P(0.45f * k, 0.15f * k + dy), g.P(0.68f * k, -0.25f * k + dy), g.S(0.2f * k),
               g.S(0.04f * k));
}

// Three nested flames, largest first. Each dy brings the smaller flame down so that the bases
// nearly meet: the bottom is at 0.85 * k + dy, which gives 0.87, 0.84 and 0.82. The tips stay well
// apart, at about -0.96, -0.41 and 0.13, so the inner colours show low in the fire.
void fire(G g) {
  Shape o = flameShape(g, 1, 0.02f);
  g.cv.fill(o, vgrad(o.bounds, hex(0xff7a1a), hex(0xe8321c)));
  Shape m = flameShape(g, 0.68f, 0.26f);
  g.cv.fill(m, vgrad(m.bounds, hex(0xffb52a), hex(0xff8a1e)));
  Shape i = flameShape(g, 0.38f, 0.5f);
  g.cv.fill(i, hex(0xfff07a));
}

void ice(G g) {
  // Builds a crystal from its foot: it is widest a quarter of the way up, then narrows to the tip
  // at length L. Points are laid out upright and rotated about base, so different crystals can
  // grow from one spot. The white polygon brightens one half as a facet.
  auto crystal = [&](V2 base, float ang, float L, float W, Col col) {
    V2 tip = base + rotate({0, -L}, ang), l = base + rotate({-W, -L * 0.25f}, ang),
       r = base + rotate({W, -L * 0.25f}, ang);
    V2 bl = base + rotate({-W * 0.7f, 0}, ang), br = base + rotate({W * 0.7f, 0}, ang);
    Shape cr = polygon({bl, l, tip, r, br});
    g.cv.fill(cr, vgrad(cr.bounds, lighten(col, 0.5f), col));
    g.cv.fill(polygon({base, l, tip}), withA(pal::white, 0.35f));
  };
  V2 base = g.P(0, 0.8f);
  crystal(base, -0.55f, g.S(1.2f), g.S(0.26f), hex(0x57b8f5));
  crystal(base, 0.6f, g.S(1.15f), g.S(0.26f), hex(0x57b8f5));
  // The tall middle crystal comes last so that it covers the feet of the two leaning ones. Its tip
  // is at 0.8 - 1.7 = -0.9.
  crystal(base, 0, g.S(1.7f), g.S(0.34f), hex(0x7fd3ff));
  g.cv.fill(star(g.P(0.55f, -0.6f), 4, g.S(0.22f), g.S(0.06f)), pal::white);
}

void bullet(G g) {
  for (int i = 0; i < 3; ++i) {
    // The streaks start apart on the left and close in on the orb: oy = 0.32 begins at y = 0.416
    // and ends at 0.128. Their ends lie inside the orb, which is painted afterwards and hides
    // them.
    float oy = (i - 1) * 0.32f;
    g.cv.fill(taper(g.P(-0.95f, oy * 1.3f), g.P(0.1f, oy * 0.4f), g.S(0.04f), g.S(0.16f)),
              withA(hex(0x9ff3ff), 0.9f));
  }
  Shape orb = circle(g.P(0.3f, 0), g.S(0.52f));
  g.cv.fill(orb, radial(g.P(0.15f, -0.15f), g.S(0.7f), hex(0xe8ffff), hex(0x18b8ee)));
  g.cv.fill(circle(g.P(0.12f, -0.18f), g.S(0.16f)), withA(pal::white, 0.9f));
}

// T lays the sword out upright, turns it about the glyph centre and then adds off, so off is a
// shift in unit lengths that isn't rotated itself. Parts go from blade to pommel, and the guard
// covers the blade's lower end.
void sword(G g, float ang, V2 off) {
  auto T = [&](float x, float y) { return g.c + rotate(V2{x * g.s, y * g.s}, ang) + off * g.s; };
  Shape blade =
      polygon({T(-0.14f, 0.25f), T(-0.14f, -0.72f), T(0, -0.98f), T(0.14f, -0.72f), T(0.14f, 0.25f)});
  // The gradient runs between two transformed points, so the light edge stays on the same side of
  // the blade at whatever angle it is drawn.
  g.cv.fill(blade, linear(T(-0.14f, 0), T(0.14f, 0), hex(0xf4f8ff), hex(0x9aa7bd)));
  g.cv.fill(capsule(T(0, 0.2f), T(0, -0.75f), g.S(0.025f)), withA(hex(0x6f7c94), 0.6f));
  // A vertical gradient needs just a top and a bottom, so the box leaves its x values at zero.
  g.cv.fill(capsule(T(-0.38f, 0.3f), T(0.38f, 0.3f), g.S(0.09f)),
            vgrad(Box{0, T(0, 0.2f).y, 0, T(0, 0.4f).y}, pal::gold, pal::goldDark));
  g.cv.fill(capsule(T(0, 0.35f), T(0, 0.72f), g.S(0.08f)), hex(0x8a4b22));
  g.cv.fill(circle(T(0, 0.8f), g.S(0.12f)), pal::gold);
}

void gear(G g, Col col) {
  Shape teeth = circle(g.c, g.S(0.64f));
  // Eight teeth, 45 degrees apart, each turned to point outwards. A tooth reaches from 0.52 to
  // 0.92 along its radius, so its inner end sinks into the disc of radius 0.64 and no gap shows.
  for (int i = 0; i < 8; ++i)
    teeth = teeth |
            rrectRot(g.c + polar(i * kPi / 4, g.S(0.72f)), {g.S(0.2f), g.S(0.17f)}, g.S(0.05f), i * kPi / 4);
  Shape gr = teeth - circle(g.c, g.S(0.27f));
  g.cv.fill(gr, vgrad(gr.bounds, lighten(col, 0.3f), darken(col, 0.15f)));
  g.cv.fill(ring(g.c, g.S(0.43f), g.S(0.08f)), withA(darken(col, 0.3f), 0.5f));
}

void calendar(G g) {
  Shape body = rrect(g.P(0, 0.08f), {g.S(0.82f), g.S(0.78f)}, g.S(0.16f));
  g.cv.fill(body, vgrad(body.bounds, pal::white, hex(0xe3e8f2)));
  // Cutting the red strip out of the body gives it the page's rounded top corners. The rectangle
  // starts at -0.85, above the body's top at -0.70, so the visible strip runs from -0.70 to -0.25.
  Shape head = body & rrect(g.P(0, -0.55f), {g.S(0.9f), g.S(0.3f)}, 0);
  g.cv.fill(head, vgrad(head.bounds, hex(0xff6b5e), hex(0xe23b33)));
  for (float x : {-0.42f, 0.42f})
    g.cv.fill(capsule(g.P(x, -0.92f), g.P(x, -0.6f), g.S(0.09f)), hex(0x5a6478));
  // a big "7"
  Col n = hex(0xe23b33);
  g.cv.fill(capsule(g.P(-0.32f, -0.05f), g.P(0.3f, -0.05f), g.S(0.11f)), n);
  g.cv.fill(capsule(g.P(0.3f, -0.05f), g.P(-0.05f, 0.62f), g.S(0.11f)), n);
}

void hourglass(G g) {
  Shape glass = polygon({g.P(-0.5f, -0.72f), g.P(0.5f, -0.72f), g.P(0.08f, 0), g.P(0.5f, 0.72f),
                         g.P(-0.5f, 0.72f), g.P(-0.08f, 0)})
                    .offset(g.S(0.05f));
  g.cv.fill(glass, withA(hex(0xd9f3ff), 0.95f));
  g.cv.fill(polygon({g.P(-0.36f, 0.68f), g.P(0.36f, 0.68f), g.P(0, 0.25f)}).offset(g.S(0.04f)),
            hex(0xffc13b));
  g.cv.fill(polygon({g.P(-0.25f, -0.42f), g.P(0.25f, -0.42f), g.P(0, -0.1f)}), hex(0xffc13b));
  g.cv.fill(capsule(g.P(0, -0.1f), g.P(0, 0.5f), g.S(0.03f)), hex(0xffc13b));
  // The wooden caps are painted last because they hide the flat ends of the glass, which reach
  // 0.77 after the offset; the caps cover 0.69 to 0.95.
  for (float y : {-0.82f, 0.82f}) {
    Shape cap = rrect(g.P(0, y), {g.S(0.7f), g.S(0.13f)}, g.S(0.08f));
    g.cv.fill(cap, vgrad(cap.bounds, hex(0xc07a3c), hex(0x8a4b22)));
  }
}

void bag(G g) {
  // The handle goes first. Its ends stop at y = -0.38, and the body's upper edge, at about -0.42
  // after its offset, covers them.
  g.cv.fill(arcBand(g.P(0, -0.38f), g.S(0.34f), g.S(0.12f), -kPi, 0), hex(0x8a4b22));
  Shape b = polygon({g.P(-0.72f, -0.35f), g.P(0.72f, -0.35f), g.P(0.84f, 0.85f), g.P(-0.84f, 0.85f)})
                .offset(g.S(0.07f));
  g.cv.fill(b, vgrad(b.bounds, hex(0xffa63d), hex(0xf06a1e)));
  g.cv.fill(rrect(g.P(0, -0.3f), {g.S(0.74f), g.S(0.08f)}, g.S(0.05f)), withA(pal::white, 0.4f));
  // A second frame with its own centre and 0.38 of the scale lets the whole coin painter be reused
  // as a badge on the bag.
  G cg{g.cv, g.P(0, 0.32f), g.S(0.38f)};
  coin(cg);
}

void shirt(G g, Col col) {
  Shape t =
      polygon({g.P(-0.3f, -0.8f), g.P(0.3f, -0.8f), g.P(0.92f, -0.45f), g.P(0.7f, 0), g.P(0.5f, -0.1f),
               g.P(0.5f, 0.85f), g.P(-0.5f, 0.85f), g.P(-0.5f, -0.1f), g.P(-0.7f, 0), g.P(-0.92f, -0.45f)})
          .offset(g.S(0.05f));
  Shape neck = ellipse(g.P(0, -0.82f), {g.S(0.24f), g.S(0.2f)});
  Shape sh = t - neck;
  g.cv.fill(sh, vgrad(sh.bounds, lighten(col, 0.25f), darken(col, 0.1f)));
  // The stripe is wider than the torso and is trimmed by the shirt's shape, so it ends exactly at
  // the sides.
  g.cv.fill(sh & rrect(g.P(0, 0.25f), {g.S(1), g.S(0.1f)}, 0), withA(pal::white, 0.6f));
  g.cv.fill(star(g.P(0, -0.25f), 5, g.S(0.2f), g.S(0.09f)), pal::gold);
}

void bolt(G g) {
  Shape b = polygon({g.P(0.15f, -0.95f), g.P(-0.55f, 0.12f), g.P(-0.05f, 0.12f), g.P(-0.2f, 0.95f),
                     g.P(0.58f, -0.2f), g.P(0.06f, -0.2f)})
                .offset(g.S(0.04f));
  g.cv.fill(b, vgrad(b.bounds, hex(0xfff27a), hex(0xffb01f)));
  g.cv.fill(polygon({g.P(0.15f, -0.95f), g.P(-0.55f, 0.12f), g.P(-0.3f, 0.12f)}), withA(pal::white, 0.5f));
}

void chest(G g) {
  Shape body = rrect(g.P(0, 0.3f), {g.S(0.85f), g.S(0.5f)}, g.S(0.1f));
  g.cv.fill(body, vgrad(body.bounds, hex(0xc4733a), hex(0x8a4520)));
  Shape lid = rrect(g.P(0, -0.38f), {g.S(0.85f), g.S(0.3f)}, g.S(0.28f)) &
              rrect(g.P(0, -0.3f), {g.S(1), g.S(0.4f)}, 0);
  g.cv.fill(lid, vgrad(lid.bounds, hex(0xe08a48), hex(0xb0602c)));
  for (float x : {-0.55f, 0.55f}) g.cv.fill(rrect(g.P(x, 0), {g.S(0.1f), g.S(0.8f)}, g.S(0.03f)), pal::gold);
  g.cv.fill(rrect(g.P(0, -0.08f), {g.S(0.85f), g.S(0.06f)}, 0), pal::goldDark);
  Shape plate = rrect(g.P(0, 0.05f), {g.S(0.18f), g.S(0.22f)}, g.S(0.06f));
  g.cv.fill(plate, pal::gold);
  g.cv.fill(circle(g.P(0, 0.02f), g.S(0.06f)), pal::ink);
}

void chip(G g, Col col) {
  Shape hx = regular(g.c, 6, g.S(0.92f), 0).offset(-g.S(0.02f));
  g.cv.fill(hx, vgrad(hx.bounds, lighten(col, 0.3f), darken(col, 0.2f)));
  Shape in = regular(g.c, 6, g.S(0.55f), 0);
  g.cv.fill(in, vgrad(in.bounds, lighten(col, 0.55f), lighten(col, 0.15f)));
  // Ridges join the corners of the inner hexagon to those of the outer one, one every 60 degrees.
  for (int i = 0; i < 6; ++i)
    g.cv.fill(capsule(g.c + polar(i * kPi / 3, g.S(0.55f)), g.c + polar(i * kPi / 3, g.S(0.9f)), g.S(0.03f)),
              withA(pal::white, 0.5f));
  // Brightens the upper left facets of the inner hexagon. Its corners come from the radius 0.55:
  // 0.55 * cos 60° is about 0.27 and 0.55 * sin 60° about 0.48, so a new inner radius needs new
  // points here.
  g.cv.fill(polygon({g.P(-0.55f, 0), g.P(-0.27f, -0.48f), g.P(0.27f, -0.48f), g.P(0, 0)}),
            withA(pal::white, 0.35f));
  g.cv.fill(circle(g.c, g.S(0.15f)), withA(pal::white, 0.8f));
}

void speed(G g) {
  Col c = hex(0x4fd866);
  for (float x : {-0.35f, 0.25f}) {
    Shape ch = polygon({g.P(x - 0.3f, -0.75f), g.P(x + 0.05f, -0.75f), g.P(x + 0.55f, 0),
                        g.P(x + 0.05f, 0.75f), g.P(x - 0.3f, 0.75f), g.P(x + 0.2f, 0)})
                   .offset(g.S(0.04f));
    g.cv.fill(ch, vgrad(ch.bounds, lighten(c, 0.3f), darken(c, 0.1f)));
  }
  for (float y : {-0.4f, 0.4f})
    g.cv.fill(capsule(g.P(-0.98f, y), g.P(-0.72f, y), g.S(0.06f)), withA(pal::white, 0.9f));
}

void potion(G g, Col col) {
  Shape flask =
      circle(g.P(0, 0.28f), g.S(0.62f)) | rrect(g.P(0, -0.45f), {g.S(0.22f), g.S(0.3f)}, g.S(0.06f));
  g.cv.fill(flask, withA(hex(0xe6f6ff), 0.95f));
  // A circle 0.1 smaller than the flask leaves a glass wall, and the rectangle, whose top is at y
  // = 0.1, cuts the flat surface of the liquid.
  Shape liquid = circle(g.P(0, 0.28f), g.S(0.52f)) & rrect(g.P(0, 0.6f), {g.S(1), g.S(0.5f)}, 0);
  g.cv.fill(liquid, vgrad(liquid.bounds, lighten(col, 0.2f), darken(col, 0.1f)));
  Shape cork = rrect(g.P(0, -0.8f), {g.S(0.26f), g.S(0.13f)}, g.S(0.05f));
  g.cv.fill(cork, hex(0xb0703c));
  g.cv.fill(ellipse(g.P(-0.25f, 0.05f), {g.S(0.1f), g.S(0.2f)}), withA(pal::white, 0.8f));
}

void ballG(G g, Col col) {
  for (int i = 0; i < 8; ++i) {
    // The half step of kPi / 8 puts the spikes on either side of the axes rather than on them.
    // Their bases are at radius 0.6, inside the body's 0.68, so the body painted afterwards hides
    // the joins.
    float a = i * kPi / 4 + kPi / 8;
    g.cv.fill(polygon({g.c + polar(a - 0.22f, g.S(0.6f)), g.c + polar(a, g.S(0.98f)),
                       g.c + polar(a + 0.22f, g.S(0.6f))}),
              hex(0xc9d0dc));
  }
  Shape b = circle(g.c, g.S(0.68f));
  g.cv.fill(b, radial(g.P(-0.25f, -0.3f), g.S(1.1f), lighten(col, 0.45f), darken(col, 0.35f)));
  g.cv.fill(ellipse(g.P(-0.25f, -0.32f), {g.S(0.2f), g.S(0.12f)}).rotated(-0.6f, g.P(-0.25f, -0.32f)),
            withA(pal::white, 0.7f));
}

void chainG(G g) {
  for (int i = 0; i < 3; ++i) {
    V2 p = g.P(-0.55f + i * 0.55f, 0.55f - i * 0.55f);
    // Links follow the rising diagonal (-45 degrees) and tilt by 0.3 radians to alternate sides:
    // the middle one by +0.3 and the outer two by -0.3. Subtracting the smaller rectangle opens
    // the hole, through which the link below can be seen.
    float ang = (i % 2 ? 1 : -1) * 0.3f - kPi / 4;
    Shape link = rrectRot(p, {g.S(0.42f), g.S(0.22f)}, g.S(0.22f), ang) -
                 rrectRot(p, {g.S(0.27f), g.S(0.08f)}, g.S(0.08f), ang);
    g.cv.fill(link, vgrad(link.bounds, hex(0xe1e6ee), hex(0x7d8799)));
  }
}

void bomb(G g) {
  g.cv.fill(rrect(g.P(0.28f, -0.5f), {g.S(0.18f), g.S(0.14f)}, g.S(0.04f)).rotated(0.6f, g.P(0.28f, -0.5f)),
            hex(0x5a6070));
  g.cv.fill(taper(g.P(0.35f, -0.6f), g.P(0.62f, -0.85f), g.S(0.05f), g.S(0.04f)), hex(0xc89a5a));
  // The body covers the lower part of the neck and the start of the fuse, so it has to follow
  // them.
  Shape b = circle(g.P(-0.08f, 0.16f), g.S(0.7f));
  g.cv.fill(b, radial(g.P(-0.3f, -0.1f), g.S(1.0f), hex(0x6a7388), hex(0x20232e)));
  g.cv.fill(ellipse(g.P(-0.35f, -0.2f), {g.S(0.18f), g.S(0.1f)}).rotated(-0.7f, g.P(-0.35f, -0.2f)),
            withA(pal::white, 0.6f));
  g.cv.fill(star(g.P(0.68f, -0.88f), 6, g.S(0.26f), g.S(0.1f)), hex(0xffd23a));
  g.cv.fill(circle(g.P(0.68f, -0.88f), g.S(0.08f)), pal::white);
}

void laser(G g) {
  Col beam = hex(0xff3b6b);
  // The glow goes under the beam, and the white core goes on top of it.
  g.cv.glow(capsule(g.P(-0.85f, 0.85f), g.P(0.85f, -0.85f), g.S(0.12f)), withA(beam, 0.6f), g.S(0.18f));
  g.cv.fill(capsule(g.P(-0.85f, 0.85f), g.P(0.85f, -0.85f), g.S(0.13f)), beam);
  g.cv.fill(capsule(g.P(-0.8f, 0.8f), g.P(0.8f, -0.8f), g.S(0.05f)), pal::white);
  g.cv.fill(circle(g.P(-0.62f, 0.62f), g.S(0.3f)),
            vgrad(Box{0, g.P(0, 0.32f).y, 0, g.P(0, 0.92f).y}, hex(0xb8c2d6), hex(0x5d6780)));
  g.cv.fill(star(g.P(0.62f, -0.62f), 4, g.S(0.34f), g.S(0.08f)), pal::white);
}

void magnet(G g) {
  // The arc is the lower half of a ring whose band is 0.36 wide, centred on radius 0.52. The legs
  // use the same 0.52 and a half width of 0.18, so they continue the band without a step.
  Shape u = arcBand(g.P(0, 0.05f), g.S(0.52f), g.S(0.36f), 0, kPi) |
            rrect(g.P(-0.52f, -0.3f), {g.S(0.18f), g.S(0.36f)}, 0) |
            rrect(g.P(0.52f, -0.3f), {g.S(0.18f), g.S(0.36f)}, 0);
  g.cv.fill(u, vgrad(u.bounds, hex(0xff6a5a), hex(0xd8302a)));
  for (float x : {-0.52f, 0.52f}) g.cv.fill(rrect(g.P(x, -0.7f), {g.S(0.18f), g.S(0.14f)}, 0), hex(0xdfe6f0));
}

void skull(G g) {
  Shape head = circle(g.P(0, -0.15f), g.S(0.72f)) | rrect(g.P(0, 0.48f), {g.S(0.42f), g.S(0.3f)}, g.S(0.12f));
  g.cv.fill(head, vgrad(head.bounds, hex(0xfffaf0), hex(0xd8d2c4)));
  for (float x : {-0.3f, 0.3f}) g.cv.fill(ellipse(g.P(x, -0.1f), {g.S(0.2f), g.S(0.23f)}), pal::ink);
  g.cv.fill(polygon({g.P(0, 0.18f), g.P(-0.09f, 0.34f), g.P(0.09f, 0.34f)}), pal::ink);
  for (float x : {-0.2f, 0.0f, 0.2f})
    g.cv.fill(rrect(g.P(x, 0.62f), {g.S(0.035f), g.S(0.12f)}, g.S(0.03f)), withA(pal::ink, 0.7f));
}

void crown(G g) {
  Shape cr = polygon({g.P(-0.85f, 0.55f), g.P(-0.9f, -0.45f), g.P(-0.45f, -0.05f), g.P(0, -0.75f),
                      g.P(0.45f, -0.05f), g.P(0.9f, -0.45f), g.P(0.85f, 0.55f)})
                 .offset(g.S(0.05f));
  g.cv.fill(cr, vgrad(cr.bounds, hex(0xffe46a), pal::goldDark));
  for (V2 p : {g.P(-0.9f, -0.5f), g.P(0, -0.8f), g.P(0.9f, -0.5f)})
    g.cv.fill(circle(p, g.S(0.13f)), hex(0xffe46a));
  g.cv.fill(rrect(g.P(0, 0.42f), {g.S(0.86f), g.S(0.12f)}, g.S(0.04f)), pal::goldDark);
  g.cv.fill(circle(g.P(0, 0.12f), g.S(0.14f)), hex(0xff4a6a));
}

void play(G g, Col col) {
  // The triangle is pushed to the right, from -0.45 to 0.75, because its weight lies near the flat
  // side. That puts its centroid at x = -0.05, close to the glyph centre.
  Shape t = polygon({g.P(-0.45f, -0.7f), g.P(0.75f, 0), g.P(-0.45f, 0.7f)}).offset(g.S(0.12f));
  g.cv.fill(t, vgrad(t.bounds, lighten(col, 0.2f), col));
}

void lockG(G g) {
  // The shackle's legs have half the arc's band width as their half width (0.085 of 0.17), so they
  // line up with it. The body's top at -0.14 covers their lower ends.
  g.cv.fill(arcBand(g.P(0, -0.2f), g.S(0.42f), g.S(0.17f), -kPi, 0) |
                rrect(g.P(-0.42f, -0.1f), {g.S(0.085f), g.S(0.15f)}, 0) |
                rrect(g.P(0.42f, -0.1f), {g.S(0.085f), g.S(0.15f)}, 0),
            vgrad(Box{0, g.P(0, -0.8f).y, 0, g.P(0, 0).y}, hex(0xe4e9f1), hex(0x8c96a8)));
  Shape body = rrect(g.P(0, 0.38f), {g.S(0.7f), g.S(0.52f)}, g.S(0.16f));
  g.cv.fill(body, vgrad(body.bounds, hex(0xffd54a), hex(0xe0900f)));
  g.cv.fill(circle(g.P(0, 0.3f), g.S(0.14f)) | taper(g.P(0, 0.3f), g.P(0, 0.62f), g.S(0.07f), g.S(0.1f)),
            pal::ink);
  g.cv.fill(rrect(g.P(0, -0.05f), {g.S(0.6f), g.S(0.05f)}, g.S(0.05f)), withA(pal::white, 0.45f));
}

void gift(G g) {
  Shape box = rrect(g.P(0, 0.3f), {g.S(0.72f), g.S(0.55f)}, g.S(0.08f));
  g.cv.fill(box, vgrad(box.bounds, hex(0xff6b8a), hex(0xd8365c)));
  Shape lid = rrect(g.P(0, -0.28f), {g.S(0.86f), g.S(0.2f)}, g.S(0.08f));
  g.cv.fill(lid, vgrad(lid.bounds, hex(0xff8aa3), hex(0xe84a6e)));
  g.cv.fill(rrect(g.P(0, 0.2f), {g.S(0.13f), g.S(0.68f)}, 0), hex(0xffd54a));
  // sx mirrors the bow: position and rotation change sign together. The hole turns about the same
  // pivot as its loop, which keeps it centred in it.
  for (float sx : {-1.f, 1.f})
    g.cv.fill(
        ellipse(g.P(0.3f * sx, -0.6f), {g.S(0.3f), g.S(0.17f)}).rotated(-0.5f * sx, g.P(0.3f * sx, -0.6f)) -
            ellipse(g.P(0.3f * sx, -0.6f), {g.S(0.13f), g.S(0.06f)})
                .rotated(-0.5f * sx, g.P(0.3f * sx, -0.6f)),
        hex(0xffd54a));
}

void wrench(G g) {
  V2 a = g.P(-0.6f, 0.6f), b = g.P(0.35f, -0.35f);
  g.cv.fill(capsule(a, b, g.S(0.15f)), vgrad(Box{0, b.y, 0, a.y}, hex(0xe4e9f1), hex(0x8c96a8)));
  // The jaw is a slot cut along the line of the shaft. It starts near the centre of the head and
  // runs out through the far side.
  Shape head = circle(g.P(0.45f, -0.45f), g.S(0.4f)) -
               rrectRot(g.P(0.68f, -0.68f), {g.S(0.3f), g.S(0.13f)}, g.S(0.04f), kPi / 4 + kPi / 2);
  g.cv.fill(head, vgrad(head.bounds, hex(0xf0f3f8), hex(0x8c96a8)));
  g.cv.fill(capsule(g.P(-0.72f, 0.72f), g.P(-0.3f, 0.3f), g.S(0.19f)), hex(0xf05a3a));
}

void arrowG(G g, Col col) {
  Shape a = polygon({g.P(-0.8f, -0.25f), g.P(0.05f, -0.25f), g.P(0.05f, -0.7f), g.P(0.85f, 0),
                     g.P(0.05f, 0.7f), g.P(0.05f, 0.25f), g.P(-0.8f, 0.25f)})
                .offset(g.S(0.07f));
  g.cv.fill(a, vgrad(a.bounds, lighten(col, 0.3f), col));
}

void clockG(G g) {
  Shape face = circle(g.c, g.S(0.82f));
  g.cv.fill(face, vgrad(face.bounds, hex(0x6fc2ff), hex(0x2f7fd8)));
  g.cv.fill(circle(g.c, g.S(0.64f)), pal::white);
  g.cv.fill(capsule(g.c, g.P(0, -0.45f), g.S(0.07f)), pal::ink);
  g.cv.fill(capsule(g.c, g.P(0.32f, 0.12f), g.S(0.07f)), pal::ink);
  g.cv.fill(circle(g.c, g.S(0.09f)), pal::red);
}

void plusG(G g, Col col) {
  Shape p = rrect(g.c, {g.S(0.8f), g.S(0.26f)}, g.S(0.1f)) | rrect(g.c, {g.S(0.26f), g.S(0.8f)}, g.S(0.1f));
  g.cv.fill(p, vgrad(p.bounds, lighten(col, 0.3f), col));
}

void smallG(G g) {
  // a small round fellow with arrows pointing in
  Shape body = circle(g.P(0, 0.1f), g.S(0.38f));
  g.cv.fill(body, vgrad(body.bounds, hex(0x8fe0ff), hex(0x3d9df2)));
  g.cv.fill(circle(g.P(0.12f, 0.02f), g.S(0.07f)), pal::ink);
  for (int i = 0; i < 4; ++i) {
    float a = kPi / 4 + i * kPi / 2;
    V2 o = g.c + polar(a, g.S(0.9f)), t = g.c + polar(a, g.S(0.58f));
    g.cv.fill(capsule(o, t, g.S(0.07f)), hex(0xffc62e));
    // Arrowhead pointing at the glyph centre: its tip is at radius 0.58 - 0.10 = 0.48 and its two
    // back corners are at 0.58 + 0.15 = 0.73, set 0.17 to either side.
    g.cv.fill(
        polygon({t + polar(a + kPi, g.S(0.1f)), t + polar(a + kPi / 2, g.S(0.17f)) + polar(a, g.S(0.15f)),
                 t + polar(a - kPi / 2, g.S(0.17f)) + polar(a, g.S(0.15f))}),
        hex(0xffc62e));
  }
}

}  // namespace

// The accent colours just the painters that take a colour; coin, fire, chest and others have fixed
// palettes and ignore it. The switch has a case for each Glyph value and no default, so a new
// value draws nothing until it gets a case.
void drawGlyph(Canvas& cv, Glyph gl, V2 c, float s, Col accent) {
  G g{cv, c, s};
  switch (gl) {
    case Glyph::Coin:
      coin(g);
      break;
    case Glyph::Heart:
      heart(g, accent);
      break;
    case Glyph::Star:
      starG(g, accent);
      break;
    case Glyph::Shield:
      shield(g, accent);
      break;
    case Glyph::Fire:
      fire(g);
      break;
    case Glyph::Ice:
      ice(g);
      break;
    case Glyph::Bullet:
      bullet(g);
      break;
    case Glyph::Sword:
      sword(g, kPi / 4, {0, 0});
      break;
    case Glyph::Swords:
      // Mirrored angles make the cross, and the second sword lies on top of the first.
      sword({cv, c, s * 0.95f}, -kPi / 4, {0, 0});
      sword({cv, c, s * 0.95f}, kPi / 4, {0, 0});
      break;
    case Glyph::Gear:
      gear(g, accent);
      break;
    case Glyph::Calendar:
      calendar(g);
      break;
    case Glyph::Hourglass:
      hourglass(g);
      break;
    case Glyph::Bag:
    case Glyph::Cart:
      bag(g);
      break;
    case Glyph::Shirt:
      shirt(g, accent);
      break;
    case Glyph::Bolt:
      bolt(g);
      break;
    case Glyph::Chest:
      chest(g);
      break;
    case Glyph::Chip:
      chip(g, accent);
      break;
    case Glyph::Speed:
      speed(g);
      break;
    case Glyph::Potion:
      potion(g, accent);
      break;
    case Glyph::Ball:
      ballG(g, accent);
      break;
    case Glyph::Chain:
      chainG(g);
      break;
    case Glyph::Bomb:
      bomb(g);
      break;
    case Glyph::Laser:
      laser(g);
      break;
    case Glyph::Magnet:
      magnet(g);
      break;
    case Glyph::Skull:
      skull(g);
      break;
    case Glyph::Crown:
      crown(g);
      break;
    case Glyph::Play:
      play(g, accent);
      break;
    case Glyph::Lock:
      lockG(g);
      break;
    case Glyph::Gift:
      gift(g);
      break;
    case Glyph::Wrench:
      wrench(g);
      break;
    case Glyph::Arrow:
      arrowG(g, accent);
      break;
    case Glyph::Dumbbell:
      sword(g, kPi / 4, {0, 0});
      break;
    case Glyph::Small:
      smallG(g);
      break;
    case Glyph::Clock:
      clockG(g);
      break;
    case Glyph::Plus:
      plusG(g, accent);
      break;
  }
}

// Tests for substrings in a fixed order and returns at the first match, so specific words must
// come before general ones. "BallSpeed" gives Speed because "ball" is tested later, and "CoinBag"
// gives Bag rather than Coin. Moving a test changes the icon of keys that contain two keywords. A
// key that matches nothing, the empty one included, gets a gold star.
Glyph glyphFor(const std::string& key, Col& accent) {
  std::string k;
  // The cast is needed because std::tolower is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  for (char ch : key) k += char(std::tolower(static_cast<unsigned char>(ch)));
  auto has = [&](const char* w) { return k.find(w) != std::string::npos; };
  // Sets the output on each path. The branches that leave it red return glyphs whose painters
  // ignore the accent.
  accent = pal::red;
  // Comes before the plain "fire" test, which would otherwise claim keys such as "FireBullet".
  if (has("fire") && has("bullet")) {
    accent = pal::cyan;
    return Glyph::Bullet;
  }
  if (has("rebound") || has("reflect")) {
    accent = pal::cyan;
    return Glyph::Arrow;
  }
  if (has("fire") || has("flame") || has("burn")) return Glyph::Fire;
  if (has("ice") || has("frost") || has("freeze")) return Glyph::Ice;
  if (has("bullet") || has("shoot")) {
    accent = pal::cyan;
    return Glyph::Bullet;
  }
  if (has("laser")) return Glyph::Laser;
  if (has("bomb") || has("explo")) return Glyph::Bomb;
  if (has("shield") || has("defen") || has("armor") || has("armour")) {
    accent = pal::blue;
    return Glyph::Shield;
  }
  if (has("resurrect") || has("revive") || has("repair") || has("wrench")) return Glyph::Wrench;
  // Needs both words: "HangTime" gives the clock, while "hang" or "time" alone falls through to
  // the hourglass below.
  if ((has("hang") && has("time")) || has("clock")) return Glyph::Clock;
  if (has("hang") || has("idle") || has("time")) return Glyph::Hourglass;
  if (has("heart") || has("hp") || has("health") || has("life")) {
    accent = hex(0xff4a5e);
    return Glyph::Heart;
  }
  if (has("chip") || has("gem")) {
    accent = pal::purple;
    return Glyph::Chip;
  }
  if (has("purse") || has("shop") || has("bag")) return Glyph::Bag;
  if (has("coin") || has("gold") || has("money")) return Glyph::Coin;
  if (has("boss") || has("weak")) return Glyph::Skull;
  if (has("buff")) return Glyph::Bolt;
  // Tested ahead of the damage words, so "SpikeDamage" still shows the spiked ball.
  if (has("spike")) {
    accent = hex(0x7d889c);
    return Glyph::Ball;
  }
  if (has("damage") || has("attack") || has("atk") || has("sword") || has("power")) return Glyph::Sword;
  if (has("speed") || has("fast") || has("move")) return Glyph::Speed;
  if (has("small") || has("tiny")) return Glyph::Small;
  if (has("chain") || has("rope")) return Glyph::Chain;
  if (has("ball")) {
    accent = hex(0x7d889c);
    return Glyph::Ball;
  }
  if (has("chest") || has("box")) return Glyph::Chest;
  if (has("potion") || has("drug")) {
    accent = hex(0xff4a5e);
    return Glyph::Potion;
  }
  if (has("skin")) {
    accent = pal::purple;
    return Glyph::Shirt;
  }
  if (has("gift") || has("daily") || has("day")) return Glyph::Gift;
  if (has("crown") || has("vip")) return Glyph::Crown;
  accent = pal::gold;
  return Glyph::Star;
}

}  // namespace art
