// SPDX-License-Identifier: MIT
#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace art {

// Reads 0xRRGGBB and ignores bits above the low 24. For example 0xff8000 gives r = 1, g = 128/255
// (about 0.502) and b = 0. The result is straight colour, so it must be multiplied by alpha before
// it goes into canvas storage.
Col hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
Col lerp(Col a, Col b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}
Col lighten(Col c, float t) {
  return {mix(c.r, 1, t), mix(c.g, 1, t), mix(c.b, 1, t), c.a};
}
Col darken(Col c, float t) {
  return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}
// Replaces the alpha instead of scaling it, so any transparency already in c is lost.
Col withA(Col c, float a) {
  return {c.r, c.g, c.b, a};
}

// ---- shapes ---------------------------------------------------------------

Shape Shape::operator|(const Shape& o) const {
  // The lambdas here copy the operand functions instead of holding this or o, so a combined shape
  // stays valid after temporaries in a longer expression are gone.
  auto a = sdf, b = o.sdf;
  return {[a, b](V2 p) { return std::min(a(p), b(p)); }, bounds.unite(o.bounds)};
}
Shape Shape::operator&(const Shape& o) const {
  auto a = sdf, b = o.sdf;
  // A point is inside only if both distances are negative, hence the maximum. Boxes that don't
  // overlap meet in an inverted box, which makes the pixel loops in Canvas::fill run zero times or
  // cover only the few padding pixels.
  return {[a, b](V2 p) { return std::max(a(p), b(p)); }, bounds.meet(o.bounds)};
}
Shape Shape::operator-(const Shape& o) const {
  auto a = sdf, b = o.sdf;
  // Negating b turns its outside into its inside. Cutting can't extend a, so a's box still holds
  // the result, though it may now be larger than needed.
  return {[a, b](V2 p) { return std::max(a(p), -b(p)); }, bounds};
}
Shape Shape::offset(float d) const {
  auto a = sdf;
  // Subtracting d moves the zero contour outward by d pixels. The box grows for positive d but is
  // not reduced for negative d, so callers that lay things out from bounds still see the unshrunk
  // size.
  return {[a, d](V2 p) { return a(p) - d; }, bounds.grow(std::max(d, 0.f))};
}
Shape Shape::moved(V2 d) const {
  auto a = sdf;
  return {[a, d](V2 p) { return a(p - d); },
          {bounds.x0 + d.x, bounds.y0 + d.y, bounds.x1 + d.x, bounds.y1 + d.y}};
}
Shape Shape::rotated(float ang, V2 pv) const {
  auto a = sdf;
  // Starts inverted so that the first unite takes over the corner's coordinates. The result is the
  // axis-aligned box round the four turned corners, which can be looser than the shape itself.
  Box nb{1e9f, 1e9f, -1e9f, -1e9f};
  V2 cs[4] = {{bounds.x0, bounds.y0}, {bounds.x1, bounds.y0}, {bounds.x0, bounds.y1}, {bounds.x1, bounds.y1}};
  for (V2 c : cs) {
    V2 r = rotate(c - pv, ang) + pv;
    nb = nb.unite({r.x, r.y, r.x, r.y});
  }
  // The query point is turned backwards into the unrotated shape's space; turning the point by
  // +ang would rotate the shape the other way.
  return {[a, ang, pv](V2 p) { return a(rotate(p - pv, -ang) + pv); }, nb};
}
Shape Shape::scaled(float s, V2 pv) const {
  auto a = sdf;
  Box nb{pv.x + (bounds.x0 - pv.x) * s, pv.y + (bounds.y0 - pv.y) * s, pv.x + (bounds.x1 - pv.x) * s,
         pv.y + (bounds.y1 - pv.y) * s};
  // The point is mapped back to the original size, then the distance is multiplied by s to be in
  // pixels again. Without that factor the one-pixel edge ramp in fill would widen or narrow with
  // the scale. s must be positive.
  return {[a, s, pv](V2 p) { return a((p - pv) * (1 / s) + pv) * s; }, nb};
}

