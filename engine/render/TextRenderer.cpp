// SPDX-License-Identifier: MIT
// The text half of Graphics: finds the font, opens each face once and sets it to the size, outline
// and boldness asked for, renders lines with SDL_ttf and keeps them as textures in a cache, because
// SDL_ttf's own glyph cache is small.
#include <SDL.h>
#include <SDL_ttf.h>
#if FLAIL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsInternals.h"
#include "engine/render/LineBreak.h"

namespace engine {
namespace {

struct FontFace {
  std::string file;
  int index = 0;
  bool synthBold = false;  // no bold file: let SDL_ttf embolden the regular face
};

struct TextEntry {
  std::shared_ptr<Texture> fill, outline;
  int outlinePx = 0;
  Vector2 size;
};

// One open face of a font file, and what it is set to now.
struct OpenFace {
  TTF_Font* font = nullptr;
  int px = 0, outline = 0, style = TTF_STYLE_NORMAL;
};

struct TextRenderer {
  bool tried = false, ok = false;
  FontFace regular, bold;
  std::map<std::pair<std::string, int>, OpenFace> faces;  // (file, face index); null font: unreadable
  int opened = 0;
  std::list<std::string> lru;  // most recent first
  struct Slot {
    TextEntry entry;
    std::list<std::string>::iterator pos;
  };
  std::unordered_map<std::string, Slot> cache;
  std::string keyScratch;

  // "file" or "file#faceIndex". A relative file is looked for in the assets first (a font shipped
  // with the game, as an Android build does it); what is not there is opened as given, which on
  // Android reads the app's own assets.
  static std::optional<FontFace> ParseFontSetting(const std::string& v) {
    if (v.empty()) return std::nullopt;
    FontFace f;
    f.file = v;
    if (auto hash = v.rfind('#'); hash != std::string::npos) {
      f.file = v.substr(0, hash);
      f.index = std::atoi(v.c_str() + hash + 1);
    }
    if (std::filesystem::path(f.file).is_relative() && Resources::IsSafePath(f.file))
      if (auto inAssets = Resources::Root() / f.file; Files::Exists(inAssets)) f.file = inAssets.string();
    return f;
  }

  static std::optional<FontFace> Match(const char* name, bool bold) {
#if !FLAIL_HAVE_FONTCONFIG
    (void)name;
    (void)bold;
    return std::nullopt;  // no fontconfig on this platform: FLAIL_FONT names the font
#else
    if (!FcInit()) return std::nullopt;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pat) return std::nullopt;
    if (bold) FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!m) return std::nullopt;
    std::optional<FontFace> out;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(m, FC_INDEX, 0, &index);
      out = FontFace{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(m);
    return out;
#endif
  }

  bool Init() {
    if (tried) return ok;
    tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Debug::LogError(std::string("Text: TTF_Init failed: ") + TTF_GetError());
      return false;
    }
    const char* env = std::getenv("FLAIL_FONT");
    std::optional<FontFace> chosen = ParseFontSetting(env ? env : "");
    if (!chosen) chosen = ParseFontSetting(Settings::Get("FLAIL_FONT"));
    if (chosen) {
      regular = *chosen;
      bold = *chosen;
      bold.synthBold = true;
    } else {
      auto r = Match("Noto Sans CJK SC", false);
      if (!r) {
        Debug::LogError("Text: no font found (set FLAIL_FONT)");
        return false;
      }
      regular = *r;
      auto b = Match("Noto Sans CJK SC", true);
      if (b && (b->file != r->file || b->index != r->index)) {
        bold = *b;
      } else {
        bold = *r;
        bold.synthBold = true;
      }
      if (regular.file.find("CJK") == std::string::npos)
        Debug::LogWarning("Text: Noto Sans CJK SC not installed; Chinese may not show (font " + regular.file +
                          ")");
    }
    ok = true;
    return true;
  }

  // The face opened once, through SDL_RWops (which also reads an Android app's assets).
  OpenFace* Face(const FontFace& face) {
    auto key = std::make_pair(face.file, face.index);
    if (auto it = faces.find(key); it != faces.end()) return it->second.font ? &it->second : nullptr;
    OpenFace& f = faces[key];
    SDL_RWops* rw = SDL_RWFromFile(face.file.c_str(), "rb");
    f.font = rw ? TTF_OpenFontIndexRW(rw, 1, 32, face.index) : nullptr;
    if (!f.font) {
      Debug::LogError("Text: cannot open font " + face.file + ": " + (rw ? TTF_GetError() : SDL_GetError()));
      return nullptr;
    }
    ++opened;
    f.px = 32;
    return &f;
  }

  // The face for a size, boldness and outline: set on the one open face (SDL_ttf empties its
  // glyph cache on a change; rendered lines are cached above it).
  TTF_Font* Font(int px, bool wantBold, int outline) {
    const FontFace& face = wantBold ? bold : regular;
    OpenFace* f = Face(face);
    if (!f) {
      if (wantBold && !bold.synthBold) {  // a broken bold file: fall back to the regular face
        bold = regular;
        bold.synthBold = true;
        return Font(px, wantBold, outline);
      }
      return nullptr;
    }
    if (f->px != px && TTF_SetFontSize(f->font, px) == 0) f->px = px;
    int style = wantBold && face.synthBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (f->style != style) {
      TTF_SetFontStyle(f->font, style);
      f->style = style;
    }
    if (f->outline != outline) {
      TTF_SetFontOutline(f->font, outline);
      f->outline = outline;
    }
    return f->font;
  }

