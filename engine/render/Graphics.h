// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The frame's pixels read back from the renderer, rows bottom first so At(x, y) uses the same
// lower-left origin as the drawing calls.
struct PixelBuffer {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
  struct Px {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Px&) const = default;
  };
  Px At(int x, int y) const;  // out of range: all zero
};

// The one drawing surface: a window with an accelerated renderer, or an offscreen software target
// (headless runs and tests draw and take screenshots the same way). Every drawing call works in
// output pixels with the origin at the lower-left corner and y up, as the canvas and the world do.
class Graphics {
 public:
  // Window mode: resizable, high-DPI, accelerated renderer with vsync (software if none).
  static bool InitWindow(const std::string& title, int width, int height);
  // Offscreen: a software renderer on an RGBA surface of that size.
  static bool InitOffscreen(int width, int height);
  static void Shutdown();
  static bool initialized();
  static SDL_Window* window();
  static SDL_Renderer* renderer();
  // Bumped on every new renderer; textures compare it to know when to upload again.
  static uint64_t generation();

  static int pixelWidth();
  static int pixelHeight();
  static void HandleResize();  // re-reads the output size

  static void BeginFrame(Color clear);
  static void EndFrame();  // presents (window mode only)
  // The least time a window's frame should take: one refresh of the window's display (60 Hz when
  // it gives none); zero offscreen. A renderer that waits for vsync takes that long anyway; one
  // whose vsync is only asked for and not kept (SDL's software renderer in a plain X window, some
  // drivers) is held to it by the frame loop's timed cap.
  static double minFrameSeconds();
  static bool SaveScreenshot(const std::filesystem::path& png);
  static PixelBuffer ReadPixels();

  // dst is the sprite's full rectangle; rotation in degrees counter-clockwise about `pivot`
  // (0..1 within dst).
  static void DrawSprite(const Sprite& s, Rect dst, Color tint = Color::White(), float rotationDeg = 0,
                         Vector2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false);
  // Nine-slice: corners keep their size times `borderScale`, edges and centre stretch. When dst is
  // smaller than the borders, the borders shrink in proportion so the corners never overlap.
  static void DrawSliced(const Sprite& s, Rect dst, Color tint = Color::White(), float borderScale = 1);
  // Repeats the sprite from dst's lower-left corner; the last row and column are cut off.
  static void DrawTiled(const Sprite& s, Rect dst, Vector2 tileSizePx, Color tint = Color::White());
  static void FillRect(Rect dst, Color c);
  static void SetClip(std::optional<Rect> clip);
  static std::optional<Rect> clip();
  // An area that something opaque drawn later in the frame will cover: tiles and unturned sprites
  // that lie wholly inside it are not drawn. nullopt: none.
  static void SetHidden(std::optional<Rect> hidden);
  // Copies left out so far for lying under the hidden area (diagnostics and tests).
  static uint64_t hiddenCopies();

  // Text: UTF-8 with Chinese. The font is FLAIL_FONT (setting or environment; "file" or
  // "file#faceIndex", a relative file found in the assets first) or, where fontconfig exists,
  // its match for "Noto Sans CJK SC". Rendered lines are cached by
  // text, pixel size, boldness, outline and wrap width, because SDL_ttf's own glyph cache is small.
  struct TextStyle {
    float pixelSize = 32;
    Color color = Color::White();
    bool bold = false;
    float outlinePx = 0;
    Color outline = Color::Black();
    float wrapWidthPx = 0;  // 0: break at newlines only
  };
  // The size the text takes in pixels (zero when no font can be opened).
  static Vector2 MeasureText(const std::string& utf8, const TextStyle& st);
  // Draws text inside dst aligned by (alignX, alignY) in {0, 0.5, 1}; lines of a multi-line text
  // follow alignX too. Returns the drawn size.
  static Vector2 DrawText(const std::string& utf8, Rect dst, const TextStyle& st, float alignX = 0.5f,
                          float alignY = 0.5f);
  // The font file in use ("" when none was found), and the cache's size (tests, diagnostics).
  static std::string fontFile();
  static size_t textCacheSize();
  // Font faces opened so far: one per face (file and index), whatever the sizes and styles drawn.
  static int fontFacesOpened();
  static constexpr size_t kTextCacheCapacity = 384;
};

}  // namespace engine