Shape circle(V2 c, float r) {
  return {[c, r](V2 p) { return len(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}
Shape ellipse(V2 c, V2 r) {
  // Nearly equal radii use the exact circle distance.
  if (std::fabs(r.x - r.y) < 1e-3f) return circle(c, r.x);
  return {[c, r](V2 p) {
            V2 q = p - c;
            float k0 = len({q.x / r.x, q.y / r.y});
            float k1 = len({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            // Near the centre k1 goes to zero and the quotient below would be 0/0, so the depth to
            // the nearest edge is returned directly.
            if (k1 < 1e-6f) return -std::min(r.x, r.y);
            // An estimate, not the true distance, but zero on the outline, where k0 is 1. With
            // radii 4 and 2, a point 6 to the right of the centre has k0 = 1.5 and k1 = 0.375,
            // giving 1.5 * 0.5 / 0.375 = 2, which is exact on that axis.
            return k0 * (k0 - 1) / k1;
          },
          {c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y}};
}
Shape rrect(V2 c, V2 hf, float rad) {
  // A corner radius beyond the smaller half extent would not fit, so it is cut down; an oversized
  // value yields a pill shape.
  rad = std::min({rad, hf.x, hf.y});
  return {[c, hf, rad](V2 p) {
            // Folds the point into one quadrant and measures from the centre of the corner arc.
            // With hf.x = 10 and rad = 3, a point 10 to the right has qx = 3, and 3 - 3 = 0 puts
            // it on the edge.
            float qx = std::fabs(p.x - c.x) - hf.x + rad, qy = std::fabs(p.y - c.y) - hf.y + rad;
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - rad;
          },
          {c.x - hf.x, c.y - hf.y, c.x + hf.x, c.y + hf.y}};
}
Shape rrectRot(V2 c, V2 hf, float rad, float ang) {
  return rrect(c, hf, rad).rotated(ang, c);
}
Shape capsule(V2 a, V2 b, float r) {
  return taper(a, b, r, r);
}
Shape taper(V2 a, V2 b, float ra, float rb) {
  float m = std::max(ra, rb);
  return {[a, b, ra, rb](V2 p) {
            V2 pa = p - a, ba = b - a;
            float bb = dot(ba, ba);
            // h is the position of the nearest point along a to b, held to 0..1 so the ends come
            // out round. If a and b coincide, h stays 0 and the shape is a circle of radius ra.
            float h = bb > 0 ? clamp01(dot(pa, ba) / bb) : 0;
            return len(pa - ba * h) - mix(ra, rb, h);
          },
          {std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::max(a.x, b.x) + m, std::max(a.y, b.y) + m}};
}
Shape polygon(std::vector<V2> v) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (V2 p : v) b = b.unite({p.x, p.y, p.x, p.y});
  // Finds the nearest edge and, in the same loop, the sign by crossing parity. Needs at least one
  // vertex, and neighbouring vertices must differ, the last and first included, because each edge
  // divides by its squared length.
  return {[v](V2 p) {
            size_t n = v.size();
            float d = dot(p - v[0], p - v[0]);
            float s = 1;
            // j trails i and starts at the last vertex, so the closing edge is included and the
            // caller need not repeat the first point.
            for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
              V2 e = v[j] - v[i], w = p - v[i];
              float h = clamp01(dot(w, e) / dot(e, e));
              V2 bq = w - e * h;
              d = std::min(d, dot(bq, bq));
              // The y test takes one end of the edge and leaves out the other, so a vertex shared
              // by two edges isn't counted twice. Each crossing flips s, and an odd number of them
              // leaves it negative, meaning inside; winding direction doesn't matter.
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            // d held squared distances until here, which saves a square root per edge.
            return s * std::sqrt(d);
          },
          b};
}
Shape star(V2 c, int n, float ro, float ri, float rot) {
  std::vector<V2> pts;
  // Outer and inner points alternate half a step apart, starting with an outer one at angle rot.
  // With n = 4 that makes eight vertices 45 degrees apart.
  for (int i = 0; i < n * 2; ++i) pts.push_back(c + polar(rot + kPi * i / n, i % 2 ? ri : ro));
  return polygon(pts);
}
Shape ring(V2 c, float r, float t) {
  return {[c, r, t](V2 p) { return std::fabs(len(p - c) - r) - t * 0.5f; },
          {c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t}};
}
Shape arcBand(V2 c, float r, float t, float a0, float a1) {
  // A ring limited to angles a0..a1 with round caps.
  float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
  return {[c, r, t, mid, half](V2 p) {
            // Turning the middle of the arc onto angle 0 makes the limit a single symmetric test
            // and puts the jump of atan2 at plus or minus pi opposite the arc. For a0 = 0 and a1 =
            // pi/2, mid and half are both pi/4.
            V2 q = rotate(p - c, -mid);
            float ang = std::atan2(q.y, q.x);
            if (std::fabs(ang) <= half) return std::fabs(len(q) - r) - t * 0.5f;
            // Beyond the angular limits the nearest part is a cap, a circle of radius t/2 centred
            // on either end of the middle line.
            V2 e1 = polar(half, r), e2 = polar(-half, r);
            return std::min(len(q - e1), len(q - e2)) - t * 0.5f;
          },
          {c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t}};
}
Shape regular(V2 c, int n, float r, float rot) {
  std::vector<V2> pts;
  for (int i = 0; i < n; ++i) pts.push_back(c + polar(rot + 2 * kPi * i / n, r));
  return polygon(pts);
}

Paint solid(Col c) {
  return [c](V2) { return c; };
}
Paint linear(V2 p0, V2 p1, Col c0, Col c1) {
  V2 d = p1 - p0;
  // The floor prevents division by zero when p0 and p1 coincide; the dot product is then 0 and the
  // paint is c0 throughout.
  float dd = std::max(dot(d, d), 1e-6f);
  return [=](V2 p) { return lerp(c0, c1, clamp01(dot(p - p0, d) / dd)); };
}
Paint radial(V2 c, float r, Col c0, Col c1) {
  return [=](V2 p) { return lerp(c0, c1, clamp01(len(p - c) / r)); };
}
Paint vgrad(const Box& b, Col top, Col bottom) {
  return linear({0, b.y0}, {0, b.y1}, top, bottom);
}

// ---- canvas ---------------------------------------------------------------

Canvas::Canvas(int w, int h) : w_(w), h_(h), d_(size_t(w) * h * 4, 0.f) {}

// Overwrites each pixel with no blending. Colour is multiplied by alpha here because d_ holds
// premultiplied values.
void Canvas::clear(Col c) {
  for (size_t i = 0; i < d_.size(); i += 4) {
    d_[i] = c.r * c.a;
    d_[i + 1] = c.g * c.a;
    d_[i + 2] = c.b * c.a;
    d_[i + 3] = c.a;
  }
}

// Takes a straight colour and a premultiplied destination. Coverage simply scales the alpha, so a
// half-covered edge pixel behaves like a half-transparent one.
void Canvas::blendPx(float* d, Col c, float cov, Blend mode) {
  float sa = c.a * cov;
  if (sa <= 0) return;
  switch (mode) {
    case Blend::Over:
      d[0] = c.r * sa + d[0] * (1 - sa);
      d[1] = c.g * sa + d[1] * (1 - sa);
      d[2] = c.b * sa + d[2] * (1 - sa);
      d[3] = sa + d[3] * (1 - sa);
      break;
    // Paints only where something already exists: the source is weighted by da and d[3] is left
    // alone, so the silhouette can't change.
    case Blend::Atop: {
      float da = d[3];
      d[0] = c.r * sa * da + d[0] * (1 - sa);
      d[1] = c.g * sa * da + d[1] * (1 - sa);
      d[2] = c.b * sa * da + d[2] * (1 - sa);
      break;
    }
    case Blend::Erase:
      for (int k = 0; k < 4; ++k) d[k] *= (1 - sa);
      break;
    // Adds the source only in the share the destination leaves open. With d[3] = 0.75 a quarter of
    // it shows, and an opaque pixel is unchanged.
    case Blend::Behind: {
      float k = 1 - d[3];
      d[0] += c.r * sa * k;
      d[1] += c.g * sa * k;
      d[2] += c.b * sa * k;
      d[3] += sa * k;
      break;
    }
  }
}

void Canvas::fill(const Shape& s, const Paint& p, float opacity, Blend mode) {
  // The box is widened by a pixel or more because the edge ramp reaches half a pixel past the
  // outline, then clipped to the canvas.
  int x0 = std::max(0, int(std::floor(s.bounds.x0)) - 1), y0 = std::max(0, int(std::floor(s.bounds.y0)) - 1);
  int x1 = std::min(w_, int(std::ceil(s.bounds.x1)) + 2), y1 = std::min(h_, int(std::ceil(s.bounds.y1)) + 2);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      V2 q{x + 0.5f, y + 0.5f};
      // Turns distance into coverage over one pixel: -0.5 or deeper gives 1, the outline itself
      // 0.5, and +0.5 or farther 0. This relies on the sdf being in pixels.
      float cov = clamp01(0.5f - s.sdf(q));
      if (cov <= 0) continue;
      blendPx(px(x, y), p(q), cov * opacity, mode);
    }
}

void Canvas::glow(const Shape& s, Col c, float soft) {
  Box b = s.bounds.grow(soft);
  int x0 = std::max(0, int(b.x0)), y0 = std::max(0, int(b.y0));
  int x1 = std::min(w_, int(b.x1) + 1), y1 = std::min(h_, int(b.y1) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float d = s.sdf({x + 0.5f, y + 0.5f});
      // Full strength inside and on the outline, fading to nothing at soft pixels outside; halfway
      // out it is 0.5. soft must be above zero, since smooth divides by it.
      float cov = 1 - smooth(0, soft, d);
      if (cov > 0) blendPx(px(x, y), c, cov, Blend::Over);
    }
}

void Canvas::shade(const std::function<Col(V2)>& f, Blend mode) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) blendPx(px(x, y), f({x + 0.5f, y + 0.5f}), 1.f, mode);
}

void Canvas::draw(const Canvas& src, float fdx, float fdy, float op, Blend mode) {
  // Offsets are rounded to whole pixels, so source pixels are copied without resampling and stay
  // sharp.
  int dx = int(std::lround(fdx)), dy = int(std::lround(fdy));
  for (int y = 0; y < src.h_; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= w_) continue;
      const float* s = src.px(x, y);
      if (s[3] <= 0) continue;
      float* d = px(tx, ty);
      float a = s[3] * op;
      if (mode == Blend::Over) {
        // The source is already premultiplied, so its colour is scaled by op alone; using a here
        // would apply its alpha twice.
        for (int k = 0; k < 3; ++k) d[k] = s[k] * op + d[k] * (1 - a);
        d[3] = a + d[3] * (1 - a);
      } else if (mode == Blend::Erase) {
        for (int k = 0; k < 4; ++k) d[k] *= (1 - a);
      } else if (mode == Blend::Atop) {
        float da = d[3];
        for (int k = 0; k < 3; ++k) d[k] = s[k] * op * da + d[k] * (1 - a);
      } else {
        float kk = 1 - d[3];
        for (int k = 0; k < 4; ++k) d[k] += s[k] * op * kk;
      }
    }
  }
}

