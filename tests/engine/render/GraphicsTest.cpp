// SPDX-License-Identifier: MIT
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {
const Color kClear = Color::Black();

}  // namespace

TEST_F(RenderTest, OffscreenTargetHasItsSizeAndClears) {
  EXPECT_TRUE(Graphics::initialized());
  EXPECT_EQ(Graphics::pixelWidth(), 64);
  EXPECT_EQ(Graphics::pixelHeight(), 64);
  EXPECT_EQ(Graphics::window(), nullptr);
  Graphics::BeginFrame(Color::Hex(0x336699));
  EXPECT_EQ(At(0, 0), (Px{0x33, 0x66, 0x99, 255}));
  EXPECT_EQ(At(63, 63), (Px{0x33, 0x66, 0x99, 255}));
  EXPECT_FALSE(Graphics::InitOffscreen(0, 10));
  EXPECT_FALSE(Graphics::initialized());
}

// The drawing origin is the lower-left corner with y up: the image's bottom rows land low.
TEST_F(RenderTest, SpriteLandsAtItsRectangleUpright) {
  Png("Art/Quad", 16, 16, Quadrants(16, 16));
  auto s = Load("Art/Quad");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{10, 20, 16, 16});
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(13, 23), kBlue) << "lower-left";
  EXPECT_EQ(px.At(22, 23), kWhite) << "lower-right";
  EXPECT_EQ(px.At(13, 32), kRed) << "upper-left";
  EXPECT_EQ(px.At(22, 32), kGreen) << "upper-right";
  EXPECT_EQ(px.At(9, 23), kBlack) << "left of it";
  EXPECT_EQ(px.At(13, 19), kBlack) << "below it";
  EXPECT_EQ(px.At(13, 36), kBlack) << "above it";
}

struct FlipCase {
  bool flipX, flipY;
  float rotation;
  Px lowerLeft, upperRight;
};

class RenderFlipTest : public RenderTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(RenderFlipTest, FlipsAndTurnsAboutTheCentre) {
  const FlipCase& c = GetParam();
  Png("Art/Quad", 16, 16, Quadrants(16, 16));
  auto s = Load("Art/Quad");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{24, 24, 16, 16}, Color::White(), c.rotation, {0.5f, 0.5f}, c.flipX, c.flipY);
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_TRUE(Near(px.At(27, 27), c.lowerLeft)) << Show(px.At(27, 27));
  EXPECT_TRUE(Near(px.At(36, 36), c.upperRight)) << Show(px.At(36, 36));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFlipTest,
    ::testing::Values(FlipCase{false, false, 0, kBlue, kGreen}, FlipCase{true, false, 0, kWhite, kRed},
                      FlipCase{false, true, 0, kRed, kWhite}, FlipCase{true, true, 0, kGreen, kBlue},
                      // Counter-clockwise: the upper-left quarter comes down.
                      FlipCase{false, false, 90, kRed, kWhite}, FlipCase{false, false, -90, kWhite, kRed},
                      FlipCase{false, false, 180, kGreen, kBlue}));

