// SPDX-License-Identifier: MIT
// Full-screen pictures: the loading screen, the home screen and its level slots.
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// A warm tiled arena floor inside `area`, walled with stone.
void arena(Canvas& cv, const Shape& area, float tile) {
  // The layers go from outermost to innermost, each covering the middle of the one before. With a
  // tile of 90 the wall reaches 31.5 px past the floor, with a 4 px ink line around it.
  Shape wall = area.offset(tile * 0.35f);
  cv.fill(wall.offset(4), pal::ink);
  cv.fill(wall, vgrad(wall.bounds, hex(0xb29aa8), hex(0x7a6478)));
  cv.fill(area.offset(3), withA(pal::ink, 0.6f));
  cv.fill(area, vgrad(area.bounds, hex(0xf7cb8a), hex(0xe8a866)));
  const Box& b = area.bounds;
  // The grid starts at the top left of the area's bounds, not at its centre, so tiles that don't
  // fit are cut at the right and bottom by the `& area` below. The loading screen's floor is 1440
  // by 600 with 90 px tiles: 16 whole columns, and a seventh row cut to two thirds.
  for (float y = b.y0; y < b.y1; y += tile)
    for (float x = b.x0; x < b.x1; x += tile) {
      Shape t = rrect({x + tile * 0.5f, y + tile * 0.5f}, {tile * 0.45f, tile * 0.45f}, tile * 0.12f) & area;
      // Subtracting a copy moved up leaves a thin strip along the tile's bottom edge, and the next
      // line's copy moved down leaves one along its top. Light below and dark above make the tile
      // look slightly sunken.
      cv.fill(t - t.moved({0, -tile * 0.05f}), withA(pal::white, 0.2f));
      cv.fill(t - t.moved({0, tile * 0.05f}), withA(hex(0xa8642a), 0.22f));
    }
  // The same trick on the whole floor: a 10 px strip under its top edge, read as the wall's
  // shadow.
  cv.fill(area - area.moved({0, 10}), withA(hex(0x000000), 0.18f));
}

// Stars are scattered from a generator seeded here, so a seed gives the same field on every run.
// Four numbers are drawn for a star, in the order x, y, radius, opacity; adding or reordering a
// draw changes the stars that follow.
void sparkles(Canvas& cv, uint64_t seed, int n, Box b, Col c) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    // The braces matter: they fix the evaluation order, x before y, which function arguments would
    // not.
    V2 p{rng.range(b.x0, b.x1), rng.range(b.y0, b.y1)};
    float r = rng.range(4, 11);
    cv.fill(star(p, 4, r, r * 0.28f), withA(c, rng.range(0.4f, 0.9f)));
  }
}

// The links lie on a quadratic curve from hand to ball. Its control point hangs 40 * scale below
// the midpoint, so the chain itself sags by half that: 32 px at scale 1.6.
void chainAndBall(Canvas& cv, V2 hand, V2 ball, float scale, int ballId) {
  int n = 9;
  // Starting at 1 and stopping before n gives eight links and leaves out the two ends, where the
  // hand and the ball are.
  for (int i = 1; i < n; ++i) {
    float t = float(i) / n;
    V2 mid = hand + (ball - hand) * 0.5f + V2{0, 40 * scale};
    V2 a = hand + (mid - hand) * t, b = mid + (ball - mid) * t;
    V2 p = a + (b - a) * t;
    // Neighbouring links tilt opposite ways so they look interlocked. The hole gets the same turn
    // about the same point as the link, or it would slip out of line.
    Shape l = ellipse(p, {9 * scale, 6 * scale}).rotated(i % 2 ? 0.6f : -0.6f, p) -
              ellipse(p, {4 * scale, 1.6f * scale}).rotated(i % 2 ? 0.6f : -0.6f, p);
    cv.fill(l.offset(2.5f), pal::ink);
    cv.fill(l, vgrad(l.bounds, hex(0xeef2f8), hex(0x7d8799)));
  }
  // motion arcs behind the swinging ball
  for (int i = 0; i < 3; ++i)
    cv.fill(arcBand(hand, len(ball - hand) + (i - 1) * 22 * scale, 6 * scale,
                    std::atan2(ball.y - hand.y, ball.x - hand.x) - 1.0f + i * 0.1f,
                    std::atan2(ball.y - hand.y, ball.x - hand.x) - 0.3f),
            withA(pal::white, 0.55f - i * 0.12f));
  // Drawn last so that the ball covers the chain's end and the arcs.
  cv.drawScaled(ballSprite(ballId, 96), ball, scale * 1.6f);
}

