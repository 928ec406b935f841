// SPDX-License-Identifier: MIT
// The progression windows: slot cards, the in-use badge, the skill ladder's frames, the skin
// tabs and stage, and the chip chest closed and open.
#include <string>

#include "Output.h"
#include "Style.h"

namespace art {
namespace {

// A rounded card that stretches (nine-sliced): a rim, a soft face gradient and a gloss line.
void card(Output& out, const char* name, Col top, Col bottom, Col rim, float rimWidth) {
  Canvas cv(160, 160);
  Shape p = rrect({80, 78}, {68, 68}, 26);
  castShadow(cv, p, 5, 4, withA(pal::ink, 0.4f));
  cv.fill(p.offset(kOutline), pal::ink);
  cv.fill(p, vgrad(p.bounds, top, bottom));
  cv.fill(p - p.offset(-rimWidth), rim);
  cv.fill(p - p.moved({0, 4}), withA(pal::white, 0.55f));
  out.nine(name, cv, {52, 52, 52, 52});
}

void cards(Output& out) {
  card(out, "Art/UI/Kit/slot_card", hex(0xfffbf0), hex(0xf1ddb2), withA(hex(0xe0b85e), 0.9f), 5);
  card(out, "Art/UI/Kit/slot_card_locked", hex(0xc9ccd6), hex(0x9aa0b0), withA(hex(0x7a8092), 0.9f), 5);
  card(out, "Art/UI/Kit/slot_card_chosen", hex(0xfff6d0), hex(0xffd978), withA(pal::orange, 1.f), 8);
  // The skill ladder: a learned rung (green), one out of reach (dark), and the next one (gold).
  card(out, "Art/UI/SkillPop/slot_learned", hex(0xc8f5a8), hex(0x6fcf4a), withA(hex(0x3f9a22), 1.f), 6);
  card(out, "Art/UI/SkillPop/slot_locked", hex(0x6e7690), hex(0x4a5170), withA(hex(0x3a4058), 1.f), 5);
  card(out, "Art/UI/SkillPop/slot_current", hex(0xfff2b0), hex(0xffc62e), withA(pal::orange, 1.f), 8);
  {
    // The glow behind the next rung.
    Canvas cv(256, 256);
    cv.glow(circle({128, 128}, 88), withA(hex(0xffe27a), 0.9f), 34);
    cv.fill(ring({128, 128}, 100, 5), withA(pal::white, 0.5f));
    for (int i = 0; i < 8; ++i) {
      V2 a = V2{128, 128} + polar(i * kPi / 4, 106), b = V2{128, 128} + polar(i * kPi / 4, 124);
      cv.fill(capsule(a, b, 4), withA(hex(0xfff3c0), 0.8f));
    }
    out.png("Art/UI/SkillPop/light", cv);
  }
  {
    // The rail the ladder's rungs sit on.
    Canvas cv(96, 40);
    Shape r = rrect({48, 20}, {42, 9}, 9);
    cv.fill(r.offset(kOutline), pal::ink);
    cv.fill(r, vgrad(r.bounds, hex(0xffe8a0), hex(0xd9a03a)));
    out.nine("Art/UI/SkillPop/rail", cv, {20, 18, 20, 18});
  }
}

void badges(Output& out) {
  {
    // "In use": a green tag with a tick.
    Canvas lay(96, 96);
    Shape tag = circle({48, 46}, 34);
    lay.fill(tag, vgrad(tag.bounds, hex(0x8af05a), hex(0x3fae22)));
    lay.fill(capsule({32, 48}, {43, 59}, 6) | capsule({43, 59}, {64, 35}, 6), pal::white);
    lay.fill(ellipse({38, 26}, {12, 5}).rotated(-0.4f, {38, 26}), withA(pal::white, 0.6f));
    out.png("Art/UI/Kit/badge_use", finish(lay, kOutline, 3, 0.3f));
  }
  for (bool on : {false, true}) {
    // A tab of the skin window: a rounded top, flat bottom.
    Canvas cv(192, 112);
    Shape t = rrect({96, 62}, {86, 52}, 30) & rrect({96, 50}, {96, 50}, 0);
    castShadow(cv, t, 3, 3, withA(pal::ink, 0.35f));
    cv.fill(t.offset(kOutline), pal::ink);
    Col base = on ? pal::orange : hex(0x4a5a8c);
    cv.fill(t, vgrad(t.bounds, lighten(base, 0.25f), base));
    cv.fill(t - t.moved({0, 4}), withA(pal::white, on ? 0.5f : 0.25f));
    out.nine(on ? "Art/UI/SkinPop/tab_on" : "Art/UI/SkinPop/tab_off", cv, {40, 40, 40, 20});
  }
  {
    // The stage under a skin preview: a lit oval floor.
    Canvas cv(320, 120);
    Shape floor = ellipse({160, 64}, {140, 40});
    castShadow(cv, floor, 6, 6, withA(pal::ink, 0.4f));
    cv.fill(floor.offset(kOutline), pal::ink);
    cv.fill(floor, vgrad(floor.bounds, hex(0x7fd0ff), hex(0x3a78c8)));
    cv.fill(ellipse({160, 56}, {112, 24}), withA(pal::white, 0.35f));
    out.png("Art/UI/SkinPop/stage", cv);
  }
}

// The chip chest, large, with its lid shut or thrown open over a burst of light.
Canvas chestPicture(bool open) {
  Canvas lay(320, 320);
  V2 c{160, 190};
  if (open) lay.glow(circle({160, 140}, 90), withA(hex(0xfff0a0), 0.9f), 40);
  Shape body = rrect(c + V2{0, 30}, {120, 70}, 16);
  lay.fill(body, vgrad(body.bounds, hex(0xc4733a), hex(0x8a4520)));
  for (float x : {-78.f, 78.f}) lay.fill(rrect(c + V2{x, 30}, {14, 70}, 4), pal::gold);
  lay.fill(rrect(c + V2{0, -30}, {120, 8}, 0), pal::goldDark);
  if (open) {
    // Inside glow and the lid tipped back.
    lay.fill(rrect(c + V2{0, -36}, {108, 12}, 8), hex(0xfff2b0));
    Shape lid = rrect(c + V2{0, -104}, {120, 30}, 22);
    lay.fill(lid, vgrad(lid.bounds, hex(0xb0602c), hex(0xe08a48)));
    for (float x : {-78.f, 78.f}) lay.fill(rrect(c + V2{x, -104}, {14, 30}, 4), pal::gold);
    for (int i = 0; i < 5; ++i) {
      float a = -kPi / 2 + (i - 2) * 0.38f;
      lay.fill(capsule(c + V2{0, -50} + polar(a, 60), c + V2{0, -50} + polar(a, 110), 6),
               withA(hex(0xfff6c8), 0.85f));
    }
  } else {
    Shape lid = rrect(c + V2{0, -62}, {120, 40}, 28) & rrect(c + V2{0, -50}, {130, 52}, 0);
    lay.fill(lid, vgrad(lid.bounds, hex(0xe08a48), hex(0xb0602c)));
    for (float x : {-78.f, 78.f}) lay.fill(rrect(c + V2{x, -62}, {14, 40}, 4), pal::gold);
    Shape plate = rrect(c + V2{0, -22}, {24, 30}, 8);
    lay.fill(plate, pal::gold);
    lay.fill(circle(c + V2{0, -26}, 8), pal::ink);
  }
  return finish(lay, kOutline + 1, 6, 0.35f);
}

void chest(Output& out) {
  out.png("Art/UI/Chest/chest_closed", chestPicture(false));
  out.png("Art/UI/Chest/chest_open", chestPicture(true));
}

}  // namespace

void addProgressJobs(std::vector<Job>& jobs) {
  jobs.push_back(cards);
  jobs.push_back(badges);
  jobs.push_back(chest);
}

}  // namespace art