void Canvas::drawScaled(const Canvas& src, V2 c, float scale, float ang, float op) {
  float hw = src.w_ * 0.5f * scale, hh = src.h_ * 0.5f * scale;
  // Half the diagonal of the scaled source, so the square around c holds it at any angle.
  float rad = std::sqrt(hw * hw + hh * hh);
  int x0 = std::max(0, int(c.x - rad) - 1), y0 = std::max(0, int(c.y - rad) - 1);
  int x1 = std::min(w_, int(c.x + rad) + 2), y1 = std::min(h_, int(c.y + rad) + 2);
  // Reads outside the source as transparent, which makes its border fade out smoothly instead of
  // ending in a hard step.
  auto at = [&](int x, int y, int k) -> float {
    if (x < 0 || y < 0 || x >= src.w_ || y >= src.h_) return 0.f;
    return src.px(x, y)[k];
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Works backwards from each destination pixel to a source position, so enlarging leaves no
      // holes. scale must not be zero.
      V2 q = rotate(V2{x + 0.5f, y + 0.5f} - c, -ang) * (1 / scale) + V2{src.w_ * 0.5f, src.h_ * 0.5f};
      // Sample values sit at pixel centres, so half a pixel is taken off before splitting into
      // index and fraction. At q.x = 2.5 this gives ix = 2 and tx = 0, which is exactly pixel 2.
      float fx = q.x - 0.5f, fy = q.y - 0.5f;
      int ix = int(std::floor(fx)), iy = int(std::floor(fy));
      float tx = fx - ix, ty = fy - iy;
      if (ix < -1 || iy < -1 || ix >= src.w_ || iy >= src.h_) continue;
      float s[4];
      for (int k = 0; k < 4; ++k)
        s[k] = mix(mix(at(ix, iy, k), at(ix + 1, iy, k), tx),
                   mix(at(ix, iy + 1, k), at(ix + 1, iy + 1, k), tx), ty);
      if (s[3] <= 0) continue;
      float* d = px(x, y);
      float a = s[3] * op;
      for (int k = 0; k < 3; ++k) d[k] = s[k] * op + d[k] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
}

// Averages 2r + 1 neighbours along rows or columns with a running sum, so the cost per pixel
// doesn't depend on r. Pixels beyond the edge count as zero while the divisor stays the same, so
// content near the border fades. Averaging premultiplied values keeps transparent pixels from
// bleeding colour.
static void boxPass(std::vector<float>& v, int w, int h, int r, bool horiz) {
  int n = horiz ? w : h, lines = horiz ? h : w;
  std::vector<float> line(size_t(n) * 4), out(size_t(n) * 4);
  float inv = 1.f / (2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < n; ++i) {
      size_t idx = horiz ? (size_t(l) * w + i) * 4 : (size_t(i) * w + l) * 4;
      for (int k = 0; k < 4; ++k) line[i * 4 + k] = v[idx + k];
    }
    float acc[4] = {0, 0, 0, 0};
    for (int i = -r; i <= r; ++i)
      if (i >= 0 && i < n)
        for (int k = 0; k < 4; ++k) acc[k] += line[i * 4 + k];
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < 4; ++k) out[i * 4 + k] = acc[k] * inv;
      // Slides the window from i to i + 1. With r = 1 at i = 2, element 4 enters and element 1
      // leaves.
      int add = i + r + 1, rem = i - r;
      if (add < n)
        for (int k = 0; k < 4; ++k) acc[k] += line[add * 4 + k];
      if (rem >= 0)
        for (int k = 0; k < 4; ++k) acc[k] -= line[rem * 4 + k];
    }
    for (int i = 0; i < n; ++i) {
      size_t idx = horiz ? (size_t(l) * w + i) * 4 : (size_t(i) * w + l) * 4;
      // Repeated adding and subtracting can leave a tiny negative rounding error, which is cut to
      // zero.
      for (int k = 0; k < 4; ++k) v[idx + k] = std::max(0.f, out[i * 4 + k]);
    }
  }
}