// The software renderer's turned and mirrored copies are drawn by the engine itself: they match
// SDL's own turned copy of the same region, tint and clip but where filtering differs.
TEST_F(RenderTest, TurnedCopiesMatchSdlsOwn) {
  // A 32x16 atlas whose right half is the sprite: quadrants with a transparent corner.
  Png("Art/Atlas", 32, 16, [](int x, int y) {
    if (x < 16) return kWhite;
    Px p = Quadrants(16, 16)(x - 16, y);
    if (x >= 28 && y >= 12) p.a = 0;
    return p;
  });
  auto whole = Load("Art/Atlas");
  ASSERT_NE(whole, nullptr);
  Sprite s = *whole;
  s.x = 16, s.w = 16;
  struct Case {
    float rotation;
    bool flipX, flipY;
    Color tint;
    std::optional<Rect> clip;
  } cases[] = {{33, false, false, Color::White(), std::nullopt},
               {-120, true, false, Color{1, 0.5f, 0.5f, 0.7f}, std::nullopt},
               {0, false, true, Color::White(), std::nullopt},
               {200, false, false, Color::White(), Rect{20, 10, 30, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    const Rect dst{18, 20, 30, 21};
    Graphics::BeginFrame(Color{0.2f, 0.3f, 0.4f, 1});
    Graphics::SetClip(c.clip);
    Graphics::DrawSprite(s, dst, c.tint, c.rotation, {0.3f, 0.6f}, c.flipX, c.flipY);
    Graphics::SetClip(std::nullopt);
    PixelBuffer ours = Graphics::ReadPixels();

    Graphics::BeginFrame(Color{0.2f, 0.3f, 0.4f, 1});
    Graphics::SetClip(c.clip);
    SDL_Texture* t = s.texture->Get();
    SDL_SetTextureColorMod(t, Uint8(c.tint.r * 255 + 0.5f), Uint8(c.tint.g * 255 + 0.5f),
                           Uint8(c.tint.b * 255 + 0.5f));
    SDL_SetTextureAlphaMod(t, Uint8(c.tint.a * 255 + 0.5f));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_Rect src{s.x, s.y, s.w, s.h};
    SDL_FRect d{dst.x, 64 - (dst.y + dst.height), dst.width, dst.height};
    SDL_FPoint centre{0.3f * dst.width, 0.4f * dst.height};
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(Graphics::renderer(), t, &src, &d, -double(c.rotation), &centre,
                      SDL_RendererFlip(flip));
    Graphics::SetClip(std::nullopt);
    PixelBuffer sdl = Graphics::ReadPixels();

    const Px bg = sdl.At(0, 0);  // far from the copy
    int differ = 0, covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        covered += !(sdl.At(x, y) == bg);
        differ += !Near(ours.At(x, y), sdl.At(x, y), 40);
      }
    EXPECT_GT(covered, 200);
    // The rim and the hard edges between the quarters, filtered a little differently.
    EXPECT_LT(differ, covered / 4);
  }
}

TEST_F(RenderTest, RotationTurnsAboutTheGivenPivot) {
  Png("Art/Dot", 8, 8, Solid(kWhite));
  auto s = Load("Art/Dot");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  // Turned 90 degrees about its lower-left corner, the square swings to the left of x = 32.
  Graphics::DrawSprite(*s, Rect{32, 32, 8, 8}, Color::White(), 90, {0, 0});
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(28, 36), kWhite);
  EXPECT_EQ(px.At(36, 36), kBlack);
}

TEST_F(RenderTest, TintMultipliesColourAndAlphaBlends) {
  Png("Art/White", 8, 8, Solid(kWhite));
  auto s = Load("Art/White");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{0, 0, 8, 8}, Color{1, 0.5f, 0, 1});
  Graphics::DrawSprite(*s, Rect{16, 0, 8, 8}, Color{1, 1, 1, 0.5f});
  Graphics::DrawSprite(*s, Rect{32, 0, 8, 8}, Color{1, 1, 1, 0});
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_TRUE(Near(px.At(4, 4), Px{255, 128, 0, 255}, 2)) << Show(px.At(4, 4));
  EXPECT_TRUE(Near(px.At(20, 4), Px{128, 128, 128, 255}, 2)) << Show(px.At(20, 4));
  EXPECT_EQ(px.At(36, 4), kBlack);
}

