// SPDX-License-Identifier: MIT
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/io/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsInternals.h"
#include "engine/render/TextureMemory.h"

namespace engine {

namespace {
// Holds images as RGBA surfaces in memory, makes their renderer-side copies on demand and keeps
// the totals that TextureMemory reports. LoadFile and FromPixels both end in FromSurface, where
// the memory totals grow; Get uploads and adds to the uploaded total; the destructor takes back
// what was added. A renderer copy is valid only while its generation equals
// Graphics::generation(), so FollowRenderer must run before the uploaded total is read or changed.
std::atomic<size_t> g_memoryBytes{0}, g_uploadedBytes{0};
std::atomic<int> g_live{0};
std::atomic<uint64_t> g_made{0};
uint64_t g_uploads = 0;
uint64_t g_uploadedGeneration = 0;  // the renderer the uploaded count belongs to
// 256 by 128 pixels make 131072 bytes. Both sides are widened before the product, so a large image
// does not overflow int.
size_t Bytes(int w, int h) {
  return size_t(w) * size_t(h) * 4;
}
// A new renderer starts with nothing uploaded: the last one took its textures with it.
void FollowRenderer() {
  if (g_uploadedGeneration == Graphics::generation()) return;
  g_uploadedGeneration = Graphics::generation();
  g_uploadedBytes = 0;
}
}  // namespace

size_t TextureMemory::memoryBytes() {
  return g_memoryBytes;
}
size_t TextureMemory::uploadedBytes() {
  FollowRenderer();
  return g_uploadedBytes + stretchedBytes();
}
int TextureMemory::liveCount() {
  return g_live;
}
uint64_t TextureMemory::madeCount() {
  return g_made;
}

uint64_t TextureMemory::rendererCopiesMade() {
  return g_uploads + gfx::StretchesMade();
}

Texture::~Texture() {
  if (_surface) {
    g_memoryBytes -= Bytes(_w, _h);
    --g_live;
  }
  FollowRenderer();
  // A copy from an earlier renderer left the total when FollowRenderer reset it; subtracting it
  // again would wrap the unsigned count.
  if (_tex && _generation == Graphics::generation()) g_uploadedBytes -= Bytes(_w, _h);
  // A texture of an earlier renderer went with that renderer.
  if (_tex && _generation == Graphics::generation() && Graphics::renderer()) {
    gfx::Forget(_tex);
    SDL_DestroyTexture(_tex);
  }
  if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string path) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The original is freed whether or not the conversion worked, so a caller must not touch its
    // surface after this call.
    SDL_FreeSurface(surface);
    if (!conv) {
      Debug::LogError("Texture: cannot convert " + path + ": " + SDL_GetError());
      return nullptr;
    }
    surface = conv;
  }
  auto t = std::make_shared<Texture>();
  t->_surface = surface;
  t->_w = surface->w;
  t->_h = surface->h;
  t->_path = std::move(path);
  g_memoryBytes += Bytes(t->_w, t->_h);
  ++g_live;
  ++g_made;
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string path) {
  if (width <= 0 || height <= 0 || !rgba) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  // Copied row by row because SDL may pad its rows: the source advances by width * 4 bytes, the
  // surface by its pitch.
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + row * s->pitch, rgba + size_t(row) * width * 4,
                size_t(width) * 4);
  SDL_UnlockSurface(s);
  return FromSurface(s, std::move(path));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) {
    Debug::LogError("Texture: cannot open " + file.string());
    return nullptr;
  }
  // The 1 has SDL_image close `rw`, on failure too.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    Debug::LogError("Texture: cannot decode " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s, file.string());
}

bool Texture::opaque() {
  if (_opaque < 0) {
    // Set before the scan, so a surface that cannot be locked counts as not opaque and is not
    // tried again.
    _opaque = 0;
    if (_surface && SDL_LockSurface(_surface) == 0) {
      bool all = true;
      const auto* rows = static_cast<const uint8_t*>(_surface->pixels);
      for (int y = 0; y < _h && all; ++y) {
        const uint8_t* p = rows + size_t(y) * size_t(_surface->pitch);
        for (int x = 0; x < _w; ++x)
          if (p[x * 4 + 3] != 255) {  // RGBA32: alpha is the fourth byte
            all = false;
            break;
          }
      }
      SDL_UnlockSurface(_surface);
      _opaque = all ? 1 : 0;
    }
  }
  return _opaque == 1;
}

SDL_Texture* Texture::Get() {
  SDL_Renderer* r = Graphics::renderer();
  if (!r || !_surface) return nullptr;
  if (_tex && _generation == Graphics::generation()) return _tex;
  // An older renderer's pointer is overwritten, not destroyed, since that texture is already gone.
  _tex = gfx::Upload(_surface);
  ++g_uploads;
  _generation = Graphics::generation();
  // Must come before the addition: the first upload after a renderer change resets the total here,
  // which would otherwise wipe this texture's bytes.
  FollowRenderer();
  if (_tex) g_uploadedBytes += Bytes(_w, _h);
  if (!_tex) {
    Debug::LogError("Texture: cannot upload " + _path + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(_tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(_tex, SDL_ScaleModeLinear);
  return _tex;
}

}  // namespace engine