void Canvas::blur(float radius) {
  // The radius is rounded and never falls below 1, so even blur(0) softens the picture. Three box
  // passes in each direction come close to a Gaussian and spread content by up to 3r pixels.
  int r = std::max(1, int(std::lround(radius)));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(d_, w_, h_, r, true);
    boxPass(d_, w_, h_, r, false);
  }
}

void Canvas::multiplyAlpha(float a) {
  // Scales all four channels, because premultiplied colour must shrink along with its alpha.
  for (float& v : d_) v *= a;
}

void Canvas::tint(Col c, float t) {
  for (size_t i = 0; i < d_.size(); i += 4) {
    float a = d_[i + 3];
    // The target is multiplied by the pixel's own alpha to remain premultiplied; transparent
    // pixels therefore stay empty.
    d_[i] = mix(d_[i], c.r * a, t);
    d_[i + 1] = mix(d_[i + 1], c.g * a, t);
    d_[i + 2] = mix(d_[i + 2], c.b * a, t);
  }
}

Canvas Canvas::silhouette(Col c) const {
  Canvas o(w_, h_);
  for (size_t i = 0; i < d_.size(); i += 4) {
    float a = d_[i + 3] * c.a;
    o.d_[i] = c.r * a;
    o.d_[i + 1] = c.g * a;
    o.d_[i + 2] = c.b * a;
    o.d_[i + 3] = a;
  }
  return o;
}