TEST_F(RenderTest, FillRectAndClip) {
  Graphics::BeginFrame(kClear);
  Graphics::SetClip(Rect{8, 8, 16, 16});
  Graphics::FillRect(Rect{0, 0, 64, 64}, Color::Red());
  ASSERT_TRUE(Graphics::clip().has_value());
  // A clip of no area draws nothing at all.
  Graphics::SetClip(Rect{40, 40, 0, 10});
  Graphics::FillRect(Rect{0, 0, 64, 64}, Color{0, 1, 0, 1});
  Graphics::SetClip(std::nullopt);
  Graphics::FillRect(Rect{60, 0, 4, 4}, Color{0, 0, 1, 1});
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(8, 8), kRed);
  EXPECT_EQ(px.At(23, 23), kRed);
  EXPECT_EQ(px.At(7, 8), kBlack);
  EXPECT_EQ(px.At(24, 23), kBlack);
  EXPECT_EQ(px.At(45, 45), kBlack);
  EXPECT_EQ(px.At(62, 2), kBlue);
  // The clip is kept in the lower-left frame: a clip at the top is at the top.
  Graphics::BeginFrame(kClear);
  Graphics::SetClip(Rect{0, 56, 64, 8});
  Graphics::FillRect(Rect{0, 0, 64, 64}, Color::White());
  px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(5, 60), kWhite);
  EXPECT_EQ(px.At(5, 50), kBlack);
  // BeginFrame drops the clip.
  Graphics::BeginFrame(kClear);
  EXPECT_FALSE(Graphics::clip().has_value());
}

// 12x12 image: a 3-pixel red frame around a green centre, with a blue top-left corner to tell
// the corners apart.
TEST_F(RenderTest, SlicedKeepsCornersAndStretchesTheCentre) {
  Png("Art/Frame", 12, 12, [](int x, int y) {
    bool edge = x < 3 || y < 3 || x >= 9 || y >= 9;
    if (x < 3 && y < 3) return kBlue;
    return edge ? kRed : kGreen;
  });
  WriteText(root / "Art/Frame.sprite.json", R"({"border":[3,3,3,3]})");
  auto s = Load("Art/Frame");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSliced(*s, Rect{0, 0, 40, 30});
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(1, 28), kBlue) << "top-left corner stays on top";
  EXPECT_EQ(px.At(1, 1), kRed) << "bottom-left corner";
  EXPECT_EQ(px.At(38, 28), kRed);
  EXPECT_EQ(px.At(20, 1), kRed) << "bottom edge keeps 3 px";
  EXPECT_EQ(px.At(20, 5), kGreen) << "centre stretched";
  EXPECT_EQ(px.At(35, 15), kGreen);

  // Corners scaled twice as large.
  Graphics::BeginFrame(kClear);
  Graphics::DrawSliced(*s, Rect{0, 0, 40, 30}, Color::White(), 2);
  px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(4, 25), kBlue);
  EXPECT_EQ(px.At(20, 4), kRed);
  EXPECT_EQ(px.At(20, 8), kGreen);

  // Smaller than its borders: the corners shrink to fit and never overlap.
  Graphics::BeginFrame(kClear);
  Graphics::DrawSliced(*s, Rect{50, 50, 4, 4});
  px = Graphics::ReadPixels();
  EXPECT_TRUE(Near(px.At(50, 53), kBlue, 40)) << Show(px.At(50, 53));
  EXPECT_EQ(px.At(54, 50), kBlack);
}

TEST_F(RenderTest, TiledRepeatsFromTheLowerLeftAndCutsTheRest) {
  // 4x4 image: top half red, bottom half blue.
  Png("Art/Tile", 4, 4, [](int, int y) { return y < 2 ? kRed : kBlue; });
  auto s = Load("Art/Tile");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawTiled(*s, Rect{0, 0, 10, 10}, {4, 4});
  PixelBuffer px = Graphics::ReadPixels();
  for (int ty : {0, 4}) {
    EXPECT_EQ(px.At(1, ty + 0), kBlue) << ty;
    EXPECT_EQ(px.At(1, ty + 3), kRed) << ty;
  }
  // The top row is cut to 2 px and keeps the image's bottom (blue) half.
  EXPECT_EQ(px.At(1, 8), kBlue);
  EXPECT_EQ(px.At(9, 9), kBlue);
  EXPECT_EQ(px.At(10, 1), kBlack);
  EXPECT_EQ(px.At(1, 10), kBlack);
}

