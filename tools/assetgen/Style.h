// SPDX-License-Identifier: MIT
// The house style: palette, outline and shadow sizes, and the shared building blocks
// (chunky buttons, glyph icons) every family draws with.
#pragma once

#include <string>

#include "Raster.h"

namespace art {

namespace pal {
inline const Col ink = hex(0x2a1b38);  // outlines
inline const Col cream = hex(0xfff5e1);
inline const Col creamDark = hex(0xf2dcb4);
inline const Col green = hex(0x58c93a);
inline const Col blue = hex(0x3d9df2);
inline const Col orange = hex(0xff9d2e);
inline const Col red = hex(0xf04b3f);
inline const Col gray = hex(0xa3aab8);
inline const Col gold = hex(0xffc62e);
inline const Col goldDark = hex(0xd98a12);
inline const Col cyan = hex(0x35e0ff);
inline const Col purple = hex(0x9a5cf0);
inline const Col white = hex(0xffffff);
inline const Col hostile = hex(0xff5a22);
}  // namespace pal

constexpr float kOutline = 3.f;  // at the 1920x1080 reference

// Casts a soft shadow of `s`, moved `drop` pixels down, onto `cv` (before the shape is drawn).
void castShadow(Canvas& cv, const Shape& s, float drop, float blurR, Col c);

// Outline the layer and give it a soft shadow below.
Canvas finish(const Canvas& layer, float outline = kOutline, float shadowDrop = 4.f,
              float shadowAlpha = 0.35f);

// A chunky button face of the given size (a lip below the face, gloss on top).
Canvas chunkyButton(int w, int h, Col base, bool pressed, float radius);
Canvas roundButton(int d, Col base, bool pressed);

// Glyphs: coloured symbols drawn centred on c within a radius s, without outline
// (callers outline the whole layer with finish()).
enum class Glyph {
  Coin,
  Heart,
  Star,
  Shield,
  Fire,
  Ice,
  Bullet,
  Sword,
  Gear,
  Calendar,
  Hourglass,
  Bag,
  Shirt,
  Bolt,
  Chest,
  Chip,
  Speed,
  Potion,
  Ball,
  Chain,
  Bomb,
  Laser,
  Magnet,
  Skull,
  Crown,
  Play,
  Lock,
  Gift,
  Wrench,
  Arrow,
  Dumbbell,
  Swords,
  Cart,
  Small,
  Clock,
  Plus
};
void drawGlyph(Canvas& cv, Glyph g, V2 c, float s, Col accent);
// A keyword-picked glyph for a table row (id and icon names).
Glyph glyphFor(const std::string& key, Col& accent);

}  // namespace art
