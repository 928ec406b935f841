// SPDX-License-Identifier: MIT
// A small software rasterizer for the generated art: shapes are signed distance
// functions (negative inside, in pixels), which gives anti-aliasing for free and
// makes union, subtraction and offsetting one-liners.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr float kPi = 3.14159265358979f;

struct V2 {
  float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline V2 operator*(V2 a, float s) {
  return {a.x * s, a.y * s};
}
inline float dot(V2 a, V2 b) {
  return a.x * b.x + a.y * b.y;
}
inline float len(V2 a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
inline V2 rotate(V2 p, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
inline V2 polar(float a, float r) {
  return {std::cos(a) * r, std::sin(a) * r};
}
inline float clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float mix(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float smooth(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Straight (not premultiplied) colour.
struct Col {
  float r = 0, g = 0, b = 0, a = 0;
};
Col hex(uint32_t rgb, float a = 1.f);
Col lerp(Col a, Col b, float t);
Col lighten(Col c, float t);  // towards white
Col darken(Col c, float t);   // towards black
Col withA(Col c, float a);

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box grow(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
  Box unite(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Box meet(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};

struct Shape {
  std::function<float(V2)> sdf;
  Box bounds;

  float at(V2 p) const { return sdf(p); }
  Shape operator|(const Shape& o) const;  // union
  Shape operator&(const Shape& o) const;  // intersection
  Shape operator-(const Shape& o) const;  // subtraction
  Shape offset(float d) const;            // grow (d > 0) or shrink
  Shape moved(V2 d) const;
  Shape rotated(float angle, V2 pivot) const;
  Shape scaled(float s, V2 pivot) const;
};

Shape circle(V2 c, float r);
Shape ellipse(V2 c, V2 r);
Shape rrect(V2 c, V2 half, float radius);  // axis-aligned rounded box
Shape rrectRot(V2 c, V2 half, float radius, float angle);
Shape capsule(V2 a, V2 b, float r);
Shape taper(V2 a, V2 b, float ra, float rb);  // capsule with two radii
Shape polygon(std::vector<V2> pts);
Shape star(V2 c, int points, float rOut, float rIn, float rot = -kPi / 2);
Shape ring(V2 c, float r, float thickness);
Shape arcBand(V2 c, float r, float thickness, float a0, float a1);  // ring slice
Shape regular(V2 c, int sides, float r, float rot = -kPi / 2);

using Paint = std::function<Col(V2)>;
Paint solid(Col c);
Paint linear(V2 p0, V2 p1, Col c0, Col c1);
Paint radial(V2 c, float r, Col c0, Col c1);
Paint vgrad(const Box& b, Col top, Col bottom);  // top-to-bottom over a box

enum class Blend { Over, Atop, Erase, Behind };

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }
  float* px(int x, int y) { return &d_[(size_t(y) * w_ + x) * 4]; }
  const float* px(int x, int y) const { return &d_[(size_t(y) * w_ + x) * 4]; }
  V2 centre() const { return {w_ * 0.5f, h_ * 0.5f}; }

  void clear(Col c);
  void fill(const Shape& s, const Paint& p, float opacity = 1.f, Blend mode = Blend::Over);
  void fill(const Shape& s, Col c, Blend mode = Blend::Over) { fill(s, solid(c), 1.f, mode); }
  // Fill with a soft edge of `soft` pixels (for glows).
  void glow(const Shape& s, Col c, float soft);
  // Paint every pixel through a function (backgrounds, noise).
  void shade(const std::function<Col(V2)>& f, Blend mode = Blend::Over);

  void draw(const Canvas& src, float dx, float dy, float opacity = 1.f, Blend mode = Blend::Over);
  // Bilinear draw of `src` centred at c, scaled and rotated.
  void drawScaled(const Canvas& src, V2 c, float scale, float angle = 0.f, float opacity = 1.f);

  void blur(float radius);
  void multiplyAlpha(float a);
  void tint(Col c, float amount);  // blend colour channels toward c
  Canvas silhouette(Col c) const;  // every pixel coloured c, alpha kept
  Canvas dilated(float r, Col c) const;
  Box opaqueBounds() const;

  bool savePng(const std::string& path) const;
  // QOI ("Quite OK Image"): the same pixels as the PNG, decoded about four times faster by
  // SDL_image, for the full-screen pictures that stand between a start and its first frame.
  bool saveQoi(const std::string& path) const;
  // Straight (not premultiplied) RGBA bytes, rows top first.
  std::vector<uint8_t> rgba8() const;

 private:
  void blendPx(float* d, Col c, float cov, Blend mode);
  int w_ = 0, h_ = 0;
  std::vector<float> d_;  // premultiplied RGBA
};

// Outline every shape of `art` with a band of `r` pixels (union outline), then
// put a soft drop shadow under it.
Canvas outlined(const Canvas& art, float r, Col c);
Canvas shadowed(const Canvas& art, V2 offset, float blurR, float alpha, Col c = {0.08f, 0.05f, 0.12f, 1});

// Cartoon fill: soft vertical gradient plus a gloss highlight near the top.
void fillToon(Canvas& cv, const Shape& s, Col base, float gloss = 0.35f);

// Deterministic random numbers (same seed, same art everywhere).
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float uni() { return float(next() >> 40) / float(1ull << 24); }
  float range(float a, float b) { return a + (b - a) * uni(); }
  int irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); }

 private:
  uint64_t s_;
};

uint64_t hashStr(const std::string& s);
// Smooth value noise in [0,1], periodic over `period` cells when period > 0.
float vnoise(float x, float y, uint64_t seed, int period = 0);

}  // namespace art