Box Canvas::opaqueBounds() const {
  int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (px(x, y)[3] > 0.002f) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {0, 0, 0, 0};
  // The upper edges are exclusive: a lone pixel at (3, 5) gives {3, 5, 4, 6}. A canvas with
  // nothing above the threshold returns the zero box.
  return {float(x0), float(y0), float(x1 + 1), float(y1 + 1)};
}

// Each output pixel takes the largest alpha within r, weighted by a disc with a soft rim, and is
// painted in c. The canvas keeps its size, so a band that would reach past the border is cut off.
Canvas Canvas::dilated(float r, Col c) const {
  struct K {
    int dx, dy;
    float w;
  };
  std::vector<K> ker;
  int ri = int(std::ceil(r + 0.5f));
  for (int dy = -ri; dy <= ri; ++dy)
    for (int dx = -ri; dx <= ri; ++dx) {
      // With r = 3, an offset of 2 pixels has weight 1, one of 3 has 0.5 and one of 3.5 or more
      // has none.
      float w = clamp01(r + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
      if (w > 0) ker.push_back({dx, dy, w});
    }
  Canvas o(w_, h_);
  Box b = opaqueBounds().grow(float(ri + 1));
  int x0 = std::max(0, int(b.x0)), y0 = std::max(0, int(b.y0));
  int x1 = std::min(w_, int(b.x1)), y1 = std::min(h_, int(b.y1));
  // Square max filter first: pixels with nothing nearby stay empty, and solid
  // interior pixels need no kernel walk.
  std::vector<float> rowMax(size_t(w_) * h_, 0.f), near(size_t(w_) * h_, 0.f);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float m = 0;
      for (int dx = std::max(0, x - ri); dx <= std::min(w_ - 1, x + ri); ++dx) m = std::max(m, px(dx, y)[3]);
      rowMax[size_t(y) * w_ + x] = m;
    }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float m = 0;
      for (int dy = std::max(0, y - ri); dy <= std::min(h_ - 1, y + ri); ++dy)
        m = std::max(m, rowMax[size_t(dy) * w_ + x]);
      near[size_t(y) * w_ + x] = m;
    }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (near[size_t(y) * w_ + x] <= 0.f) continue;
      float m = px(x, y)[3] >= 0.999f ? 1.f : 0.f;
      if (m < 1.f)
        for (const K& k : ker) {
          int sx = x + k.dx, sy = y + k.dy;
          if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
          float a = px(sx, sy)[3] * k.w;
          if (a > m) {
            m = a;
            // Nothing can noticeably beat a nearly full value, so the walk over the kernel ends
            // early.
            if (m >= 0.999f) break;
          }
        }
      float a = m * c.a;
      float* d = o.px(x, y);
      d[0] = c.r * a;
      d[1] = c.g * a;
      d[2] = c.b * a;
      d[3] = a;
    }
  return o;
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(size_t(w_) * h_ * 4);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const float* p = px(x, y);
      uint8_t* q = &out[(size_t(y) * w_ + x) * 4];
      float a = clamp01(p[3]);
      // Undoes the premultiplication. A stored red of 0.25 at alpha 0.5 becomes 0.5 and is written
      // as 128. Almost transparent pixels get black instead of a division by nearly zero.
      float inv = a > 1e-5f ? 1.f / a : 0.f;
      q[0] = uint8_t(std::lround(clamp01(p[0] * inv) * 255));
      q[1] = uint8_t(std::lround(clamp01(p[1] * inv) * 255));
      q[2] = uint8_t(std::lround(clamp01(p[2] * inv) * 255));
      q[3] = uint8_t(std::lround(a * 255));
    }
  return out;
}