void loadingBg(Output& out) {
  const int W = 1920, H = 1080;
  Canvas cv(W, H);
  cv.shade([](V2 p) {
    float t = p.y / 1080.f;
    Col c = lerp(hex(0x1b2246), hex(0x2c2058), t);
    // Distance from the middle of a 160 px period, scaled to 0..1 and slanted by the y term. Above
    // 0.9 means within 8 px of a period's edge, so a stripe is 16 px wide: an offset of 4 gives 76
    // / 80 = 0.95 and is lit, 20 gives 0.75 and is not.
    float d = std::fabs(std::fmod(p.x + p.y * 0.5f + 4000, 160.f) - 80) / 80;
    return lerp(c, lighten(c, 0.06f), d > 0.9f ? 1.f : 0.f);
  });
  cv.glow(ellipse({960, 640}, {700, 300}), withA(hex(0x5a4aa8), 0.35f), 300);
  Shape area = rrect({960, 690}, {720, 300}, 90);
  arena(cv, area, 90);
  // fighters
  cv.drawScaled(enemyFrame("EnemyNormal", "walk", 1), {480, 640}, 1.3f);
  cv.drawScaled(enemyFrame("EnemySprint", "ready", 0), {1450, 600}, 1.35f);
  cv.drawScaled(enemyFrame("EnemyBomb", "walk", 2), {1320, 860}, 1.2f);
  cv.drawScaled(enemyFrame("EnemyRotate", "walk", 0), {640, 880}, 1.2f);
  cv.drawScaled(enemyFrame("EnemyDarts", "walk", 3), {1640, 820}, 1.1f);
  cv.drawScaled(playerFrame(21, Pose::Walk, 1, 256), {930, 690}, 1.25f);
  // The hand point belongs to the hero drawn just above, and the ball's end point to the struck
  // enemy and the burst drawn below. Move one of them and the others have to follow.
  chainAndBall(cv, {1000, 720}, {1170, 560}, 1.6f, 11);
  cv.drawScaled(enemyFrame("EnemyNormal", "hit", 0), {1235, 515}, 1.1f);
  {
    // The burst is drawn on a small canvas of its own, so its outline grows with it when it is
    // scaled into place.
    Canvas fx(128, 128);
    Shape s = star({64, 64}, 8, 50, 22);
    fx.fill(s.offset(3), pal::ink);
    fx.fill(s, hex(0xffe36a));
    fx.fill(star({64, 64}, 8, 30, 14), pal::white);
    cv.drawScaled(fx, {1205, 540}, 1.2f);
  }
  // Star centres stay above y 360 and radii below 11, which keeps them off the floor that begins
  // at y 390.
  sparkles(cv, 7, 40, {0, 0, 1920, 360}, hex(0xcfd8ff));
  // a darker band at the bottom for the loading bar and its label
  cv.fill(rrect({960, 1080}, {1000, 90}, 0),
          linear({0, 990}, {0, 1080}, withA(hex(0x0e1024), 0), withA(hex(0x0e1024), 0.65f)));
  out.picture("Art/UI/Loading/bg", cv);
}

