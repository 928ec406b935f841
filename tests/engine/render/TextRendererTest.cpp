// SPDX-License-Identifier: MIT
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {
// Counts pixels whose red is above 64, which leaves out the faintest smoothed edges and anything
// purely blue. The right and top ends are exclusive, and the area is not clipped, so it must lie
// inside the buffer.
int CountLit(const PixelBuffer& px, Rect area) {
  int n = 0;
  for (int y = int(area.y); y < int(area.y + area.height); ++y)
    for (int x = int(area.x); x < int(area.x + area.width); ++x)
      if (px.At(x, y).r > 64) ++n;
  return n;
}
}  // namespace

class RenderTextTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Replaces the base's 64x64 target with one wide enough for a line of text. The base TearDown
    // shuts it down.
    ASSERT_TRUE(Graphics::InitOffscreen(320, 120));
    // A fatal failure in SetUp skips the test body, so a machine without a font reports this one
    // message instead of many wrong sizes.
    ASSERT_FALSE(Graphics::fontFile().empty()) << "no font: install fonts-noto-cjk or set FLAIL_FONT";
  }
};

TEST_F(RenderTextTest, ChineseMeasuresAndDraws) {
  Graphics::TextStyle st;
  st.pixelSize = 32;
  Vector2 m = Graphics::MeasureText("流星锤竞技场", st);
  // The bounds are loose because the font depends on the machine: 20 of the nominal 32 pixels per
  // glyph is enough to show that all six were measured.
  EXPECT_GT(m.x, 6 * 20.f);  // six full-width glyphs
  EXPECT_GT(m.y, 28.f);
  Graphics::BeginFrame(Color::Black());
  Rect dst{0, 0, 320, 120};
  Vector2 drawn = Graphics::DrawText("流星锤竞技场", dst, st);
  // DrawText returns the size of the text, not of the rectangle, and it must match MeasureText
  // exactly.
  EXPECT_EQ(drawn, m);
  PixelBuffer px = Graphics::ReadPixels();
  // Centred: ink in the middle band, none in the outer columns.
  EXPECT_GT(CountLit(px, Rect{60, 40, 200, 40}), 200);
  EXPECT_EQ(CountLit(px, Rect{0, 0, 20, 120}), 0);
  EXPECT_EQ(CountLit(px, Rect{300, 0, 20, 120}), 0);
}

TEST_F(RenderTextTest, AlignmentPlacesTheTextInsideItsRectangle) {
  Graphics::TextStyle st;
  st.pixelSize = 24;
  struct Case {
    float ax, ay;
    Rect inked, blank;
  } cases[] = {
      {0, 0, {0, 0, 80, 40}, {200, 60, 120, 60}},
      {1, 1, {240, 80, 80, 40}, {0, 0, 120, 60}},
      {0, 1, {0, 80, 80, 40}, {200, 0, 120, 60}},
  };
  // The alignments run from 0 to 1, with 0 at the left and bottom and 1 at the right and top. For
  // (1, 1) the ink is looked for in x 240..320, y 80..120, and the opposite corner must stay
  // black.
  for (const Case& c : cases) {
    Graphics::BeginFrame(Color::Black());
    Graphics::DrawText("Hello", Rect{0, 0, 320, 120}, st, c.ax, c.ay);
    PixelBuffer px = Graphics::ReadPixels();
    EXPECT_GT(CountLit(px, c.inked), 20) << c.ax << "," << c.ay;
    EXPECT_EQ(CountLit(px, c.blank), 0) << c.ax << "," << c.ay;
  }
}

TEST_F(RenderTextTest, StyleChangesTheSize) {
  Graphics::TextStyle base;
  base.pixelSize = 28;
  Vector2 plain = Graphics::MeasureText("金币不足 Coins", base);
  Graphics::TextStyle big = base;
  big.pixelSize = 56;
  Vector2 large = Graphics::MeasureText("金币不足 Coins", big);
  // Twice the pixel size should give about twice the extent; 1.8 leaves room for rounding to whole
  // pixels.
  EXPECT_GT(large.x, plain.x * 1.8f);
  EXPECT_GT(large.y, plain.y * 1.8f);
  Graphics::TextStyle outlined = base;
  outlined.outlinePx = 3;
  Vector2 o = Graphics::MeasureText("金币不足 Coins", outlined);
  // The outline adds its width on both sides, so 3 pixels make the text about 6 wider.
  EXPECT_NEAR(o.x, plain.x + 6, 2);
  Graphics::TextStyle wrapped = base;
  wrapped.wrapWidthPx = 80;
  Vector2 w = Graphics::MeasureText("金币不足 Coins", wrapped);
  // Narrower alone could mean text that was cut off; the extra height on the next line shows that
  // it went on to a further line.
  EXPECT_LE(w.x, 80);
  EXPECT_GT(w.y, plain.y * 1.5f);
  // Newlines break lines without a wrap width.
  Vector2 two = Graphics::MeasureText("金币\n不足", base);
  EXPECT_GT(two.y, plain.y * 1.5f);
  // Empty text has no height either, not that of a blank line.
  EXPECT_EQ(Graphics::MeasureText("", base), Vector2());
}

