// SPDX-License-Identifier: MIT
// The interface kit, the loading screen and the home screen.
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// Paints the interface kit (panels, buttons, switches, bars, joystick and small symbols) and hands
// the pictures to Output, either as plain images or as nine-slices with borders. The work is split
// into four jobs that addUiJobs puts on the list; they share no state, so none relies on another
// having run. Pictures are built back to front: those with their own ink and shadow paint these
// first, while the others are drawn on a bare layer that finish outlines at the end. Coordinates
// are pixels of the particular canvas, so resizing one means moving its shapes and borders too.
Canvas glyphSprite(Glyph g, int size, Col accent, float fill = 0.4f) {
  Canvas cv(size, size);
  // The centre is a little above the middle, at y = 46.08 for a size of 96, which leaves more room
  // below for the shadow.
  drawGlyph(cv, g, {size * 0.5f, size * 0.48f}, size * fill, accent);
  return finish(cv, kOutline, 3, 0.3f);
}

// Nine-slice borders have to reach past the rounded corners, or the corners would stretch. The
// square panels' outer edge starts at x = 16 with a radius of 36, so the curve ends at 52, inside
// the border of 60.
void panels(Output& out) {
  {
    Canvas cv(192, 192);
    Shape p = rrect({96, 94}, {80, 80}, 36);
    castShadow(cv, p, 6, 5, withA(pal::ink, 0.4f));
    cv.fill(p.offset(4), pal::ink);
    cv.fill(p, vgrad(p.bounds, hex(0xfffbf0), hex(0xf6e6c6)));
    Shape inner = rrect({96, 94}, {68, 68}, 26);
    cv.fill(inner - inner.offset(-3), withA(hex(0xe2c48e), 0.8f));
    cv.fill(p - p.moved({0, 4}), withA(pal::white, 0.9f));
    out.nine("Art/UI/Kit/panel", cv, {60, 60, 60, 60});
  }
  {
    Canvas cv(192, 192);
    Shape p = rrect({96, 94}, {80, 80}, 36);
    castShadow(cv, p, 6, 5, withA(hex(0x000000), 0.45f));
    cv.fill(p.offset(4), pal::ink);
    cv.fill(p, vgrad(p.bounds, hex(0x3b4a78, 0.96f), hex(0x252f52, 0.96f)));
    Shape inner = rrect({96, 94}, {68, 68}, 26);
    cv.fill(inner - inner.offset(-3), withA(hex(0x6f86c8), 0.7f));
    cv.fill(p - p.moved({0, 4}), withA(hex(0x8fa6e8), 0.8f));
    out.nine("Art/UI/Kit/panel_dark", cv, {60, 60, 60, 60});
  }
  {
    // Title ribbon: a band with folded tails; stretches horizontally.
    Canvas cv(320, 112);
    Col band = hex(0xff7043), tail = hex(0xd84a2a);
    Shape tl = polygon({{10, 34}, {70, 34}, {70, 92}, {10, 92}, {30, 63}});
    Shape tr = polygon({{310, 34}, {250, 34}, {250, 92}, {310, 92}, {290, 63}});
    Shape fl = polygon({{52, 80}, {70, 80}, {70, 96}});
    Shape fr = polygon({{268, 80}, {250, 80}, {250, 96}});
    Shape mainB = rrect({160, 52}, {112, 32}, 10);
    Canvas lay(320, 112);
    // The left tail's bounds serve for both tails, since a vertical gradient depends on height and
    // the two are equally tall.
    lay.fill(tl | tr, vgrad(tl.bounds, lighten(tail, 0.1f), darken(tail, 0.1f)));
    // The dark folds reach up behind the band, which is painted next and leaves just the part
    // below y = 84 in view.
    lay.fill(fl | fr, darken(tail, 0.4f));
    lay.fill(mainB, vgrad(mainB.bounds, lighten(band, 0.25f), band));
    lay.fill(rrect({160, 32}, {104, 6}, 6), withA(pal::white, 0.35f));
    lay.fill(rrect({160, 74}, {112, 4}, 0) & mainB, withA(darken(band, 0.3f), 0.6f));
    // The outline is added once to the joined layer, so it follows the whole ribbon. The side
    // border of 84 keeps the tails and folds, which end at x = 70, out of the stretched middle.
    out.nine("Art/UI/Kit/panel_title", finish(lay, kOutline, 4, 0.3f), {84, 20, 84, 20});
  }
  {
    Canvas cv(128, 64);
    Shape p = rrect({64, 32}, {58, 26}, 26);
    cv.fill(p, hex(0x1a1430, 0.78f));
    cv.fill(p - p.offset(-2), withA(pal::white, 0.25f));
    out.nine("Art/UI/Kit/toast_bg", cv, {30, 30, 30, 30});
  }
  {
    Canvas cv(96, 56);
    Shape fr = rrect({48, 28}, {42, 22}, 20);
    // Both fills are rings, so the centre stays transparent and a bar behind it shows through. The
    // ink is 8 pixels wide and the gold covers 4 of them, leaving 3 of ink outside and 1 inside.
    cv.fill(fr.offset(3) - fr.offset(-5), pal::ink);
    cv.fill(fr - fr.offset(-4), vgrad(fr.bounds, hex(0xfff3d6), hex(0xd9b778)));
    out.nine("Art/UI/Kit/bar_frame", cv, {26, 26, 26, 26});
  }
}