void homeBg(Output& out) {
  const int W = 1920, H = 1080;
  Canvas cv(W, H);
  cv.shade([](V2 p) {
    float t = p.y / 1080.f;
    // The gradient reaches its lower colour at about y 831 (1080 / 1.3) and stays there.
    return lerp(hex(0x3f7fe8), hex(0x9fe0ff), std::min(1.f, t * 1.3f));
  });
  cv.glow(circle({1560, 200}, 90), withA(hex(0xfff3b0), 0.7f), 160);
  cv.fill(circle({1560, 200}, 80), hex(0xfff7d0));
  Rng rng(3);
  for (int i = 0; i < 6; ++i) {
    V2 c{rng.range(100, 1800), rng.range(90, 380)};
    float s = rng.range(0.8f, 1.5f);
    // Offsets and radii are all multiplied by s around c, so a cloud keeps its outline at any
    // size.
    Shape cl = circle(c, 50 * s) | circle(c + V2{-60 * s, 20 * s}, 36 * s) |
               circle(c + V2{62 * s, 18 * s}, 40 * s) | rrect(c + V2{0, 34 * s}, {100 * s, 22 * s}, 22 * s);
    cv.fill(cl.offset(3), withA(hex(0x5a8ad8), 0.5f));
    cv.fill(cl, pal::white);
    // What is left after taking away a copy moved up is the cloud's underside, tinted as shade.
    cv.fill(cl - cl.moved({0, -10 * s}), hex(0xd6e8ff));
  }
  // distant colosseum
  Shape col = rrect({960, 640}, {620, 170}, 40) | ellipse({960, 470}, {620, 60});
  cv.fill(col.offset(4), withA(pal::ink, 0.5f));
  cv.fill(col, vgrad(col.bounds, hex(0xf2c890), hex(0xd89a5a)));
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 14; ++i) {
      // Fourteen arches 86 px apart run from x 400 to 1518, which centres them on the building at
      // x 960.
      float x = 400 + i * 86.f, y = 540 + row * 120.f;
      Shape arch = rrect({x, y}, {26, 40}, 26) & rrect({x, y + 10}, {26, 50}, 0);
      // Filled before the opening, so just a 6 px surround stays visible. The cut at y + 42 leaves
      // less of it below the opening than above.
      cv.fill(arch.offset(6) & rrect({x, y - 4}, {40, 46}, 0), hex(0xfbe2b8));
      cv.fill(arch, vgrad(arch.bounds, hex(0x6a3f2a), hex(0xa8683e)));
    }
  cv.fill(rrect({960, 480}, {620, 10}, 5), hex(0xfff0d0));
  cv.fill(rrect({960, 600}, {620, 6}, 3), withA(hex(0xb87a48), 0.8f));
  cv.fill(ellipse({960, 800}, {640, 40}), withA(pal::ink, 0.25f));
  for (int i = 0; i < 5; ++i) {
    float x = 560 + i * 200.f;
    // The poles run down to y 440, past the building's curved top edge (about 424 under the outer
    // flags, 410 in the middle), so no gap shows at their feet.
    cv.fill(capsule({x, 360}, {x, 440}, 4), hex(0x8a5a3a));
    Col fc = i % 2 ? pal::red : pal::gold;
    cv.fill(polygon({{x + 4, 360}, {x + 60, 375}, {x + 4, 392}}), fc);
  }
  // hills
  Shape hill1 = ellipse({400, 1080}, {900, 330}) | ellipse({1600, 1100}, {800, 330});
  cv.fill(hill1.offset(4), withA(pal::ink, 0.4f));
  cv.fill(hill1, vgrad(hill1.bounds, hex(0x8ae05a), hex(0x3f9a3a)));
  // The centre lies below the canvas, so only the cap from y 880 down is seen, in front of the
  // first pair of hills.
  Shape hill2 = ellipse({960, 1180}, {1200, 300});
  cv.fill(hill2.offset(4), withA(pal::ink, 0.4f));
  cv.fill(hill2, vgrad(hill2.bounds, hex(0x6fd04a), hex(0x2f8a32)));
  sparkles(cv, 11, 24, {0, 0, 1920, 400}, pal::white);
  out.picture("Art/UI/Opendlg/bg", cv);
}

// The crowned frog and the slime that stand on the home screen's hills: pictures of their own, so
// they keep their shape and their corners on screens of every aspect.
void homeDecorations(Output& out) {
  {
    Canvas cv(300, 300);
    cv.drawScaled(playerFrame(24, Pose::Idle, 0, 256), {150, 150}, 1.0f);
    out.png("Art/UI/Opendlg/deco_king", cv);
  }
  {
    Canvas cv(220, 200);
    cv.drawScaled(enemyFrame("EnemyNormal", "walk", 0), {110, 100}, 1.3f);
    out.png("Art/UI/Opendlg/deco_slime", cv);
  }
}