bool Canvas::savePng(const std::string& path) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  std::vector<uint8_t> bytes = rgba8();
  SDL_LockSurface(s);
  for (int y = 0; y < h_; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, &bytes[size_t(y) * w_ * 4],
                size_t(w_) * 4);
  SDL_UnlockSurface(s);
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// The format as published at qoiformat.org (version 1.0): a 14-byte header, then per pixel one of
// a run of the previous pixel, an index into the 64 last seen, a small or a luma difference, or
// the pixel itself; eight bytes of end marker.
bool Canvas::saveQoi(const std::string& path) const {
  const std::vector<uint8_t> px8 = rgba8();
  std::vector<uint8_t> out;
  out.reserve(px8.size() / 2);
  auto be32 = [&](uint32_t v) {
    // Most significant byte first, whatever the byte order of the machine.
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
  };
  out.insert(out.end(), {'q', 'o', 'i', 'f'});
  be32(uint32_t(w_));
  be32(uint32_t(h_));
  out.push_back(4);  // RGBA
  out.push_back(0);  // sRGB with linear alpha
  uint8_t seen[64][4] = {};
  // The format starts from opaque black as the previous pixel, and a decoder assumes the same, so
  // this value can't be changed.
  uint8_t prev[4] = {0, 0, 0, 255};
  int run = 0;
  const size_t n = size_t(w_) * h_;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &px8[i * 4];
    if (std::memcmp(p, prev, 4) == 0) {
      // A run is written at 62 because the two longer codes, 0xfe and 0xff, mark literal pixels.
      // It is also written at the last pixel, where no later one would flush it.
      if (++run == 62 || i + 1 == n) {
        out.push_back(uint8_t(0xc0 | (run - 1)));
        run = 0;
      }
      continue;
    }
    // A pending run must go out before the pixel that ended it, or the decoder would place them in
    // the wrong order.
    if (run) {
      out.push_back(uint8_t(0xc0 | (run - 1)));
      run = 0;
    }
    int h = (p[0] * 3 + p[1] * 5 + p[2] * 7 + p[3] * 11) % 64;
    if (std::memcmp(seen[h], p, 4) == 0) {
      out.push_back(uint8_t(h));
    } else {
      std::memcpy(seen[h], p, 4);
      // The difference forms carry no alpha, so they are open only to pixels whose alpha matches
      // the previous one.
      if (p[3] == prev[3]) {
        // The cast wraps differences modulo 256, as the decoder's byte arithmetic does: from 255
        // to 0 counts as +1.
        int dr = int8_t(p[0] - prev[0]), dg = int8_t(p[1] - prev[1]), db = int8_t(p[2] - prev[2]);
        // Red and blue are stored relative to the green change. For dr = 10, dg = 8, db = 5 this
        // gives lr = 2 and lb = -3, written as bytes 0xa8 and 0xa5.
        int lr = dr - dg, lb = db - dg;
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          out.push_back(uint8_t(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
        } else if (lr >= -8 && lr <= 7 && dg >= -32 && dg <= 31 && lb >= -8 && lb <= 7) {
          out.push_back(uint8_t(0x80 | (dg + 32)));
          out.push_back(uint8_t((lr + 8) << 4 | (lb + 8)));
        } else {
          out.insert(out.end(), {0xfe, p[0], p[1], p[2]});
        }
      } else {
        out.insert(out.end(), {0xff, p[0], p[1], p[2], p[3]});
      }
    }
    std::memcpy(prev, p, 4);
  }
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so the file is closed even after a short write; its result counts too,
  // since buffered data may only fail to reach the disk at that point.
  return std::fclose(f) == 0 && ok;
}

