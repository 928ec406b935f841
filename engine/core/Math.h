// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Provides small 2D value types for vectors, colours and rectangles, with scalar helpers and a
// rotation beside them. Everything is passed and returned by value and no state is shared, so
// calls can come in any order. Interpolation clamps its factor to 0..1, and the MoveTowards
// functions return the target itself once it is within reach, so repeated steps settle exactly on
// it.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // A length of 1e-5 or less gives the zero vector instead of dividing by almost nothing, so the
    // result is not always of length 1. {3, 4} has length 5 and becomes {0.6, 0.8}.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur;
    float m = d.Magnitude();
    // The second test matters when maxDelta is negative and cur already equals target: without it
    // the next line would divide by zero. Otherwise, from {0, 0} towards {3, 4} with maxDelta 1
    // the step ends at {0.6, 0.8}.
    if (m <= maxDelta || m < 1e-6f) return target;
    return cur + d / m * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLen) {
    float m = v.Magnitude();
    // {6, 8} with maxLen 5 has length 10 and is scaled by 0.5 to {3, 4}; shorter vectors come back
    // unchanged.
    return m > maxLen && m > 0 ? v * (maxLen / m) : v;
  }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

struct Color {
  // A default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  // 0xRRGGBB with an alpha
  static constexpr Color Hex(unsigned rgb, float alpha = 1.f) {
    // 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0. Bits above the lowest 24
    // are masked off, so alpha comes only from its own argument.
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // lower-left corner, y up
  constexpr bool Contains(Vector2 p) const {
    // All four edges count as inside, so a point on the border between two adjoining rectangles is
    // in both, although Overlaps is false for them.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Shares some area with `o` (touching edges do not count).
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
inline float Clamp(float v, float lo, float hi) {
  // std::clamp requires lo <= hi; swapped bounds are undefined behaviour. The same holds for the
  // int overload.
  return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
  return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Moving from 9 to 10 by 3 returns 10 rather than 12, while 2 to 10 by 3 takes a full step to 5.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
inline float Sign(float v) {
  // Zero counts as positive, so the result is never 0 and can be used as a direction factor.
  return v >= 0 ? 1.f : -1.f;
}
}  // namespace Mathf

// `v` turned by `radians` counterclockwise. Most things are not turned: a zero angle takes cos 1
// and sin ±0, as the library gives them, without calling it.
inline Vector2 Rotate(Vector2 v, float radians) {
  float c = radians == 0 ? 1.f : std::cos(radians), s = radians == 0 ? radians : std::sin(radians);
  // A quarter turn has c near 0 and s = 1, which takes {1, 0} to about {0, 1}.
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine
