// SPDX-License-Identifier: MIT
#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/io/Debug.h"
#include "engine/render/GraphicsInternals.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

// SDL's software renderer stretches a copy with linear filtering by building intermediate surfaces
// on every call, several times the cost of a straight copy. Art drawn at one size frame after frame
// (the floor's tiles, a window's panels) is stretched once into a texture of that size and copied
// straight from then on; the least recently used stretches go when they pass a budget of what two
// screens hold (a frame draws little more than that), never one drawn in the same frame: a
// stretch that finds no room is drawn unkept.
struct Stretch {
  SDL_Texture* source;
  SDL_Rect rect;
  int w, h;
  SDL_Texture* tex;
  uint64_t used;  // frame of the last copy
};
constexpr size_t kStretchScreens = 2;
constexpr int kStretchMaxSide = 4096;
constexpr size_t kStretchCount = 256;  // kept room: a steady frame allocates nothing

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* target = nullptr;  // offscreen only
  bool quitVideo = false;         // we started SDL's video subsystem
  int pw = 0, ph = 0;
  uint64_t generation = 1;
  std::optional<Rect> clip;
  bool clipEmpty = false;  // a clip of no area: nothing is drawn
  std::optional<Rect> hidden;
  uint64_t hiddenCopies = 0;
  bool software = false;  // SDL's software renderer: stretched copies go through `stretches`
  Uint32 uploadFormat = SDL_PIXELFORMAT_UNKNOWN;  // the renderer's first 32-bit format with alpha
  uint64_t frame = 0;
  std::vector<Stretch> stretches;
  size_t stretchBytes = 0;
  uint64_t stretchesMade = 0;
};
State g;

void DropStretch(size_t i) {
  g.stretchBytes -= size_t(g.stretches[i].w) * size_t(g.stretches[i].h) * 4;
  if (g.renderer) SDL_DestroyTexture(g.stretches[i].tex);
  g.stretches[i] = g.stretches.back();
  g.stretches.pop_back();
}

void DropStretches() {
  while (!g.stretches.empty()) DropStretch(g.stretches.size() - 1);
}

void NoteRenderer() {
  SDL_RendererInfo info;
  const bool known = g.renderer && SDL_GetRendererInfo(g.renderer, &info) == 0;
  g.software = known && (info.flags & SDL_RENDERER_SOFTWARE);
  g.uploadFormat = SDL_PIXELFORMAT_UNKNOWN;
  for (Uint32 i = 0; known && i < info.num_texture_formats; ++i)
    if (SDL_BITSPERPIXEL(info.texture_formats[i]) == 32 && SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) {
      g.uploadFormat = info.texture_formats[i];
      break;
    }
  g.stretches.reserve(kStretchCount);
}

// A texture's tint and blending, as a copy applies them.
struct Mods {
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
};
Mods GetMods(SDL_Texture* t) {
  Mods m;
  SDL_GetTextureColorMod(t, &m.r, &m.g, &m.b);
  SDL_GetTextureAlphaMod(t, &m.a);
  SDL_GetTextureBlendMode(t, &m.mode);
  return m;
}
void SetMods(SDL_Texture* t, const Mods& m) {
  SDL_SetTextureColorMod(t, m.r, m.g, m.b);
  SDL_SetTextureAlphaMod(t, m.a);
  SDL_SetTextureBlendMode(t, m.mode);
}

// `t`'s region `src` stretched to w x h, made on first asking; null when it cannot be made.
SDL_Texture* Stretched(SDL_Texture* t, const SDL_Rect& src, int w, int h) {
  for (auto& s : g.stretches)
    if (s.source == t && s.w == w && s.h == h && SDL_RectEquals(&s.rect, &src)) {
      s.used = g.frame;
      return s.tex;
    }
  size_t bytes = size_t(w) * size_t(h) * 4;
  const size_t budget = kStretchScreens * size_t(std::max(g.pw, 1)) * size_t(std::max(g.ph, 1)) * 4;
  if (w > kStretchMaxSide || h > kStretchMaxSide || bytes > budget / 2) return nullptr;
  while (g.stretchBytes + bytes > budget || g.stretches.size() >= kStretchCount) {
    size_t oldest = g.stretches.size();
    for (size_t i = 0; i < g.stretches.size(); ++i)
      if (g.stretches[i].used != g.frame &&
          (oldest == g.stretches.size() || g.stretches[i].used < g.stretches[oldest].used))
        oldest = i;
    if (oldest == g.stretches.size()) return nullptr;  // all drawn in this frame
    DropStretch(oldest);
  }
  Uint32 format = 0;
  if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* out = SDL_CreateTexture(g.renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return nullptr;
  // The source's pixels as they are: its tint and blending apply when the stretch is drawn.
  const Mods drawn = GetMods(t);
  SetMods(t, Mods{});
  SDL_Texture* was = SDL_GetRenderTarget(g.renderer);
  bool ok = SDL_SetRenderTarget(g.renderer, out) == 0 && SDL_RenderCopy(g.renderer, t, &src, nullptr) == 0;
  SDL_SetRenderTarget(g.renderer, was);
  SetMods(t, drawn);
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  g.stretches.push_back({t, src, w, h, out, g.frame});
  ++g.stretchesMade;
  g.stretchBytes += bytes;
  return out;
}

// Copies with SDL's rounding of the destination; a stretched copy through a kept stretch. The
// software renderer cuts a copy's place and size to whole pixels apart, which opens a pixel's gap
// between tiles or slices that meet at a fraction: there both edges are rounded, so pieces that
// share an edge meet on the same pixel. (An edge reached by two sums, such as a tile's top and the
// next one's bottom, may differ in the last bits: the halfway point of the rounding is moved off
// the half pixel, where layouts put edges, so the two round alike.)
void Copy(SDL_Texture* t, const SDL_Rect& src, SDL_FRect d) {
  if (g.software) {
    auto snap = [](float v) { return std::floor(v + (0.5f - 1.f / 64)); };
    const float x0 = snap(d.x), y0 = snap(d.y);
    d.w = snap(d.x + d.w) - x0;
    d.h = snap(d.y + d.h) - y0;
    d.x = x0;
    d.y = y0;
  }
  int w = int(d.w), h = int(d.h);
  if (g.software && (w != src.w || h != src.h) && w > 0 && h > 0)
    if (SDL_Texture* s = Stretched(t, src, w, h)) {
      SetMods(s, GetMods(t));
      SDL_Rect whole{0, 0, w, h};
      d.w = float(w), d.h = float(h);
      SDL_RenderCopyF(g.renderer, s, &whole, &d);
      return;
    }
  SDL_RenderCopyF(g.renderer, t, &src, &d);
}

Uint8 To8(float v) {
  return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Rect Intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Output pixels, lower-left origin -> SDL's top-left origin.
SDL_FRect ToSdl(const Rect& r) {
  return {r.x, float(g.ph) - (r.y + r.height), r.width, r.height};
}

void DestroyTarget() {
  gfx::DropTextTextures();  // while their renderer still exists
  DropStretches();
  if (g.renderer) SDL_DestroyRenderer(g.renderer);
  if (g.window) SDL_DestroyWindow(g.window);
  if (g.target) SDL_FreeSurface(g.target);
  g.renderer = nullptr;
  g.window = nullptr;
  g.target = nullptr;
  g.pw = g.ph = 0;
  g.clip.reset();
  g.clipEmpty = false;
  ++g.generation;
}

}  // namespace

void gfx::SetBlend(Texture& tex, SDL_Texture* t, Color tint, float rotationDeg) {
  bool plain = To8(tint.a) == 255 && std::fmod(rotationDeg, 360.f) == 0 && tex.opaque();
  SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* gfx::Upload(SDL_Surface* s) {
  SDL_Renderer* r = g.renderer;
  const Uint32 want = g.uploadFormat;
  if (want == SDL_PIXELFORMAT_UNKNOWN || want == s->format->format) return SDL_CreateTextureFromSurface(r, s);
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, want, 0);
  if (!conv) return SDL_CreateTextureFromSurface(r, s);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, conv);
  SDL_FreeSurface(conv);
  return t;
}

bool gfx::Drawable() {
  return g.renderer && !g.clipEmpty;
}

void gfx::Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, To8(c.r), To8(c.g), To8(c.b));
  SDL_SetTextureAlphaMod(t, To8(c.a));
}

void gfx::Blit(SDL_Texture* t, const SDL_Rect& src, const Rect& dst) {
  if (src.w <= 0 || src.h <= 0 || dst.width <= 0 || dst.height <= 0) return;
  Copy(t, src, ToSdl(dst));
}

size_t TextureMemory::stretchedBytes() {
  return g.stretchBytes;
}

uint64_t gfx::StretchesMade() {
  return g.stretchesMade;
}

void gfx::Forget(SDL_Texture* t) {
  for (size_t i = g.stretches.size(); i-- > 0;)
    if (g.stretches[i].source == t) DropStretch(i);
}

using namespace gfx;

PixelBuffer::Px PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool Graphics::InitWindow(const std::string& title, int width, int height) {
  Shutdown();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Debug::LogError(std::string("Graphics: no video: ") + SDL_GetError());
      return false;
    }
    g.quitVideo = true;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  g.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g.window) {
    Debug::LogError(std::string("Graphics: cannot open a window: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!g.renderer) {
    Debug::LogWarning(std::string("Graphics: no accelerated renderer, using software: ") + SDL_GetError());
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g.renderer) {
    Debug::LogError(std::string("Graphics: no renderer: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
  NoteRenderer();
  HandleResize();
  return true;
}

double Graphics::minFrameSeconds() {
  if (!g.window || !g.renderer) return 0;
  SDL_DisplayMode mode;
  int hz = SDL_GetWindowDisplayMode(g.window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  return 1.0 / hz;
}

bool Graphics::InitOffscreen(int width, int height) {
  Shutdown();
  if (width <= 0 || height <= 0) {
    Debug::LogError("Graphics: offscreen size must be positive");
    return false;
  }
  // The layout of a desktop window's surface (no alpha): the software blitters' fast paths.
  g.target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!g.target) {
    Debug::LogError(std::string("Graphics: cannot make an offscreen surface: ") + SDL_GetError());
    return false;
  }
  g.renderer = SDL_CreateSoftwareRenderer(g.target);
  if (!g.renderer) {
    Debug::LogError(std::string("Graphics: no software renderer: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
  NoteRenderer();
  g.pw = width;
  g.ph = height;
  return true;
}

void Graphics::Shutdown() {
  bool had = g.renderer || g.window || g.target;
  if (had) DestroyTarget();
  if (g.quitVideo) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g.quitVideo = false;
  }
}

bool Graphics::initialized() {
  return g.renderer != nullptr;
}
SDL_Window* Graphics::window() {
  return g.window;
}
SDL_Renderer* Graphics::renderer() {
  return g.renderer;
}
uint64_t Graphics::generation() {
  return g.generation;
}
int Graphics::pixelWidth() {
  return g.pw;
}
int Graphics::pixelHeight() {
  return g.ph;
}

void Graphics::HandleResize() {
  if (!g.renderer || !g.window) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(g.renderer, &w, &h) == 0 && w > 0 && h > 0) {
    g.pw = w;
    g.ph = h;
  }
  SetClip(g.clip);  // the clip is stored in our lower-left frame; SDL's depends on the height
}

void Graphics::BeginFrame(Color clear) {
  if (!g.renderer) return;
  ++g.frame;
  SetClip(std::nullopt);
  SDL_SetRenderDrawColor(g.renderer, To8(clear.r), To8(clear.g), To8(clear.b), To8(clear.a));
  SDL_RenderClear(g.renderer);
}

void Graphics::EndFrame() {
  if (g.renderer && g.window) SDL_RenderPresent(g.renderer);
}

PixelBuffer Graphics::ReadPixels() {
  PixelBuffer out;
  if (!g.renderer || g.pw <= 0 || g.ph <= 0) return out;
  std::vector<uint8_t> top(size_t(g.pw) * g.ph * 4);
  // Reads the whole output regardless of the clip.
  SDL_Rect saved;
  bool clipped = SDL_RenderIsClipEnabled(g.renderer);
  SDL_RenderGetClipRect(g.renderer, &saved);
  SDL_RenderSetClipRect(g.renderer, nullptr);
  int rc = SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), g.pw * 4);
  if (clipped) SDL_RenderSetClipRect(g.renderer, &saved);
  if (rc != 0) {
    Debug::LogError(std::string("Graphics: cannot read pixels: ") + SDL_GetError());
    return out;
  }
  out.width = g.pw;
  out.height = g.ph;
  out.rgba.resize(top.size());
  size_t row = size_t(g.pw) * 4;
  for (int y = 0; y < g.ph; ++y)
    std::copy_n(&top[size_t(g.ph - 1 - y) * row], row, &out.rgba[size_t(y) * row]);
  return out;
}

bool Graphics::SaveScreenshot(const std::filesystem::path& png) {
  PixelBuffer px = ReadPixels();
  if (px.rgba.empty()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.width, px.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  size_t row = size_t(px.width) * 4;
  for (int y = 0; y < px.height; ++y)
    std::copy_n(&px.rgba[size_t(px.height - 1 - y) * row], row,
                static_cast<uint8_t*>(s->pixels) + y * s->pitch);
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  // Written beside the target and renamed over it, so a reader never sees half a picture.
  std::filesystem::path tmp = png;
  tmp += ".tmp";
  bool ok = IMG_SavePNG(s, tmp.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (ok) {
    std::filesystem::rename(tmp, png, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    Debug::LogError("Graphics: cannot save screenshot " + png.string());
  }
  return ok;
}

namespace {

// The software renderer's own surface (the window's or the offscreen one) while it draws there
// rather than into a texture; null otherwise.
SDL_Surface* SoftwareTarget() {
  if (!g.software || SDL_GetRenderTarget(g.renderer)) return nullptr;
  SDL_Surface* s = g.target ? g.target : (g.window ? SDL_GetWindowSurface(g.window) : nullptr);
  return s && s->format->BytesPerPixel == 4 ? s : nullptr;
}

// A turned or mirrored copy drawn by hand into the software renderer's surface: every output pixel
// whose centre falls inside the turned rectangle samples the source bilinearly (alpha-weighted,
// so transparent texels add no dark rim), takes the tint and is blended over what is there. SDL's
// own turned copy makes fresh surfaces on every call (the source region, its stretch, the turn
// and its mask); this makes none. False when it cannot, and SDL draws it instead.
bool DrawTurned(Texture& tex, const SDL_Rect& src, const Rect& dst, Color tint, float rotationDeg,
                Vector2 pivot, bool flipX, bool flipY) {
  SDL_Surface* target = SoftwareTarget();
  SDL_Surface* from = tex.surface();
  if (!target || !from || from->format->format != SDL_PIXELFORMAT_RGBA32 || src.w <= 0 || src.h <= 0 ||
      src.x < 0 || src.y < 0 || src.x + src.w > from->w || src.y + src.h > from->h)
    return false;
  if (SDL_RenderFlush(g.renderer) != 0) return false;  // what was queued before lands first
  // Output coordinates from the top-left with y down, as the surface's rows run.
  const float left = dst.x, top = float(g.ph) - (dst.y + dst.height);
  const float cx = left + pivot.x * dst.width, cy = top + (1 - pivot.y) * dst.height;
  const float a = rotationDeg * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  // Counter-clockwise on screen: with y down a point d from the centre goes to (c dx + s dy,
  // -s dx + c dy); the inverse brings an output pixel back into the unturned rectangle.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (float qx : {left, left + dst.width})
    for (float qy : {top, top + dst.height}) {
      float dx = qx - cx, dy = qy - cy;
      float px = cx + c * dx + s * dy, py = cy - s * dx + c * dy;
      minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py),
      maxY = std::max(maxY, py);
    }
  int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(g.pw, int(std::ceil(maxX)));
  int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(g.ph, int(std::ceil(maxY)));
  if (g.clip) {
    const Rect& k = *g.clip;
    x0 = std::max(x0, int(std::floor(k.x))), x1 = std::min(x1, int(std::ceil(k.x + k.width)));
    y0 = std::max(y0, int(std::floor(float(g.ph) - (k.y + k.height)))),
    y1 = std::min(y1, int(std::ceil(float(g.ph) - k.y)));
  }
  x1 = std::min(x1, target->w), y1 = std::min(y1, target->h);
  if (x1 <= x0 || y1 <= y0) return true;
  const bool locked = SDL_MUSTLOCK(target);
  if (locked && SDL_LockSurface(target) != 0) return false;
  if (SDL_MUSTLOCK(from) && SDL_LockSurface(from) != 0) {
    if (locked) SDL_UnlockSurface(target);
    return false;
  }
  const SDL_PixelFormat& f = *target->format;
  const float tr = tint.r, tg = tint.g, tb = tint.b, ta = std::clamp(tint.a, 0.f, 1.f);
  const float su = float(src.w) / dst.width, sv = float(src.h) / dst.height;
  const auto* texels = static_cast<const uint8_t*>(from->pixels);
  const int pitch = from->pitch, sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w - 1, sy1 = src.y + src.h - 1;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * target->pitch);
    const float dy = float(y) + 0.5f - cy;
    for (int x = x0; x < x1; ++x) {
      const float dx = float(x) + 0.5f - cx;
      // Where in the unturned rectangle, then in the source region (texel centres at .5).
      float u = (cx + c * dx - s * dy - left) * su, v = (cy + s * dx + c * dy - top) * sv;
      if (!(u >= 0 && u < float(src.w) && v >= 0 && v < float(src.h))) continue;
      if (flipX) u = float(src.w) - u;
      if (flipY) v = float(src.h) - v;
      u += float(sx0) - 0.5f, v += float(sy0) - 0.5f;
      const int iu = int(std::floor(u)), iv = int(std::floor(v));
      const float fu = u - float(iu), fv = v - float(iv);
      float pr = 0, pg = 0, pb = 0, pa = 0;
      for (int k = 0; k < 4; ++k) {
        const int tx = std::clamp(iu + (k & 1), sx0, sx1), ty = std::clamp(iv + (k >> 1), sy0, sy1);
        const float w = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
        const uint8_t* t = texels + size_t(ty) * pitch + size_t(tx) * 4;  // RGBA32: r, g, b, a
        const float wa = w * float(t[3]);
        pr += wa * t[0], pg += wa * t[1], pb += wa * t[2], pa += wa;
      }
      const float alpha = pa * ta * (1.f / 255);  // 0..1
      if (alpha <= 0) continue;
      const float k = ta * (1.f / 255);  // premultiplied sums back to 0..255, tinted
      Uint32& out = row[x];
      const float keep = 1 - alpha;
      auto mix = [&](float premul, float tintC, Uint32 shift) {
        float d = float((out >> shift) & 0xff);
        return Uint32(std::clamp(premul * k * tintC + d * keep, 0.f, 255.f) + 0.5f) << shift;
      };
      Uint32 px = mix(pr, tr, f.Rshift) | mix(pg, tg, f.Gshift) | mix(pb, tb, f.Bshift);
      if (f.Amask) {
        float da = float((out & f.Amask) >> f.Ashift);
        px |= Uint32(std::clamp(alpha * 255 + da * keep, 0.f, 255.f) + 0.5f) << f.Ashift;
      }
      out = px;
    }
  }
  if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
  if (locked) SDL_UnlockSurface(target);
  return true;
}

}  // namespace

void Graphics::DrawSprite(const Sprite& s, Rect dst, Color tint, float rotationDeg, Vector2 pivot, bool flipX,
                          bool flipY) {
  if (!Drawable() || !s.texture || dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
  SDL_Texture* t = s.texture->Get();
  if (!t) return;
  Tint(t, tint);
  SetBlend(*s.texture, t, tint, rotationDeg);
  SDL_Rect src{s.x, s.y, s.w, s.h};
  SDL_FRect d = ToSdl(dst);
  // SDL turns clockwise about a centre measured from the top-left of dst.
  SDL_FPoint centre{pivot.x * dst.width, (1 - pivot.y) * dst.height};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (!flip && std::fmod(rotationDeg, 360.f) == 0) {
    if (Hidden(dst)) return;
    return Copy(t, src, d);
  }
  if (g.software && DrawTurned(*s.texture, src, dst, tint, rotationDeg, pivot, flipX, flipY)) return;
  SDL_RenderCopyExF(g.renderer, t, &src, &d, -double(rotationDeg), &centre, SDL_RendererFlip(flip));
}

void Graphics::DrawSliced(const Sprite& s, Rect dst, Color tint, float borderScale) {
  if (!s.hasBorder()) return DrawSprite(s, dst, tint);
  if (!Drawable() || !s.texture || dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
  SDL_Texture* t = s.texture->Get();
  if (!t) return;
  Tint(t, tint);
  SetBlend(*s.texture, t, tint, 0);
  // Source borders in whole pixels, never wider than the region.
  int sl = std::clamp(int(std::lround(s.border[0])), 0, s.w),
      sr = std::clamp(int(std::lround(s.border[2])), 0, s.w - sl);
  int sb = std::clamp(int(std::lround(s.border[1])), 0, s.h),
      st = std::clamp(int(std::lround(s.border[3])), 0, s.h - sb);
  float k = std::max(0.f, borderScale);
  float L = sl * k, R = sr * k, B = sb * k, T = st * k;
  if (L + R > dst.width) {
    float f = dst.width / (L + R);
    L *= f, R *= f;
  }
  if (B + T > dst.height) {
    float f = dst.height / (B + T);
    B *= f, T *= f;
  }
  // Columns left to right; rows bottom to top in dst, which are the source's rows bottom to top.
  int sx[3] = {s.x, s.x + sl, s.x + s.w - sr};
  int sw[3] = {sl, s.w - sl - sr, sr};
  int sy[3] = {s.y + s.h - sb, s.y + st, s.y};
  int sh[3] = {sb, s.h - sb - st, st};
  float dx[3] = {dst.x, dst.x + L, dst.x + dst.width - R};
  float dw[3] = {L, dst.width - L - R, R};
  float dy[3] = {dst.y, dst.y + B, dst.y + dst.height - T};
  float dh[3] = {B, dst.height - B - T, T};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      Blit(t, SDL_Rect{sx[col], sy[row], sw[col], sh[row]}, Rect{dx[col], dy[row], dw[col], dh[row]});
}

void Graphics::DrawTiled(const Sprite& s, Rect dst, Vector2 tileSizePx, Color tint) {
  if (!Drawable() || !s.texture || dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
  SDL_Texture* t = s.texture->Get();
  if (!t) return;
  float tw = tileSizePx.x > 0 ? tileSizePx.x : float(s.w);
  float th = tileSizePx.y > 0 ? tileSizePx.y : float(s.h);
  // A tile far smaller than the area would mean millions of copies: draw it stretched instead.
  constexpr float kMaxTiles = 16384;
  if ((dst.width / tw) * (dst.height / th) > kMaxTiles) return DrawSprite(s, dst, tint);
  Tint(t, tint);
  SetBlend(*s.texture, t, tint, 0);
  // Only the tiles that reach the output (and the clip) are copied.
  Rect view{0, 0, float(g.pw), float(g.ph)};
  if (g.clip) view = Intersection(view, *g.clip);
  const int cols = int(std::ceil(dst.width / tw - 1e-3f)), rows = int(std::ceil(dst.height / th - 1e-3f));
  const int c0 = std::max(0, int(std::floor((view.x - dst.x) / tw)));
  const int c1 = std::min(cols, int(std::ceil((view.x + view.width - dst.x) / tw)));
  const int r0 = std::max(0, int(std::floor((view.y - dst.y) / th)));
  const int r1 = std::min(rows, int(std::ceil((view.y + view.height - dst.y) / th)));
  for (int row = r0; row < r1; ++row) {
    float y = row * th;
    float fy = std::min(1.f, (dst.height - y) / th);
    int srcH = std::max(1, int(std::lround(s.h * fy)));
    for (int col = c0; col < c1; ++col) {
      float x = col * tw;
      float fx = std::min(1.f, (dst.width - x) / tw);
      int srcW = std::max(1, int(std::lround(s.w * fx)));
      // The cut-off part of the top row is the top of the image: keep its bottom.
      SDL_Rect src{s.x, s.y + s.h - srcH, srcW, srcH};
      Rect to{dst.x + x, dst.y + y, tw * fx, th * fy};
      if (!Hidden(to)) Blit(t, src, to);
    }
  }
}

void Graphics::FillRect(Rect dst, Color c) {
  if (!Drawable() || dst.width <= 0 || dst.height <= 0 || c.a <= 0) return;
  SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(g.renderer, To8(c.r), To8(c.g), To8(c.b), To8(c.a));
  SDL_FRect d = ToSdl(dst);
  SDL_RenderFillRectF(g.renderer, &d);
}

void Graphics::SetClip(std::optional<Rect> c) {
  g.clip = c;
  g.clipEmpty = false;
  if (!g.renderer) return;
  if (!c) {
    SDL_RenderSetClipRect(g.renderer, nullptr);
    return;
  }
  int x0 = int(std::floor(c->x)), x1 = int(std::ceil(c->x + c->width));
  int y0 = int(std::floor(float(g.ph) - (c->y + c->height))), y1 = int(std::ceil(float(g.ph) - c->y));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, g.pw), y1 = std::min(y1, g.ph);
  if (x1 <= x0 || y1 <= y0) {
    g.clipEmpty = true;
    return;
  }
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(g.renderer, &r);
}

std::optional<Rect> Graphics::clip() {
  return g.clip;
}

void Graphics::SetHidden(std::optional<Rect> hidden) {
  g.hidden = hidden;
}

uint64_t Graphics::hiddenCopies() {
  return g.hiddenCopies;
}

bool gfx::Hidden(const Rect& dst) {
  const std::optional<Rect>& h = g.hidden;
  if (!h || !(dst.x >= h->x && dst.y >= h->y && dst.x + dst.width <= h->x + h->width &&
              dst.y + dst.height <= h->y + h->height))
    return false;
  ++g.hiddenCopies;
  return true;
}

}  // namespace engine