  // The text's lines, already broken, aligned to one another (a wrap length of 0: only at '\n').
  static std::shared_ptr<Texture> Render(TTF_Font* f, const std::string& text, int align) {
    TTF_SetFontWrappedAlign(f, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    return Texture::FromSurface(s);
  }

  // The rendered text, from the cache or freshly made. Null for empty text or a missing font.
  const TextEntry* Get(const std::string& text, const Graphics::TextStyle& st, float alignX) {
    if (text.empty() || !Init()) return nullptr;
    int px = std::clamp(int(std::lround(st.pixelSize)), 1, 1000);
    int outline = std::clamp(int(std::lround(st.outlinePx)), 0, 64);
    int wrap = std::max(0, int(std::lround(st.wrapWidthPx)));
    // Line alignment only matters once there are several lines.
    bool multi = wrap > 0 || text.find('\n') != std::string::npos;
    int align = !multi            ? TTF_WRAPPED_ALIGN_LEFT
                : alignX <= 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                : alignX >= 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                  : TTF_WRAPPED_ALIGN_CENTER;
    // The key is built in a string kept between calls, so a cached text costs no allocation.
    std::string& key = keyScratch;
    key.assign(text);
    key += '\x1f';
    for (int v : {px, st.bold ? 1 : 0, outline, wrap, align}) {
      char digits[16];
      auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      key.append(digits, end);
      key += ',';
    }
    if (auto it = cache.find(key); it != cache.end()) {
      lru.splice(lru.begin(), lru, it->second.pos);
      return &it->second.entry;
    }
    TTF_Font* f = Font(px, st.bold, 0);
    if (!f) return nullptr;
    // The lines are broken here rather than by SDL_ttf, which cuts a line without a space between
    // any two characters ("3 / 000金币") and at any space ("every 2 / s"); both faces then draw the
    // same lines.
    const std::string* shown = &text;
    std::string broken;
    if (wrap > 0) {
      std::string run;
      auto width = [&](std::string_view s) {
        run.assign(s);
        int w = 0, h = 0;
        return TTF_SizeUTF8(f, run.c_str(), &w, &h) == 0 ? float(w) : 0.f;
      };
      std::vector<std::string> lines = BreakLines(text, float(wrap), width);
      for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) broken += '\n';
        broken += lines[i];
      }
      if (!broken.empty()) shown = &broken;  // spaces alone stay as they were
    }
    TextEntry e;
    e.fill = Render(f, *shown, align);
    if (!e.fill) return nullptr;
    e.size = {float(e.fill->width()), float(e.fill->height())};
    if (outline > 0) {
      if (TTF_Font* fo = Font(px, st.bold, outline)) {
        e.outline = Render(fo, *shown, align);
        if (e.outline) {
          e.outlinePx = outline;
          e.size = {float(e.outline->width()), float(e.outline->height())};
        }
      }
    }
    while (cache.size() >= Graphics::kTextCacheCapacity) {
      cache.erase(lru.back());
      lru.pop_back();
    }
    lru.push_front(key);
    auto& slot = cache[key];
    slot.entry = std::move(e);
    slot.pos = lru.begin();
    return &slot.entry;
  }

  void Close() {
    cache.clear();
    lru.clear();
    for (auto& [k, f] : faces)
      if (f.font) TTF_CloseFont(f.font);
    faces.clear();
  }
};
TextRenderer text;

}  // namespace

void gfx::DropTextTextures() {
  text.cache.clear();
  text.lru.clear();
}

using namespace gfx;

Vector2 Graphics::MeasureText(const std::string& utf8, const TextStyle& st) {
  const TextEntry* e = text.Get(utf8, st, 0);
  return e ? e->size : Vector2{};
}

Vector2 Graphics::DrawText(const std::string& utf8, Rect dst, const TextStyle& st, float alignX,
                           float alignY) {
  const TextEntry* e = text.Get(utf8, st, alignX);
  if (!e) return {};
  if (!Drawable() || st.color.a <= 0) return e->size;
  // Whole pixels keep the glyphs crisp.
  float x = std::round(dst.x + (dst.width - e->size.x) * alignX);
  float y = std::round(dst.y + (dst.height - e->size.y) * alignY);
  if (e->outline) {
    if (SDL_Texture* t = e->outline->Get()) {
      Tint(t, st.outline.WithAlpha(st.outline.a * st.color.a));
      Blit(t, SDL_Rect{0, 0, e->outline->width(), e->outline->height()},
           Rect{x, y, float(e->outline->width()), float(e->outline->height())});
    }
  }
  if (SDL_Texture* t = e->fill->Get()) {
    Tint(t, st.color);
    float o = float(e->outlinePx);
    // The outlined face is taller by twice the outline; the fill sits centred on it.
    float fy = e->outline ? y + (e->size.y - e->fill->height()) / 2 : y;
    Blit(t, SDL_Rect{0, 0, e->fill->width(), e->fill->height()},
         Rect{x + o, fy, float(e->fill->width()), float(e->fill->height())});
  }
  return e->size;
}

std::string Graphics::fontFile() {
  return text.Init() ? text.regular.file : std::string();
}
size_t Graphics::textCacheSize() {
  return text.cache.size();
}
int Graphics::fontFacesOpened() {
  return text.opened;
}

}  // namespace engine
