// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Pixels kept in memory as an RGBA surface, uploaded to the renderer on first draw. The upload is
// redone after the renderer changes (a new window or offscreen target), since a renderer takes its
// textures with it when it goes.
struct Texture {
  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Takes ownership of `surface` (converted to RGBA32 if needed). Null on a null surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string path = {});
  // A texture from tightly packed RGBA bytes, rows top first (generated art, tests).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba,
                                             std::string path = {});
  // Loads a PNG or QOI file through SDL_RWops. Null (and an error line) when it cannot be read.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

  int width() const { return _w; }
  int height() const { return _h; }
  const std::string& path() const { return _path; }
  SDL_Surface* surface() const { return _surface; }
  // Every pixel fully opaque (found on first asking): such a texture drawn untinted and unturned
  // may be copied without blending, which gives the same pixels for less work.
  bool opaque();

  // The renderer-side texture for the current renderer, created on demand; null when no renderer.
  SDL_Texture* Get();

 private:
  SDL_Surface* _surface = nullptr;
  int _w = 0, _h = 0;
  std::string _path;
  SDL_Texture* _tex = nullptr;
  uint64_t _generation = 0;  // renderer generation `_tex` belongs to
  signed char _opaque = -1;  // not known yet
};

}  // namespace engine