// A framed level picture; `theme` 0 meadow, 1 desert arena, 2 volcano.
void levelSlot(Output& out, int theme) {
  const int W = 480, H = 360;
  Canvas pic(W, H);
  Col skyTop[] = {hex(0x5ab8ff), hex(0xffb85a), hex(0x3a1a48)};
  Col skyBot[] = {hex(0xc8f0ff), hex(0xffe0a0), hex(0xc8402e)};
  Col ground[] = {hex(0x6fd04a), hex(0xf0b873), hex(0x4a2a3a)};
  pic.fill(rrect({240, 180}, {240, 180}, 0), linear({0, 0}, {0, 250}, skyTop[theme], skyBot[theme]));
  if (theme == 0) {
    pic.fill(circle({400, 70}, 34), hex(0xfff7d0));
    for (float x : {90.f, 300.f}) {
      Shape cl = circle({x, 80}, 26) | circle({x + 32, 90}, 20) | circle({x - 30, 92}, 18);
      pic.fill(cl, withA(pal::white, 0.9f));
    }
  } else if (theme == 1) {
    pic.glow(circle({370, 90}, 40), withA(hex(0xfff3b0), 0.7f), 60);
    Shape pyr = polygon({{40, 230}, {130, 120}, {220, 230}});
    pic.fill(pyr, hex(0xe09a5a));
  } else {
    // The foot at y 260 lies below the ground's edge and is covered when the ground is filled, as
    // is the pyramid's. The ground must therefore stay after the scenery.
    Shape vol = polygon({{60, 260}, {190, 80}, {260, 80}, {400, 260}});
    pic.fill(vol, vgrad(vol.bounds, hex(0x5a2a4a), hex(0x2a1228)));
    pic.glow(ellipse({225, 80}, {40, 12}), withA(hex(0xff7a2a), 0.9f), 30);
    for (int i = 0; i < 3; ++i)
      pic.fill(taper({225.f, 80}, {205.f + i * 20, 150.f + i * 30}, 8, 3), hex(0xff6a1e));
  }
  // Across the picture's full width the ellipse's top edge lies between y 200 and 240. That hides
  // the sky below it, including the end of the gradient at y 250.
  Shape gr = ellipse({240, 420}, {420, 220});
  pic.fill(gr, vgrad(gr.bounds, lighten(ground[theme], 0.15f), darken(ground[theme], 0.2f)));
  if (theme == 2) sparkles(pic, 19, 14, {0, 0, 480, 300}, hex(0xffb060));
  if (theme == 0) {
    pic.drawScaled(enemyFrame("EnemyTest", "walk", 0), {300, 250}, 1.15f);
    pic.drawScaled(enemyFrame("EnemyNormal", "walk", 2), {390, 280}, 0.85f);
    pic.drawScaled(playerFrame(21, Pose::Idle, 0, 128), {150, 270}, 1.2f);
  } else if (theme == 1) {
    pic.drawScaled(enemyFrame("EnemySprint", "walk", 1), {330, 250}, 1.1f);
    pic.drawScaled(enemyFrame("EnemyDarts", "walk", 0), {410, 290}, 0.85f);
    pic.drawScaled(playerFrame(22, Pose::Walk, 2, 128), {140, 270}, 1.2f);
  } else {
    pic.drawScaled(enemyFrame("BossBomb", "walk", 0), {320, 230}, 0.85f);
    pic.drawScaled(playerFrame(23, Pose::Walk, 4, 128), {130, 275}, 1.2f);
  }
  // frame it: rounded card with a thick rim
  Canvas cv(W, H);
  // The card ends at y 340 and starts at y 12, leaving more room below it for the shadow.
  Shape card = rrect({240, 176}, {228, 164}, 36);
  castShadow(cv, card, 8, 5, withA(pal::ink, 0.45f));
  Canvas clip(W, H);
  clip.fill(card, pal::white);
  // Atop keeps the alpha already on the canvas, so the square picture takes on the card's rounded
  // corners. The white fill is just a mask, and the opaque picture hides it.
  clip.draw(pic, 0, 0, 1.f, Blend::Atop);
  cv.draw(clip, 0, 0);
  Col rim[] = {hex(0x58c93a), hex(0xff9d2e), hex(0xb0305a)};
  // The ink band runs from 4 px outside the card's edge to 8 px inside. The coloured rim then
  // covers the inner 7, leaving a 4 px line outside and a 1 px line inside.
  cv.fill(card.offset(4) - card.offset(-8), pal::ink);
  cv.fill(card - card.offset(-7), vgrad(card.bounds, lighten(rim[theme], 0.3f), darken(rim[theme], 0.15f)));
  cv.fill((card.offset(-7) - card.offset(-7).moved({0, 6})), withA(pal::white, 0.35f));
  out.png("Art/UI/Opendlg/lv" + std::to_string(theme + 1), cv);
}