void buttons(Output& out) {
  struct B {
    const char* name;
    Col c;
  };
  const B list[] = {{"btn_green", pal::green},
                    {"btn_blue", pal::blue},
                    {"btn_orange", pal::orange},
                    {"btn_red", pal::red},
                    {"btn_gray", pal::gray}};
  for (const B& b : list)
    for (bool pressed : {false, true}) {
      Canvas cv = chunkyButton(192, 112, b.c, pressed, 30);
      // The first part must be a std::string, because two character pointers can't be joined with
      // +.
      std::string n = std::string("Art/UI/Kit/") + b.name + (pressed ? "_pressed" : "");
      out.nine(n, cv, {48, 50, 48, 44});
    }
  for (bool pressed : {false, true}) {
    out.nine(std::string("Art/UI/SkillPop/button_gray") + (pressed ? "_pressed" : ""),
             chunkyButton(192, 112, pal::gray, pressed, 30), {48, 50, 48, 44});
  }
  out.png("Art/UI/Kit/btn_round_blue", roundButton(128, pal::blue, false));
  out.png("Art/UI/Kit/btn_round_blue_pressed", roundButton(128, pal::blue, true));
  {
    Canvas cv = roundButton(96, pal::red, false);
    Canvas x(96, 96);
    Shape cross = capsule({35, 31}, {61, 57}, 6.5f) | capsule({61, 31}, {35, 57}, 6.5f);
    x.fill(cross, pal::white);
    // The cross has a canvas of its own so that its outline surrounds the cross alone and not the
    // whole button.
    cv.draw(outlined(x, 2.5f, darken(pal::red, 0.5f)), 0, 0);
    out.png("Art/UI/Kit/close", cv);
  }
  {
    Canvas cv = roundButton(192, hex(0xff6a2a), false);
    Canvas g(192, 192);
    drawGlyph(g, Glyph::Ball, {104, 80}, 44, hex(0x6f7a8e));
    for (int i = 0; i < 3; ++i)
      g.fill(capsule({38.f, 62.f + i * 18}, {58.f - i * 4, 62.f + i * 18}, 5), withA(pal::white, 0.95f));
    cv.draw(outlined(g, 3, pal::ink), 0, 0);
    out.png("Art/UI/Kit/btn_fire", cv);
  }
  {
    Canvas cv = roundButton(96, pal::blue, false);
    Canvas g(96, 96);
    g.fill(rrect({38, 42}, {6, 16}, 3) | rrect({58, 42}, {6, 16}, 3), pal::white);
    cv.draw(outlined(g, 2.5f, darken(pal::blue, 0.5f)), 0, 0);
    out.png("Art/UI/Kit/btn_pause", cv);
  }
}

