// SPDX-License-Identifier: MIT
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A small sprite whose left half is white and right half is green, so a crop shows which part drew.
std::shared_ptr<Sprite> TwoToneSprite() {
  const int w = 8, h = 8;
  std::vector<uint8_t> px(w * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(y * w + x) * 4];
      bool left = x < w / 2;
      p[0] = left ? 255 : 0;
      p[1] = 255;
      p[2] = left ? 255 : 0;
      p[3] = 255;
    }
  return Sprite::FromTexture(Texture::FromPixels(w, h, px.data(), "two-tone"));
}

}  // namespace

// Draws on a 384x216 offscreen target: one output pixel is 5 canvas units.
class UiDrawTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(Graphics::InitOffscreen(384, 216));
    canvas = &MakeCanvas();
  }
  void TearDown() override {
    Graphics::Shutdown();
    UiTest::TearDown();
  }
  PixelBuffer Frame() {
    Graphics::BeginFrame(Color::Black());
    UISystem::Render();
    return Graphics::ReadPixels();
  }
  // The pixel under a canvas point.
  static PixelBuffer::Px At(const PixelBuffer& pb, float cx, float cy) {
    return pb.At(static_cast<int>(cx / 5), static_cast<int>(cy / 5));
  }
  static bool IsBlack(PixelBuffer::Px p) { return p.r < 10 && p.g < 10 && p.b < 10; }
  Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, TheScreenFollowsTheRenderer) {
  Frame();
  EXPECT_EQ(Screen::pixelWidth(), 384);
  EXPECT_NEAR(Screen::canvasScale(), 0.2f, 1e-6f);
  EXPECT_NEAR(Screen::width(), 1920, 1e-3f);
}

struct FillCase {
  const char* what;
  Image::FillMethod method;
  Image::FillOrigin origin;
  Vector2 filled, empty;  // canvas points inside the 480..1440 x 270..810 image
};

TEST_F(UiDrawTest, AFilledImageAtHalfDrawsHalf) {
  const FillCase cases[] = {
      {"from the left", Image::FillMethod::Horizontal, Image::FillOrigin::Start, {600, 540}, {1300, 540}},
      {"from the right", Image::FillMethod::Horizontal, Image::FillOrigin::End, {1300, 540}, {600, 540}},
      {"from the bottom", Image::FillMethod::Vertical, Image::FillOrigin::Start, {960, 350}, {960, 730}},
      {"from the top", Image::FillMethod::Vertical, Image::FillOrigin::End, {960, 730}, {960, 350}},
  };
  Image& bar = MakeImage(canvas->gameObject(), "Bar", 480, 270, 960, 540);
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.5f;
  bar.color = Color::Red();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    bar.fillMethod = k.method;
    bar.fillOrigin = k.origin;
    PixelBuffer pb = Frame();
    EXPECT_GT(At(pb, k.filled.x, k.filled.y).r, 200);
    EXPECT_TRUE(IsBlack(At(pb, k.empty.x, k.empty.y)));
    // Count the lit pixels of the image's area: half of 192 x 108.
    int lit = 0;
    for (int y = 54; y < 162; ++y)
      for (int x = 96; x < 288; ++x) lit += pb.At(x, y).r > 128;
    EXPECT_NEAR(lit, 192 * 108 / 2, 192);
  }
}