Canvas outlined(const Canvas& a, float r, Col c) {
  Canvas o = a.dilated(r, c);
  // The art goes over its own widened silhouette, leaving just the band visible around it.
  o.draw(a, 0, 0);
  return o;
}

Canvas shadowed(const Canvas& a, V2 off, float blurR, float alpha, Col c) {
  // Softened before being moved and laid under the art. The result has the size of a, so the art
  // needs enough empty margin for the shadow.
  Canvas sh = a.silhouette(c);
  sh.blur(blurR);
  sh.multiplyAlpha(alpha);
  Canvas o(a.w(), a.h());
  o.draw(sh, off.x, off.y);
  o.draw(a, 0, 0);
  return o;
}

void fillToon(Canvas& cv, const Shape& s, Col base, float gloss) {
  const Box& b = s.bounds;
  cv.fill(s, vgrad(b, lighten(base, 0.22f), darken(base, 0.16f)));
  if (gloss > 0) {
    // Keeps the highlight clear of the outline. For a 200 by 100 box the inset is 9, and the
    // ellipse sits 84 right and 24 down from the corner with radii 72 and 20.
    float inset = std::min(b.w(), b.h()) * 0.09f;
    Shape hl = s.offset(-inset) &
               ellipse({b.x0 + b.w() * 0.42f, b.y0 + b.h() * 0.24f}, {b.w() * 0.36f, b.h() * 0.2f});
    cv.fill(hl, withA(hex(0xffffff), gloss));
  }
}