TEST_F(RenderTest, ScreenshotWritesTheFrame) {
  Graphics::BeginFrame(kClear);
  Graphics::FillRect(Rect{0, 0, 32, 64}, Color::Red());
  auto file = root / "shots" / "a.png";
  ASSERT_TRUE(Graphics::SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(root / "shots" / "a.png.tmp"));
  auto t = Texture::LoadFile(file);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 64);
  EXPECT_EQ(t->height(), 64);
  auto* p = static_cast<const uint8_t*>(t->surface()->pixels);
  EXPECT_EQ(p[0], 255);     // left half red
  EXPECT_EQ(p[63 * 4], 0);  // right half black
}

TEST_F(RenderTest, TexturesUploadAgainForANewRenderer) {
  Png("Art/Quad", 16, 16, Quadrants(16, 16));
  auto s = Load("Art/Quad");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{0, 0, 16, 16});
  uint64_t gen = Graphics::generation();
  ASSERT_TRUE(Graphics::InitOffscreen(32, 32));
  EXPECT_NE(Graphics::generation(), gen);
  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{0, 0, 16, 16});
  EXPECT_EQ(At(3, 3), kBlue);
  EXPECT_EQ(At(12, 12), kGreen);
  Graphics::Shutdown();
  // Drawing with no target is a no-op, not a crash.
  Graphics::DrawSprite(*s, Rect{0, 0, 16, 16});
  EXPECT_TRUE(Graphics::ReadPixels().rgba.empty());
}

// Only the tiles that reach the target are copied: an area reaching past every edge, with and
// without a clip, shows the same repeat everywhere it is seen and nothing outside the clip.
TEST_F(RenderTest, TiledAreaPastTheEdgesRepeatsWhereverItShows) {
  Png("Art/Tile", 4, 4, [](int, int y) { return y < 2 ? kRed : kBlue; });
  auto s = Load("Art/Tile");
  ASSERT_NE(s, nullptr);
  struct Case {
    std::optional<Rect> clip;
  };
  for (const Case& c : {Case{std::nullopt}, Case{Rect{10, 20, 30, 17}}}) {
    Graphics::BeginFrame(kClear);
    Graphics::SetClip(c.clip);
    Graphics::DrawTiled(*s, Rect{-6, -10, 200, 300}, {4, 4});
    Graphics::SetClip(std::nullopt);
    PixelBuffer px = Graphics::ReadPixels();
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        bool inside = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->width && y >= c.clip->y &&
                                  y < c.clip->y + c.clip->height);
        Px want = !inside ? kBlack : (y + 10) % 4 < 2 ? kBlue : kRed;
        wrong += !(px.At(x, y) == want);
      }
    EXPECT_EQ(wrong, 0) << (c.clip ? "clipped" : "whole target");
  }
}

// Opaque art is copied without blending only when that gives the same pixels: a see-through tint
// still mixes with what lies below, and a turned copy leaves its corners alone.
TEST_F(RenderTest, OpaqueArtBlendsWhenTintedOrTurned) {
  Png("Art/White", 8, 8, Solid(kWhite));
  auto s = Load("Art/White");
  ASSERT_NE(s, nullptr);
  struct Case {
    Color tint;
    float rotation;
    int x, y;  // the pixel looked at
    Px want;
    int tolerance;
  };
  const Case cases[] = {
      {Color::White(), 0, 32, 32, kWhite, 0},
      {Color{1, 1, 1, 0.5f}, 0, 32, 32, Px{128, 128, 128, 255}, 2},
      {Color::White(), 45, 17, 17, kBlack, 0},  // outside the turned square's corner
      {Color::White(), 45, 32, 32, kWhite, 0},
  };
  for (const Case& c : cases) {
    Graphics::BeginFrame(kClear);
    Graphics::DrawSprite(*s, Rect{16, 16, 32, 32}, c.tint, c.rotation, {0.5f, 0.5f});
    PixelBuffer px = Graphics::ReadPixels();
    EXPECT_TRUE(Near(px.At(c.x, c.y), c.want, c.tolerance))
        << "rotation " << c.rotation << " alpha " << c.tint.a << ": " << Show(px.At(c.x, c.y));
  }
}