TEST_F(UiDrawTest, AFilledSpriteShowsTheMatchingPartOfTheSprite) {
  Image& bar = MakeImage(canvas->gameObject(), "Bar", 480, 270, 960, 540);
  bar.sprite = TwoToneSprite();
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.5f;
  PixelBuffer pb = Frame();
  // The left half of the rect shows the sprite's (white) left half, not the whole sprite squeezed.
  auto left = At(pb, 600, 540), right = At(pb, 900, 540);
  EXPECT_GT(left.r, 200);
  EXPECT_GT(right.r, 200);
  EXPECT_TRUE(IsBlack(At(pb, 1200, 540)));
  bar.fillOrigin = Image::FillOrigin::End;  // now the green right half, in the right half
  pb = Frame();
  EXPECT_LT(At(pb, 1200, 540).r, 60);
  EXPECT_GT(At(pb, 1200, 540).g, 200);
  EXPECT_TRUE(IsBlack(At(pb, 700, 540)));
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDown) {
  RectTransform& panel = MakeRect(canvas->gameObject(), "Panel", 0, 0, 1000, 1000);
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  Image& img = MakeImage(panel.gameObject(), "Img", 100, 100, 400, 400);
  img.color = Color::White();
  PixelBuffer pb = Frame();
  EXPECT_NEAR(At(pb, 300, 300).r, 128, 8);
  group.alpha = 0;
  pb = Frame();
  EXPECT_TRUE(IsBlack(At(pb, 300, 300)));
}

TEST_F(UiDrawTest, LaterCanvasesAndSiblingsDrawOnTop) {
  Canvas& top = MakeCanvas("Top", 5);  // created after, but the order is what counts
  top.sortingOrder = -5;
  MakeImage(top.gameObject(), "Under", 0, 0, 1000, 1000).color = Color::Red();
  MakeImage(canvas->gameObject(), "First", 0, 0, 600, 600).color = {0, 0, 1, 1};
  MakeImage(canvas->gameObject(), "Second", 300, 300, 600, 600).color = {0, 1, 0, 1};
  PixelBuffer pb = Frame();
  EXPECT_GT(At(pb, 100, 100).b, 200);  // First over the lower canvas
  EXPECT_GT(At(pb, 450, 450).g, 200);  // Second over First
  EXPECT_LT(At(pb, 450, 450).b, 60);
  EXPECT_GT(At(pb, 950, 200).r, 200);  // only the lower canvas
}

TEST_F(UiDrawTest, AMaskClipsItsChildren) {
  RectTransform& view = MakeRect(canvas->gameObject(), "View", 500, 500, 200, 200);
  view.gameObject().AddComponent<RectMask2D>();
  MakeImage(view.gameObject(), "Row", -300, 50, 800, 100).color = Color::White();
  PixelBuffer pb = Frame();
  EXPECT_GT(At(pb, 600, 600).r, 200);
  EXPECT_TRUE(IsBlack(At(pb, 400, 600)));
  EXPECT_TRUE(IsBlack(At(pb, 800, 600)));
}

TEST_F(UiDrawTest, AHeldButtonDrawsSmallerAndDarker) {
  Button& btn = MakeButton(canvas->gameObject(), "Btn", 500, 500, 500, 500);
  btn.GetComponent<Image>()->color = Color::White();
  PixelBuffer pb = Frame();
  EXPECT_GT(At(pb, 510, 750).r, 250);  // just inside the left edge
  EventSystem::PointerDown(1, {750, 750});
  pb = Frame();
  EXPECT_TRUE(IsBlack(At(pb, 510, 750)));  // the shrunk button leaves the edge
  auto mid = At(pb, 750, 750);
  EXPECT_NEAR(mid.r, 255 * btn.pressedColor.r, 8);
  EventSystem::PointerUp(1, {750, 750});
  pb = Frame();
  EXPECT_GT(At(pb, 510, 750).r, 250);
}

