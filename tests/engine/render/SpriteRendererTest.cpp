// SPDX-License-Identifier: MIT
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

// With no sidecar the sprite covers the whole image, its pivot is the centre and 100 pixels make
// one unit, so 6 pixels are 0.06 units wide.
TEST_F(RenderTest, SpriteLoadsWholeImageWithDefaults) {
  Png("Art/Ball", 6, 4, Solid(kRed));
  auto s = Load("Art/Ball");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->path, "Art/Ball");
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(s->y, 0);
  EXPECT_EQ(s->w, 6);
  EXPECT_EQ(s->h, 4);
  EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 100);
  EXPECT_FALSE(s->hasBorder());
  EXPECT_FLOAT_EQ(s->worldSize().x, 0.06f);
  ASSERT_NE(s->texture, nullptr);
  EXPECT_EQ(s->texture->width(), 6);
  // One sprite per path.
  EXPECT_EQ(Load("Art/Ball"), s);
}

// Every value differs from its default, so a key that was skipped shows up. The rect is x, y,
// width, height and ends at (18, 9), inside the 20x10 image.
TEST_F(RenderTest, SidecarSetsBorderPivotPpuAndRect) {
  Png("Art/UI/Panel", 20, 10, Solid(kWhite));
  WriteText(root / "Art/UI/Panel.sprite.json",
            R"({"border":[3,2,4,5],"pivot":[0,1],"ppu":50,"rect":[2,1,16,8]})");
  auto s = Load("Art/UI/Panel");
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->border[0], 3);
  EXPECT_FLOAT_EQ(s->border[1], 2);
  EXPECT_FLOAT_EQ(s->border[2], 4);
  EXPECT_FLOAT_EQ(s->border[3], 5);
  EXPECT_TRUE(s->hasBorder());
  EXPECT_EQ(s->pivot, Vector2(0, 1));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 50);
  EXPECT_EQ(s->x, 2);
  EXPECT_EQ(s->y, 1);
  EXPECT_EQ(s->w, 16);
  EXPECT_EQ(s->h, 8);
}

// A broken sidecar is reported and the image still loads with the values that were sound.
TEST_F(RenderTest, BrokenSidecarsAreReportedAndIgnored) {
  // `ppu` is the value expected after loading. In the third case the border is dropped but the 20
  // beside it still counts; elsewhere it is the default of 100.
  struct Case {
    const char* json;
    const char* logged;
    float ppu;
  } cases[] = {
      {"{not json", "broken sidecar", 100},
      {R"({"border":[1,2,3]})", "\"border\" needs 4 numbers", 100},
      {R"({"border":[1,"a",3,4],"ppu":20})", "\"border\" needs numbers", 20},
      {R"({"ppu":0})", "\"ppu\" must be a positive number", 100},
      {R"({"rect":[0,0,99,4]})", "\"rect\" outside the image", 100},
  };
  int i = 0;
  for (const Case& c : cases) {
    // A new name for each case, because a cached sprite would come back without its sidecar being
    // read again.
    std::string name = "Art/Bad" + std::to_string(i++);
    Png(name, 8, 8, Solid(kBlue));
    WriteText(root / (name + ".sprite.json"), c.json);
    // Made anew for each case and before Load, so that a message from an earlier case cannot
    // satisfy the check.
    Debug::Capture cap;
    auto s = Load(name);
    ASSERT_NE(s, nullptr) << c.json;
    EXPECT_TRUE(cap.Contains(c.logged)) << c.json;
    EXPECT_FALSE(s->hasBorder()) << c.json;
    // The rejected rect asks for a width of 99; the sprite keeps the full 8 pixels of the image.
    EXPECT_EQ(s->w, 8) << c.json;
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, c.ppu) << c.json;
  }
}

// A file that is not there and a path that is refused both give null, and only the log tells them
// apart. Refused are a path with a ".." part and an absolute one.
TEST_F(RenderTest, MissingOrUnsafeSpriteLogsAndYieldsNull) {
  struct Case {
    const char* path;
    const char* logged;
  } cases[] = {
      {"Art/Nope", "Resources: missing Art/Nope"},
      {"Art/../secret", "refused unsafe path"},
      {"/etc/passwd", "refused unsafe path"},
  };
  for (const Case& c : cases) {
    Debug::Capture cap;
    EXPECT_EQ(Load(c.path), nullptr) << c.path;
    EXPECT_TRUE(cap.Contains(c.logged)) << c.path;
  }
  // Not cached as missing: the file appearing later loads.
  Png("Art/Nope", 2, 2, Solid(kRed));
  EXPECT_NE(Load("Art/Nope"), nullptr);
}

TEST_F(RenderTest, CorruptImageLogsAndYieldsNull) {
  // The file exists under the right name, so the lookup succeeds and the failure comes from
  // decoding.
  WriteText(root / "Art/Junk.png", "this is no png");
  Debug::Capture cap;
  EXPECT_EQ(Load("Art/Junk"), nullptr);
  EXPECT_TRUE(cap.Contains("Texture: cannot decode"));
}

TEST(RenderTexture, FromPixelsKeepsRowsTopFirst) {
  // A plain TEST without the fixture, which would set up an offscreen target. Shutting down first
  // makes sure there is no renderer, whatever ran before.
  Graphics::Shutdown();
  const uint8_t px[] = {255, 0, 0,   255, 0,   255, 0,   255,   // top row: red, green
                        0,   0, 255, 255, 255, 255, 255, 255};  // bottom row: blue, white
  auto t = Texture::FromPixels(2, 2, px);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 2);
  auto* s = static_cast<const uint8_t*>(t->surface()->pixels);
  // Four bytes per pixel: byte 4 starts the second pixel of the top row and + 1 is its green
  // channel. The next line uses the pitch to reach the second row, where + 2 is the blue channel
  // of its first pixel.
  EXPECT_EQ(s[4 + 1], 255);                    // top-right is green
  EXPECT_EQ(s[t->surface()->pitch + 2], 255);  // bottom-left is blue
  // A texture with no width is refused with null, even though the pixel pointer is good.
  EXPECT_EQ(Texture::FromPixels(0, 2, px), nullptr);
  EXPECT_EQ(t->Get(), nullptr);  // no renderer: nothing to upload to
}