void homeParts(Output& out) {
  {
    Canvas cv(240, 80);
    Shape p = rrect({128, 40}, {104, 24}, 24);
    cv.fill(p.offset(3), pal::ink);
    cv.fill(p, vgrad(p.bounds, hex(0x241c40, 0.85f), hex(0x3a3060, 0.85f)));
    cv.fill(p - p.moved({0, 3}), withA(pal::white, 0.25f));
    // The coin has a layer of its own because `finish` works on a whole canvas; on the shared one
    // it would treat the bar as well.
    Canvas coin(80, 80);
    drawGlyph(coin, Glyph::Coin, {40, 40}, 30, pal::gold);
    cv.draw(finish(coin, 3, 2, 0.3f), 0, 0);
    out.nine("Art/UI/Opendlg/coin_bar", cv, {84, 24, 40, 24});
  }
  {
    Canvas lay(160, 160);
    lay.fill(circle({80, 80}, 64), withA(hex(0x1a1430), 0.55f));
    Canvas l(160, 160);
    drawGlyph(l, Glyph::Lock, {80, 78}, 50, pal::gold);
    lay.draw(finish(l, 3.5f, 3, 0.35f), 0, 0);
    out.png("Art/UI/Opendlg/lock", lay);
  }
  struct I {
    const char* name;
    Glyph g;
    Col c;
  };
  // A row's name becomes the file name, so renaming one here changes the path of the written
  // picture.
  const I icons[] = {{"icon_shop", Glyph::Bag, pal::orange},     {"icon_skin", Glyph::Shirt, pal::purple},
                     {"icon_skill", Glyph::Bolt, pal::gold},     {"icon_equip", Glyph::Shield, pal::blue},
                     {"icon_hang", Glyph::Hourglass, pal::gold}, {"icon_sevenday", Glyph::Calendar, pal::red},
                     {"icon_set", Glyph::Gear, hex(0x9aa7bd)},   {"icon_start", Glyph::Swords, pal::gold},
                     {"icon_modes", Glyph::Crown, pal::gold}};
  for (const I& i : icons) {
    Canvas lay(128, 128);
    drawGlyph(lay, i.g, {64, 62}, 46, i.c);
    out.png(std::string("Art/UI/Opendlg/") + i.name, finish(lay, kOutline + 0.5f, 3, 0.35f));
  }
  {
    Canvas cv(240, 300);
    Shape p = rrect({120, 148}, {108, 136}, 32);
    castShadow(cv, p, 6, 4, withA(pal::ink, 0.45f));
    cv.fill(p.offset(4), pal::ink);
    cv.fill(p, vgrad(p.bounds, hex(0xffe08a), hex(0xd98a12)));
    Shape in = p.offset(-8);
    cv.fill(in, vgrad(in.bounds, hex(0xb27af5), hex(0x5a2fb0)));
    cv.glow(ellipse({120, 100}, {60, 40}), withA(hex(0xe0c8ff), 0.35f), 40);
    cv.fill(in - in.moved({0, 4}), withA(pal::white, 0.35f));
    for (V2 c : {V2{26, 26}, V2{214, 26}, V2{26, 270}, V2{214, 270}}) cv.fill(star(c, 4, 12, 4), pal::white);
    // The 56 px borders take in the rounded corners, which end 44 px from the sides, and the
    // corner stars, which end 38 px from them.
    out.nine("Art/UI/Shop/shop_frame_large_purple", cv, {56, 56, 56, 56});
  }
}