uint64_t hashStr(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  // Read as unsigned char so bytes above 127 hash alike whether or not plain char is signed; the
  // multiplication wraps modulo 2^64 by design of unsigned arithmetic.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

static float lattice(int x, int y, uint64_t seed) {
  // Going through uint32_t gives negative coordinates a defined bit pattern before they are
  // widened.
  uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^
               (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  // Keeps the top 24 bits, which a float holds exactly, so the value lies in [0, 1) and never
  // rounds up to 1.
  return float(h >> 40) / float(1ull << 24);
}

float vnoise(float x, float y, uint64_t seed, int period) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // The second modulo handles negative cells, whose remainder is negative in C++: with period 4,
  // -1 becomes -1, then 3, then 3. Cell 4 wraps to 0, so the right edge meets the left without a
  // seam.
  auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  float a = lattice(wrap(ix), wrap(iy), seed), b = lattice(wrap(ix + 1), wrap(iy), seed);
  float c = lattice(wrap(ix), wrap(iy + 1), seed), d = lattice(wrap(ix + 1), wrap(iy + 1), seed);
  // Eased weights are flat at both ends, so the slope doesn't jump where one cell meets the next.
  float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
  return mix(mix(a, b, ux), mix(c, d, ux), uy);
}

}  // namespace art
