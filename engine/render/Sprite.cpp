// SPDX-License-Identifier: MIT
#include "engine/render/Sprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

// Builds sprites from image files and shares them by resource path. Load tries the map returned
// here first; on a miss it finds the image, wraps the whole texture with FromTexture, lets
// ApplySidecar override the defaults, and stores the result only when it is finished. The map
// holds a strong reference, so a sprite lives at least until ClearCache or ReleaseUnusedSprites
// drops it.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
  return cache;
}

// Reads the optional sidecar; a broken one is reported and ignored, the image still loads.
void ApplySidecar(Sprite& s, const std::filesystem::path& file, std::string_view resPath) {
  auto text = Files::ReadAll(file);
  if (!text) return;
  // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
  // below, instead of throwing out of Load.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Debug::LogError("Sprite: broken sidecar " + std::string(resPath) + ".sprite.json");
    return;
  }
  // Null means either an absent key (silent) or a malformed one (logged); in both cases the sprite
  // keeps its default. The pointer leads into `j`, so it must not outlive it.
  auto numbers = [&](const char* key, size_t n) -> const nlohmann::json* {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array() || it->size() != n) {
      Debug::LogError("Sprite: " + std::string(resPath) + ".sprite.json: \"" + key + "\" needs " +
                      std::to_string(n) + " numbers");
      return nullptr;
    }
    for (auto& v : *it)
      if (!v.is_number()) {
        Debug::LogError("Sprite: " + std::string(resPath) + ".sprite.json: \"" + key + "\" needs numbers");
        return nullptr;
      }
    return &*it;
  };
  if (auto* r = numbers("rect", 4)) {
    // Fractions are cut off by the conversion to int. In a 64x64 image [32,0,32,64] passes, since
    // 32 + 32 = 64, while [33,0,32,64] is refused and the sprite keeps the full image.
    int rx = (*r)[0].get<int>(), ry = (*r)[1].get<int>(), rw = (*r)[2].get<int>(), rh = (*r)[3].get<int>();
    if (rx >= 0 && ry >= 0 && rw > 0 && rh > 0 && rx + rw <= s.texture->width() &&
        ry + rh <= s.texture->height()) {
      s.x = rx, s.y = ry, s.w = rw, s.h = rh;
    } else {
      Debug::LogError("Sprite: " + std::string(resPath) + ".sprite.json: \"rect\" outside the image");
    }
  }
  if (auto* b = numbers("border", 4))
    for (int i = 0; i < 4; ++i) s.border[i] = std::max(0.f, (*b)[i].get<float>());
  if (auto* p = numbers("pivot", 2)) s.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
  // worldSize divides by this value, so zero and negatives are refused and the default stays.
  if (auto it = j.find("ppu"); it != j.end()) {
    if (it->is_number() && it->get<float>() > 0)
      s.pixelsPerUnit = it->get<float>();
    else
      Debug::LogError("Sprite: " + std::string(resPath) + ".sprite.json: \"ppu\" must be a positive number");
  }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> tex, std::string path) {
  if (!tex) return nullptr;
  auto s = std::make_shared<Sprite>();
  // The size has to be read before `tex` is moved from below.
  s->w = tex->width();
  s->h = tex->height();
  s->texture = std::move(tex);
  s->path = std::move(path);
  return s;
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(std::string_view resPath) {
  std::string key(resPath);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  // Full-screen pictures ship as QOI, which SDL_image decodes about four times faster than PNG.
  auto file = Resources::Find(resPath, {".png", ".qoi"});
  if (!file) return nullptr;
  auto sprite = Sprite::FromTexture(Texture::LoadFile(*file), key);
  if (!sprite) return nullptr;
  std::filesystem::path side = Resources::Root() / (key + ".sprite.json");
  if (Files::Exists(side)) ApplySidecar(*sprite, side, resPath);
  Cache()[key] = sprite;
  return sprite;
}

std::vector<std::string> ResourceLoader<Sprite>::CachedPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, sprite] : Cache()) paths.push_back(path);
  std::sort(paths.begin(), paths.end());
  return paths;
}

void ResourceLoader<Sprite>::ClearCache() {
  // Sprites held elsewhere survive, but the next Load of their path builds a separate object.
  Cache().clear();
}

int TextureMemory::ReleaseUnusedSprites() {
  int dropped = 0;
  for (auto it = Cache().begin(); it != Cache().end();) {
    // Two counts of one mean that only the cache holds the sprite and only the sprite holds the
    // texture. If something else shares the texture, dropping the sprite would not free it, so the
    // entry stays.
    if (it->second.use_count() == 1 && it->second->texture.use_count() == 1) {
      // erase returns the following entry, so only the other branch advances.
      it = Cache().erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace engine