TEST_F(UiDrawTest, TextDrawsInsideItsRect) {
  if (Graphics::fontFile().empty()) GTEST_SKIP() << "no CJK font on this machine";
  RectTransform& rt = MakeRect(canvas->gameObject(), "Label", 200, 200, 800, 200);
  Text& t = rt.gameObject().AddComponent<Text>();
  t.text = "金币 Coins";
  t.fontSize = 120;
  t.alignment = TextAnchor::MiddleLeft;
  PixelBuffer pb = Frame();
  int inside = 0, outside = 0;
  for (int y = 0; y < 216; ++y)
    for (int x = 0; x < 384; ++x) {
      bool lit = pb.At(x, y).r > 128;
      bool in = x >= 40 && x < 200 && y >= 40 && y < 80;
      (in ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawTest, BestFitShrinksTextToItsRect) {
  if (Graphics::fontFile().empty()) GTEST_SKIP() << "no CJK font on this machine";
  RectTransform& rt = MakeRect(canvas->gameObject(), "Label", 0, 0, 300, 60);
  Text& t = rt.gameObject().AddComponent<Text>();
  t.text = "一个很长很长的按钮标签";
  t.resizeTextForBestFit = true;
  t.resizeTextMinSize = 8;
  t.resizeTextMaxSize = 80;
  t.wrap = false;
  float fitted = t.FittedFontSize();
  EXPECT_LT(fitted, 80);
  EXPECT_GE(fitted, 8);
  t.fontSize = fitted;
  EXPECT_LE(t.PreferredSize().x, 300 + 1);
  t.fontSize = fitted + 1;
  EXPECT_GT(t.PreferredSize().x, 300 - 1e-3f);  // one size more no longer fits
}

// A wrapped label's height: one line's for a short text, a line more for each line the wrapping
// (at the rect's width) or the text's own breaks add; the number stays on the line of its unit.
TEST_F(UiDrawTest, WrappedHeightCountsTheLinesTheRectWrapsTo) {
  if (Graphics::fontFile().empty()) GTEST_SKIP() << "no CJK font on this machine";
  RectTransform& rt = MakeRect(canvas->gameObject(), "Label", 0, 0, 1000, 100);
  Text& t = rt.gameObject().AddComponent<Text>();
  t.fontSize = 100;
  t.text = "金币";
  float one = t.WrappedHeight();
  EXPECT_GT(one, 80);
  t.text = "金币\n金币\n金币";
  EXPECT_NEAR(t.WrappedHeight(), 3 * one, one * 0.5f);
  t.text = "每天可以领取一次3000金币";  // about twelve glyphs wide at 100 in 1000: two lines
  EXPECT_NEAR(t.WrappedHeight(), 2 * one, one * 0.5f);
  t.wrap = false;
  EXPECT_NEAR(t.WrappedHeight(), one, one * 0.5f);
}

// The player's text size: a label grows by it as far as its rect holds the text, never past the
// scaled size and never below its own, so a larger size never spills a label over its neighbours.
TEST_F(UiDrawTest, ALargerTextSizeGrowsLabelsOnlyAsFarAsTheirRectsHoldThem) {
  if (Graphics::fontFile().empty()) GTEST_SKIP() << "no CJK font on this machine";
  struct Case {
    float width, height;
    const char* text;
    float expectedAtLeast, expectedAtMost;
  } cases[] = {
      {1000, 200, "金币", 60, 60},             // room to spare: the full 150 %
      {130, 200, "金币金币", 40, 40},          // no room at all: its own size
      {400, 200, "每天可以领取一次", 44, 52},  // between, as far as the width allows
  };
  for (const Case& c : cases) {
    RectTransform& rt = MakeRect(canvas->gameObject(), "Label", 0, 0, c.width, c.height);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = c.text;
    t.fontSize = 40;
    t.wrap = false;
    Text::SetScale(1);
    EXPECT_EQ(t.FittedFontSize(), 40) << c.text;
    Text::SetScale(1.5f);
    const float grown = t.FittedFontSize();
    EXPECT_GE(grown, c.expectedAtLeast) << c.text;
    EXPECT_LE(grown, c.expectedAtMost) << c.text;
    if (grown > 40) {
      t.fontSize = grown;
      EXPECT_LE(t.PreferredSize().x, c.width + 1) << c.text;
      t.fontSize = 40;
    }
    // Best fit reaches up by the scale too, and still fits.
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 40;
    const float fitted = t.FittedFontSize();
    EXPECT_LE(fitted, 60) << c.text;
    t.resizeTextForBestFit = false;
    t.fontSize = fitted;
    EXPECT_LE(t.PreferredSize().x, c.width + 1) << c.text;
    Text::SetScale(1);
    engine::Destroy(rt.gameObject());
  }
}