// Tiles (and a panel's slices) that meet at a fraction of a pixel leave no pixel between them
// uncovered, whatever the scale: the floor of the arena is drawn so at every screen size.
TEST_F(RenderTest, TilesAtAFractionalScaleLeaveNoGap) {
  Png("Art/White", 4, 4, Solid(kWhite));
  auto s = Load("Art/White");
  ASSERT_NE(s, nullptr);
  for (float tile : {6.3f, 6.5f, 6.7f, 7.45f}) {
    for (float start : {0.f, 0.4f, 0.6f}) {
      Graphics::BeginFrame(kClear);
      Graphics::DrawTiled(*s, Rect{start, start, 60, 60}, {tile, tile});
      PixelBuffer px = Graphics::ReadPixels();
      for (int i = 1; i < 60; ++i) {
        EXPECT_EQ(px.At(i, 30), kWhite) << "column " << i << ", tiles of " << tile << " from " << start;
        EXPECT_EQ(px.At(30, i), kWhite) << "row " << i << ", tiles of " << tile << " from " << start;
      }
    }
  }
}

// The software renderer keeps a stretched copy from frame to frame: a kept one still takes the
// tint of the moment and the clip it is drawn under, and a texture made after another was
// dropped (often at the same address) shows its own pixels, never the dropped one's.
TEST_F(RenderTest, KeptStretchesFollowTintClipAndTexture) {
  Png("Art/White", 8, 8, Solid(kWhite));
  auto s = Load("Art/White");
  ASSERT_NE(s, nullptr);
  Graphics::BeginFrame(kClear);
  Graphics::SetClip(Rect{0, 0, 32, 64});
  Graphics::DrawSprite(*s, Rect{16, 16, 32, 32});  // the stretch is made under the clip
  Graphics::FillRect(Rect{40, 0, 24, 8}, Color::Red());
  PixelBuffer px = Graphics::ReadPixels();
  EXPECT_EQ(px.At(20, 20), kWhite);
  EXPECT_EQ(px.At(40, 20), kBlack) << "outside the clip";
  EXPECT_EQ(px.At(44, 4), kBlack) << "the clip holds after the stretch was made";
  Graphics::SetClip(std::nullopt);

  Graphics::BeginFrame(kClear);
  Graphics::DrawSprite(*s, Rect{16, 16, 32, 32}, Color{1, 0, 0, 1});
  Graphics::DrawSprite(*s, Rect{16, 16, 32, 32}, Color{0, 0, 1, 0.5f});
  px = Graphics::ReadPixels();
  EXPECT_TRUE(Near(px.At(40, 20), Px{128, 0, 128, 255}, 2)) << Show(px.At(40, 20));

  const size_t kept = TextureMemory::stretchedBytes();
  EXPECT_GT(kept, 0u);
  for (int i = 0; i < 6; ++i) {
    Px colour = i % 2 ? kGreen : kBlue;
    std::vector<uint8_t> rgba;
    for (int p = 0; p < 8 * 8; ++p) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, 255});
    auto sprite = Sprite::FromTexture(Texture::FromPixels(8, 8, rgba.data()));
    ASSERT_NE(sprite, nullptr);
    Graphics::BeginFrame(kClear);
    Graphics::DrawSprite(*sprite, Rect{16, 16, 32, 32});
    EXPECT_EQ(Graphics::ReadPixels().At(30, 30), colour) << "texture " << i;
    EXPECT_EQ(TextureMemory::stretchedBytes(), kept + 32 * 32 * 4);
  }
  EXPECT_EQ(TextureMemory::stretchedBytes(), kept) << "a dropped texture's stretch goes with it";
}