void controls(Output& out) {
  for (bool on : {false, true}) {
    Canvas lay(128, 72);
    Shape track = rrect({64, 34}, {54, 26}, 26);
    Col tc = on ? pal::green : hex(0x8d94a3);
    lay.fill(track, vgrad(track.bounds, darken(tc, 0.2f), lighten(tc, 0.1f)));
    lay.fill(track - track.moved({0, 4}), withA(darken(tc, 0.4f), 0.6f));
    // The two knob positions mirror each other about the track's centre: 64 - 26 = 38 and 64 + 26
    // = 90. That leaves 7 pixels between knob and track end.
    float kx = on ? 90 : 38;
    Shape knob = circle({kx, 33}, 21);
    lay.fill(knob, vgrad(knob.bounds, pal::white, hex(0xdfe3ea)));
    lay.fill(ellipse({kx, 25}, {12, 6}), withA(pal::white, 0.9f));
    out.png(on ? "Art/UI/Kit/toggle_on" : "Art/UI/Kit/toggle_off", finish(lay, kOutline, 3, 0.3f));
  }
  {
    Canvas lay(72, 72);
    Shape ck = capsule({18, 38}, {31, 51}, 7) | capsule({31, 51}, {55, 21}, 7);
    lay.fill(ck, vgrad(ck.bounds, hex(0x8af05a), hex(0x3fae22)));
    out.png("Art/UI/Kit/checkmark", finish(lay, kOutline, 3, 0.3f));
  }
  // Makes a bar with fully round ends. An inset bar is shaded along its top edge so that it looks
  // hollow; the others get a band of gloss. The margin of 5 leaves room for the 3 pixel outline.
  auto pill = [&](const char* name, int w, int h, Col top, Col bottom, bool inset, Col rim) {
    Canvas cv(w, h);
    Shape p = rrect({w * 0.5f, h * 0.5f}, {w * 0.5f - 5, h * 0.5f - 5}, h * 0.5f - 5);
    cv.fill(p.offset(kOutline), pal::ink);
    cv.fill(p, vgrad(p.bounds, top, bottom));
    if (inset)
      cv.fill(p - p.moved({0, 4}), withA(hex(0x000000), 0.35f));
    else
      cv.fill(p & rrect({w * 0.5f, h * 0.34f}, {w * 0.5f - 12, h * 0.1f}, h * 0.1f),
              withA(pal::white, 0.45f));
    cv.fill(p - p.offset(-2), withA(rim, 0.5f));
    // Half the height is exactly the margin plus the end's radius: for h = 52, 5 + 21 = 26. The
    // top and bottom borders use up the full height, so just the width has a middle part to
    // stretch.
    int b = h / 2;
    out.nine(name, cv, {b, b, b, b});
  };
  pill("Art/UI/Kit/slider_bg", 96, 36, hex(0x3a3450), hex(0x5a5474), true, hex(0x000000));
  pill("Art/UI/Kit/slider_fill", 96, 36, hex(0xffd24a), hex(0xff9a1e), false, hex(0xffffff));
  pill("Art/UI/Kit/progress_bg", 128, 52, hex(0x3a3450), hex(0x5a5474), true, hex(0x000000));
  pill("Art/UI/Kit/progress_fill", 128, 52, hex(0x9cf06a), hex(0x3fb522), false, hex(0xffffff));
  pill("Art/UI/Loading/bar_bg", 128, 52, hex(0x2a2440), hex(0x4a4464), true, hex(0x000000));
  pill("Art/UI/Loading/bar_fill", 128, 52, hex(0xffe06a), hex(0xff9a1e), false, hex(0xffffff));
  {
    Canvas lay(64, 64);
    Shape k = circle({32, 30}, 22);
    lay.fill(k, vgrad(k.bounds, pal::white, hex(0xd8dde6)));
    lay.fill(circle({32, 30}, 10), vgrad(Box{0, 20, 0, 40}, hex(0xffb23a), hex(0xff7a1e)));
    lay.fill(ellipse({28, 20}, {9, 4}), withA(pal::white, 0.9f));
    out.png("Art/UI/Kit/slider_handle", finish(lay, kOutline, 3, 0.35f));
  }
  {
    Canvas cv(256, 256);
    V2 c{128, 128};
    cv.fill(circle(c, 120), radial(c, 120, hex(0x1c2038, 0.18f), hex(0x1c2038, 0.42f)));
    cv.fill(ring(c, 116, 6), withA(pal::white, 0.55f));
    cv.fill(ring(c, 84, 2.5f), withA(pal::white, 0.2f));
    for (int i = 0; i < 4; ++i) {
      float a = i * kPi / 2;
      V2 t = c + polar(a, 104);
      // A small arrow pointing outwards, from radius 88 to 104, between the inner ring at 84 and
      // the outer one at 116.
      cv.fill(polygon({t, c + polar(a + 0.12f, 88), c + polar(a - 0.12f, 88)}).offset(2),
              withA(pal::white, 0.6f));
    }
    out.png("Art/UI/Kit/joystick_bg", cv);
  }
  {
    Canvas lay(128, 128);
    Shape k = circle({64, 62}, 48);
    lay.fill(k, radial({50, 44}, 80, hex(0xffffff), hex(0xa9d8ff)));
    lay.fill(ring({64, 62}, 34, 3), withA(hex(0x3d9df2), 0.35f));
    lay.fill(ellipse({52, 40}, {18, 9}).rotated(-0.5f, {52, 40}), withA(pal::white, 0.9f));
    Canvas f = finish(lay, kOutline, 4, 0.35f);
    // Fading after finish thins the knob, outline and shadow by the same factor.
    f.multiplyAlpha(0.92f);
    out.png("Art/UI/Kit/joystick_handle", f);
  }
  {
    Canvas w(4, 4);
    w.clear(pal::white);
    out.png("Art/UI/Kit/white", w);
  }
}