TEST_F(RenderTextTest, OutlineDrawsAroundTheFill) {
  Graphics::TextStyle st;
  st.pixelSize = 40;
  st.color = Color::White();
  st.outlinePx = 3;
  st.outline = Color{0, 0, 1, 1};
  Graphics::BeginFrame(Color::Black());
  Graphics::DrawText("回", Rect{0, 0, 320, 120}, st);
  PixelBuffer px = Graphics::ReadPixels();
  int white = 0, blue = 0;
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      Px p = px.At(x, y);
      // White needs high red and high blue, outline blue needs high blue with hardly any red.
      // Blended pixels between the two, with red from 40 to 200, count as neither.
      if (p.r > 200 && p.b > 200) ++white;
      if (p.b > 200 && p.r < 40) ++blue;
    }
  EXPECT_GT(white, 50);
  EXPECT_GT(blue, 50);
}

TEST_F(RenderTextTest, RenderedTextIsCachedAndTheCacheIsBounded) {
  Graphics::TextStyle st;
  st.pixelSize = 12;
  // The cache is shared by all tests and may already hold entries, so the first checks count from
  // here.
  size_t before = Graphics::textCacheSize();
  Graphics::MeasureText("缓存", st);
  Graphics::MeasureText("缓存", st);
  // The same text in the same style takes one entry, however often it is measured. Boldness is
  // part of the key, so the bold copy below takes a second.
  EXPECT_EQ(Graphics::textCacheSize(), before + 1);
  Graphics::TextStyle bold = st;
  bold.bold = true;
  Graphics::MeasureText("缓存", bold);
  EXPECT_EQ(Graphics::textCacheSize(), before + 2);
  // More different texts than the cache can hold, so it ends exactly full whatever was in it
  // before.
  for (size_t i = 0; i < Graphics::kTextCacheCapacity + 20; ++i) Graphics::MeasureText(std::to_string(i), st);
  EXPECT_EQ(Graphics::textCacheSize(), Graphics::kTextCacheCapacity);
}

// The font file is opened once per face, whatever sizes, outlines and boldness are drawn: sizes
// and styles are set on the open face, and each comes out as it would from a face of its own.
TEST_F(RenderTextTest, EachFaceOpensOnceForEverySizeAndStyle) {
  struct Case {
    float px;
    bool bold;
    float outline;
  };
  // Sizes go up and down on purpose. If bold 18 were still measured at the 40 set before it, its
  // height would be over 36 and break the upper limit of 18 * 1.8 = 32.4.
  const Case cases[] = {{18, false, 0}, {40, false, 0}, {18, true, 0},
                        {40, true, 3},  {26, false, 2}, {18, false, 0}};
  Graphics::TextStyle base;
  // Opens the regular face before the count is taken.
  Graphics::MeasureText("Hi", base);
  const int opened = Graphics::fontFacesOpened();
  float lastHeight = 0;
  for (const Case& c : cases) {
    Graphics::TextStyle st;
    st.pixelSize = c.px;
    st.bold = c.bold;
    st.outlinePx = c.outline;
    Vector2 m = Graphics::MeasureText("流星锤 Flail " + std::to_string(int(c.px)), st);
    // A face set to another size measures at that size: taller with the size, and an outline
    // adds twice its width.
    EXPECT_GT(m.y, c.px * 0.9f + 2 * c.outline) << c.px << (c.bold ? " bold" : "");
    EXPECT_LT(m.y, c.px * 1.8f + 2 * c.outline) << c.px << (c.bold ? " bold" : "");
    lastHeight = m.y;
  }
  EXPECT_GT(lastHeight, 0.f);
  // The bold face may open only during the cases, so up to two are allowed. If more were open
  // already, the count must not grow at all.
  EXPECT_LE(Graphics::fontFacesOpened(), std::max(opened, 2))
      << "a face was opened again for a size or style";
}
