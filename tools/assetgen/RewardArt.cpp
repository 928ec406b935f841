// SPDX-License-Identifier: MIT
// The reward windows (shop, idle reward, seven-day sign-in): the shop's item cards and their glow, the
// idle window's clock and coin pile, the sign-in's day cards and their markers, and the
// no-network sign.
#include <cmath>
#include <string>

#include "Output.h"
#include "Style.h"

namespace art {
namespace {

// A light card with a coloured header band; nine-sliced so it stretches to any card size.
Canvas card(Col header, Col body0, Col body1) {
  Canvas cv(200, 240);
  Shape p = rrect({100, 118}, {88, 104}, 30);
  castShadow(cv, p, 6, 5, withA(pal::ink, 0.4f));
  cv.fill(p.offset(kOutline + 0.5f), pal::ink);
  cv.fill(p, vgrad(p.bounds, body0, body1));
  Shape band = p & rrect({100, 30}, {88, 24}, 0);
  cv.fill(band, vgrad(band.bounds, lighten(header, 0.2f), header));
  cv.fill(rrect({100, 54}, {88, 2}, 0) & p, withA(darken(header, 0.35f), 0.7f));
  cv.fill(p - p.moved({0, 4}), withA(pal::white, 0.85f));
  return cv;
}

void shopParts(Output& out) {
  out.nine("Art/UI/Shop/slot_frame", card(hex(0x4aa8f5), hex(0xfffbf0), hex(0xf3e2c0)), {70, 70, 70, 80});
  {
    // The soft light behind the daily gift's icon.
    Canvas cv(256, 256);
    cv.glow(circle({128, 128}, 70), withA(hex(0xfff0a0), 0.75f), 56);
    for (int i = 0; i < 12; ++i) {
      float a = i * kPi / 6;
      Shape ray = taper({128, 128}, V2{128, 128} + polar(a, 120), 16, 2);
      cv.fill(ray, withA(hex(0xffe27a), 0.28f));
    }
    out.png("Art/UI/Shop/fx_bg", cv);
  }
  {
    Canvas lay(160, 160);
    lay.fill(star({46, 44}, 4, 20, 5), hex(0xfff6c0));
    lay.fill(star({120, 62}, 4, 14, 4), hex(0xffe27a));
    lay.fill(star({96, 126}, 4, 11, 3), hex(0xfff6c0));
    out.png("Art/UI/Shop/fx_star", finish(lay, 2, 0, 0));
  }
}

void hangParts(Output& out) {
  {
    // An alarm clock: round face, two bells, hands at ten past ten.
    Canvas lay(320, 320);
    V2 c{160, 172};
    for (float s : {-1.f, 1.f}) {
      V2 b = c + V2{s * 86, -104};
      lay.fill(circle(b, 34),
               vgrad(Box{b.x - 34, b.y - 34, b.x + 34, b.y + 34}, hex(0xffd86a), pal::goldDark));
      lay.fill(capsule(c + V2{s * 60, -70}, b, 9), pal::goldDark);
      lay.fill(capsule(c + V2{s * 70, 110}, c + V2{s * 96, 140}, 11), darken(pal::red, 0.15f));
    }
    lay.fill(capsule({124, 56}, {196, 56}, 10), pal::goldDark);
    fillToon(lay, circle(c, 122), pal::red);
    lay.fill(circle(c, 100), vgrad(Box{60, 72, 260, 272}, hex(0xffffff), hex(0xeef2f8)));
    for (int i = 0; i < 12; ++i) {
      V2 a = c + polar(i * kPi / 6, 84), b = c + polar(i * kPi / 6, i % 3 ? 90 : 76);
      lay.fill(capsule(a, b, i % 3 ? 3.5f : 6), pal::ink);
    }
    lay.fill(capsule(c, c + polar(-kPi / 2 - 0.9f, 52), 9), pal::ink);
    lay.fill(capsule(c, c + polar(-kPi / 2 + 1.0f, 74), 6.5f), pal::ink);
    lay.fill(circle(c, 12), pal::red);
    lay.fill(ellipse(c + V2{-52, -58}, {28, 14}).rotated(-0.6f, c + V2{-52, -58}), withA(pal::white, 0.7f));
    out.png("Art/UI/Hang/clock", finish(lay, kOutline + 1, 5, 0.35f));
  }
  {
    // A pile of gold coins, the top ones standing on edge.
    Canvas lay(360, 240);
    Rng rng(12);
    auto flat = [&](V2 p, float r) {
      lay.fill(ellipse(p + V2{0, 8}, {r, r * 0.42f}), pal::goldDark);
      lay.fill(ellipse(p, {r, r * 0.42f}),
               vgrad(Box{p.x - r, p.y - r, p.x + r, p.y + r}, hex(0xffe58a), pal::gold));
      lay.fill(ellipse(p, {r * 0.66f, r * 0.26f}) - ellipse(p, {r * 0.54f, r * 0.18f}),
               withA(pal::goldDark, 0.6f));
    };
    for (int row = 0; row < 4; ++row)
      for (int i = 0; i < 6 - row; ++i) {
        float x = 70 + i * 46 + row * 23 + rng.range(-5, 5);
        flat({x, 200.f - row * 30 + rng.range(-3, 3)}, 36);
      }
    for (V2 p : {V2{130, 70}, V2{222, 64}}) {
      Canvas coin(360, 240);
      drawGlyph(coin, Glyph::Coin, p, 42, pal::gold);
      lay.draw(coin, 0, 0);
    }
    lay.fill(star({90, 60}, 4, 16, 4), pal::white);
    lay.fill(star({290, 96}, 4, 12, 3), pal::white);
    out.png("Art/UI/Hang/coin_pile", finish(lay, kOutline, 4, 0.35f));
  }
}

void noticeParts(Output& out) {
  {
    // A cloud with a red stop badge: no network.
    Canvas lay(160, 160);
    Shape cloud =
        circle({62, 86}, 30) | circle({94, 72}, 36) | circle({122, 92}, 24) | rrect({90, 102}, {52, 16}, 14);
    lay.fill(cloud, vgrad(cloud.bounds, hex(0xffffff), hex(0xd6dcea)));
    lay.fill(circle({118, 118}, 26), vgrad(Box{92, 92, 144, 144}, hex(0xff6a5a), hex(0xd8261e)));
    lay.fill(capsule({108, 108}, {128, 128}, 5) | capsule({128, 108}, {108, 128}, 5), pal::white);
    out.png("Art/UI/Kit/no_net", finish(lay, kOutline, 3, 0.3f));
  }
}

void sevenDayParts(Output& out) {
  out.nine("Art/UI/SevenDay/card", card(hex(0xff8a3d), hex(0xfffbf0), hex(0xf6e2bc)), {70, 70, 70, 80});
  out.nine("Art/UI/SevenDay/card_big", card(hex(0xb45cf0), hex(0xfff6ff), hex(0xecd6f6)), {70, 70, 70, 80});
  {
    // Today's highlight: a gold frame with a glow, laid over the card.
    Canvas cv(200, 240);
    Shape p = rrect({100, 118}, {88, 104}, 30);
    cv.glow(p.offset(8) - p.offset(-2), withA(hex(0xfff07a), 0.8f), 10);
    cv.fill(p.offset(6) - p.offset(-2), vgrad(p.bounds, hex(0xfff3a0), pal::goldDark));
    out.nine("Art/UI/SevenDay/choose", cv, {70, 70, 70, 80});
  }
  {
    // Taken: a green round stamp with a tick.
    Canvas lay(160, 160);
    lay.fill(circle({80, 80}, 60), vgrad(Box{20, 20, 140, 140}, hex(0x8ae66a), hex(0x3fae22)));
    lay.fill(ring({80, 80}, 50, 4), withA(pal::white, 0.6f));
    lay.fill(capsule({52, 82}, {72, 102}, 10) | capsule({72, 102}, {110, 58}, 10), pal::white);
    out.png("Art/UI/SevenDay/get", finish(lay, kOutline + 0.5f, 3, 0.35f));
  }
  {
    // The small tag of "tomorrow" and of a missed day (tinted by the template).
    Canvas cv(160, 64);
    Shape p = rrect({80, 30}, {72, 24}, 22);
    cv.fill(p.offset(kOutline), pal::ink);
    cv.fill(p, vgrad(p.bounds, hex(0xffffff), hex(0xdfe6f2)));
    cv.fill(p - p.moved({0, 3}), withA(pal::white, 0.8f));
    out.nine("Art/UI/SevenDay/tag", cv, {30, 28, 30, 32});
  }
}

}  // namespace

void addRewardJobs(std::vector<Job>& jobs) {
  jobs.push_back(shopParts);
  jobs.push_back(hangParts);
  jobs.push_back(noticeParts);
  jobs.push_back(sevenDayParts);
}

}  // namespace art