void symbols(Output& out) {
  out.png("Art/UI/Kit/coin", glyphSprite(Glyph::Coin, 96, pal::gold, 0.42f));
  out.png("Art/UI/Kit/chip", glyphSprite(Glyph::Chip, 96, pal::purple, 0.4f));
  out.png("Art/UI/Kit/star", glyphSprite(Glyph::Star, 96, hex(0xffb81e), 0.42f));
  out.png("Art/UI/Kit/arrow", glyphSprite(Glyph::Arrow, 96, hex(0xffc62e), 0.4f));
  out.png("Art/UI/Kit/lock", glyphSprite(Glyph::Lock, 96, pal::gold, 0.4f));
  {
    // The tutorial's pointing hand: a cartoon glove with the index finger pointing down.
    Canvas lay(128, 128);
    Col skin = hex(0xffe0c2), shade = hex(0xf2b98f);
    Shape palm = rrect({64, 42}, {30, 26}, 14);
    Shape finger = capsule({70, 56}, {70, 110}, 11);
    Shape knuckles = capsule({40, 58}, {58, 58}, 9) | capsule({44, 66}, {58, 66}, 8);
    Shape thumb = capsule({92, 40}, {100, 64}, 9);
    Shape hand = palm | finger | knuckles | thumb;
    // The parts are joined before filling, so one gradient runs over the hand and no seams show
    // between palm and fingers.
    lay.fill(hand, vgrad(hand.bounds, skin, shade));
    lay.fill(ellipse({56, 30}, {14, 6}), withA(pal::white, 0.7f));
    lay.fill(rrect({64, 14}, {26, 8}, 5), vgrad(Box{0, 6, 0, 22}, hex(0x5ab4ff), hex(0x2a7fd8)));  // the cuff
    out.png("Art/UI/Kit/hand", finish(lay, kOutline, 3, 0.3f));
  }
  {
    Canvas lay(64, 64);
    lay.fill(circle({32, 32}, 20), vgrad(Box{0, 12, 0, 52}, hex(0xff6a5a), hex(0xe0261e)));
    lay.fill(ellipse({27, 24}, {7, 4}), withA(pal::white, 0.85f));
    out.png("Art/UI/Kit/red_point", finish(lay, 2.5f, 2, 0.3f));
  }
  {
    // The play mark on an advert button's face: a picture of its own, since in the button's
    // nine-slice it would stretch with the button.
    Canvas lay(48, 48);
    lay.fill(circle({24, 24}, 17), hex(0xffffff));
    lay.fill(polygon({{18, 15}, {33, 24}, {18, 33}}).offset(2), hex(0xf06a1e));
    // A drop and alpha of zero leave the outline without a shadow.
    out.png("Art/UI/Kit/ad_play", finish(lay, 2.5f, 0, 0));
  }
  {
    Canvas lay(96, 96);
    lay.fill(circle({48, 46}, 36), vgrad(Box{0, 10, 0, 82}, hex(0xff6b8a), hex(0xe63a5c)));
    lay.fill(polygon({{40, 32}, {64, 46}, {40, 60}}).offset(4), pal::white);
    lay.fill(ellipse({36, 26}, {12, 6}).rotated(-0.5f, {36, 26}), withA(pal::white, 0.6f));
    out.png("Art/UI/Kit/ad_badge", finish(lay, kOutline, 3, 0.3f));
  }
  // Kind 0 is the full heart, 1 the half and 2 the empty one, in the order of names below. The
  // outline goes on last, around the complete heart, so the three have the same silhouette.
  for (int kind = 0; kind < 3; ++kind) {
    Canvas lay(80, 80);
    V2 c{40, 40};
    if (kind == 2) {
      drawGlyph(lay, Glyph::Heart, c, 32, hex(0x6a6480));
      lay.tint(hex(0x5a5470), 0.6f);
    } else {
      Canvas empty(80, 80);
      drawGlyph(empty, Glyph::Heart, c, 32, hex(0x6a6480));
      empty.tint(hex(0x5a5470), 0.6f);
      lay.draw(empty, 0, 0);
      Canvas full(80, 80);
      drawGlyph(full, Glyph::Heart, c, 32, hex(0xff3d55));
      // Erases the right half, x = 40 to 80, of the red heart. It needs a canvas of its own, since
      // erasing on lay would also cut away the grey heart that must show there.
      if (kind == 1) full.fill(rrect({60, 40}, {20, 40}, 0), pal::white, Blend::Erase);
      lay.draw(full, 0, 0);
    }
    const char* names[] = {"Art/UI/Kit/heart_full", "Art/UI/Kit/heart_half", "Art/UI/Kit/heart_empty"};
    out.png(names[kind], finish(lay, kOutline, 3, 0.3f));
  }
}

}  // namespace

// The painters are private to this namespace and are reached through the jobs added here.
// addScreenJobs then adds its own to the same list, after these four.
void addUiJobs(std::vector<Job>& jobs) {
  jobs.push_back(panels);
  jobs.push_back(buttons);
  jobs.push_back(controls);
  jobs.push_back(symbols);
  addScreenJobs(jobs);
}

}  // namespace art