// The house advert's stage: rays from behind a glowing podium where the showcased art stands,
// confetti stars, and a dark band at the bottom for the caption.
void advertBg(Output& out) {
  const int W = 1920, H = 1080;
  Canvas cv(W, H);
  V2 c{960, 500};
  cv.shade([c](V2 p) {
    float a = std::atan2(p.y - c.y, p.x - c.x);
    // The angle runs from -pi to pi, so the scaled value runs from -12 to 12; adding 24 keeps it
    // positive, since fmod of a negative number is negative. A turn holds 24 rays of 15 degrees,
    // lit for the first half of each.
    float ray = std::fmod(a / 6.2831853f * 24 + 24, 1.f) < 0.5f ? 1.f : 0.f;
    float d = std::min(1.f, len(p - c) / 1100.f);
    Col base = lerp(hex(0xff9a3c), hex(0x8a2bd0), d);
    // The lightening fades with distance and is gone 1100 px from the centre, just short of the
    // bottom corners.
    return lerp(base, lighten(base, 0.12f), ray * (1 - d));
  });
  cv.glow(ellipse(c, {420, 300}), withA(hex(0xfff2b0), 0.55f), 260);
  Shape podium = ellipse({960, 770}, {430, 90});
  castShadow(cv, podium, 14, 22, withA(hex(0x1a0a30), 0.5f));
  cv.fill(podium.offset(4), pal::ink);
  cv.fill(podium, vgrad(podium.bounds, hex(0x7fd8ff), hex(0x2f78d8)));
  // The top face is smaller and 20 px higher. Both ellipses start at y 680, but this one ends 40
  // px sooner, and the strip left over reads as the podium's side.
  Shape top = ellipse({960, 750}, {400, 70});
  cv.fill(top, vgrad(top.bounds, hex(0xd8f4ff), hex(0x86c8f0)));
  sparkles(cv, 31, 60, {0, 0, 1920, 640}, hex(0xfff6c0));
  sparkles(cv, 32, 30, {0, 640, 1920, 930}, hex(0xffffff));
  // The box reaches past the canvas on three sides, so no edge of it shows; its fourth, at y 930,
  // is where the gradient is still fully transparent.
  cv.fill(rrect({960, 1080}, {1000, 150}, 0),
          linear({0, 930}, {0, 1080}, withA(hex(0x120822), 0), withA(hex(0x120822), 0.75f)));
  out.png("Art/Ads/showcase_bg", cv);
}

}  // namespace

// The desktop and launcher icon: the hero swinging his ball on a rounded tile, drawn at each size
// the desktop's icon theme takes (Desktop/<N>x<N>/, installed, not loaded by the game), and once
// for the game's own window (Art/Icon/app).
constexpr int kIconSizes[] = {48, 64, 128, 256, 512};

// Every length is a fraction of S, so the sizes share one composition and are drawn afresh instead
// of being scaled from a single picture.
Canvas appIcon(int S) {
  Canvas c(S, S);
  Shape tile = rrect(c.centre(), {S * 0.46f, S * 0.46f}, S * 0.18f);
  c.fill(tile, radial({S * 0.5f, S * 0.4f}, S * 0.7f, hex(0x3d7bd9), hex(0x1b2f6b)));
  c.fill(ring(c.centre(), S * 0.455f, S * 0.02f), withA(hex(0xffffff), 0.35f));
  // A single straight bar stands in for the chain. It goes in before the sprites, which cover its
  // two ends.
  c.fill(capsule({S * 0.42f, S * 0.6f}, {S * 0.66f, S * 0.34f}, S * 0.018f), hex(0xc9ced8));
  c.draw(playerFrame(21, Pose::Idle, 0, int(S * 0.55f)), S * 0.12f, S * 0.3f);
  c.draw(ballSprite(11, int(S * 0.36f)), S * 0.52f, S * 0.16f);
  return c;
}

void appIcons(Output& o) {
  for (int s : kIconSizes) {
    std::string n = std::to_string(s);
    o.png("Desktop/" + n + "x" + n + "/flail-arena", appIcon(s));
  }
  o.png("Art/Icon/app", appIcon(128));
}

void addScreenJobs(std::vector<Job>& jobs) {
  jobs.push_back(appIcons);
  jobs.push_back(loadingBg);
  jobs.push_back(homeBg);
  jobs.push_back(homeDecorations);
  // The index is captured by value because the job runs after this loop has ended; a reference to
  // t would dangle.
  for (int t = 0; t < 3; ++t) jobs.push_back([t](Output& o) { levelSlot(o, t); });
  jobs.push_back(homeParts);
  jobs.push_back(advertBg);
}

}  // namespace art
