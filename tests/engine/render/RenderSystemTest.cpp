// SPDX-License-Identifier: MIT
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

Camera& MakeCamera(Vector2 pos, float size, const char* tag = "MainCamera") {
  auto& go = GameObject::Create("Main Camera");
  go.tag = tag;
  go.transform.SetPosition(pos);
  auto& cam = go.AddComponent<Camera>();
  cam.orthographicSize = size;
  cam.backgroundColor = Color::Black();
  return cam;
}

SpriteRenderer& MakeSprite(const char* name, std::shared_ptr<Sprite> s, Vector2 pos, int order = 0) {
  auto& go = GameObject::Create(name);
  go.transform.SetPosition(pos);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = std::move(s);
  sr.sortingOrder = order;
  return sr;
}

}  // namespace

// 64x64 output, camera at (2, 1) with orthographic size 4: 8 pixels per unit, (2, 1) at the centre.
TEST_F(RenderWorldTest, CameraMapsWorldToScreenAndBack) {
  Camera& cam = MakeCamera({2, 1}, 4);
  EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 8);
  EXPECT_FLOAT_EQ(cam.aspect(), 1);
  struct Case {
    Vector2 world, screen;
  } cases[] = {
      {{2, 1}, {32, 32}},        {{3, 1}, {40, 32}}, {{2, -3}, {32, 0}},  // bottom edge
      {{-2, 5}, {0, 64}},                                                 // top-left corner
      {{2.5f, 1.25f}, {36, 34}},
  };
  for (const Case& c : cases) {
    Vector2 s = cam.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-4) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-4) << c.world.x << "," << c.world.y;
    Vector2 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
  Rect v = cam.viewRect();
  EXPECT_FLOAT_EQ(v.x, -2);
  EXPECT_FLOAT_EQ(v.y, -3);
  EXPECT_FLOAT_EQ(v.width, 8);
  // A wide output widens the view, the height stays.
  ASSERT_TRUE(Graphics::InitOffscreen(128, 64));
  EXPECT_FLOAT_EQ(cam.viewRect().width, 16);
  EXPECT_FLOAT_EQ(cam.viewRect().height, 8);
}

TEST_F(RenderWorldTest, MainCameraPrefersTheTaggedActiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = MakeCamera({0, 0}, 5, "Untagged");
  Frame();
  EXPECT_EQ(Camera::main(), &plain);
  Camera& tagged = MakeCamera({0, 0}, 5);
  Frame();
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &plain);
  plain.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Among equals the earliest created camera wins, also after others were destroyed and the list of
// cameras was reordered.
TEST_F(RenderWorldTest, MainCameraIsTheEarliestCreatedAmongEquals) {
  Camera& a = MakeCamera({0, 0}, 5, "Untagged");
  Camera& b = MakeCamera({0, 0}, 5, "Untagged");
  Camera& c = MakeCamera({0, 0}, 5, "Untagged");
  Frame();
  EXPECT_EQ(Camera::main(), &a);
  Destroy(a.gameObject());
  Frame();
  EXPECT_EQ(Camera::main(), &b);
  MakeCamera({0, 0}, 5, "Untagged");
  Frame();
  EXPECT_EQ(Camera::main(), &b);
  Destroy(b.gameObject());
  Frame();
  EXPECT_EQ(Camera::main(), &c);
}

TEST_F(RenderWorldTest, NoCameraDrawsNothing) {
  Png("Art/White", 8, 8, Solid(kWhite));
  MakeSprite("S", Load("Art/White"), {0, 0});
  Frame();
  Graphics::BeginFrame(Color::Red());
  RenderSystem::RenderWorld();
  EXPECT_EQ(RenderSystem::lastDrawn(), 0);
  EXPECT_EQ(At(32, 32), kRed);
}

// With the camera at 8 px per unit and the sprite at 8 ppu, one sprite pixel is one output pixel.
TEST_F(RenderWorldTest, SpriteRendererDrawsAtItsTransformWithPivotScaleAndFlip) {
  Png("Art/Quad", 16, 16, Quadrants(16, 16));
  WriteText(root / "Art/Quad.sprite.json", R"({"ppu":8,"pivot":[0,0]})");
  MakeCamera({0, 0}, 4);  // 8 px per unit: one sprite pixel per output pixel
  auto& sr = MakeSprite("S", Load("Art/Quad"), {-1, -2});
  Frame();
  RenderSystem::RenderWorld();
  EXPECT_EQ(RenderSystem::lastDrawn(), 1);
  // Lower-left corner (the pivot) at world (-1, -2) = pixel (24, 16).
  EXPECT_EQ(At(26, 18), kBlue);
  EXPECT_EQ(At(37, 29), kGreen);
  EXPECT_EQ(At(23, 18), kBlack);
  EXPECT_EQ(At(26, 15), kBlack);

  // flipX mirrors about the pivot: the sprite now extends to the left of x = 24.
  sr.flipX = true;
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(22, 18), kBlue);
  EXPECT_EQ(At(10, 18), kWhite);
  EXPECT_EQ(At(26, 18), kBlack);

  // A negative scale mirrors the same way; together with flipX they cancel out.
  sr.transform().localScale = {-1, 1};
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(26, 18), kBlue);

  // Scale 0.5 halves it; the colour multiplies.
  sr.flipX = false;
  sr.transform().localScale = {0.5f, 0.5f};
  sr.color = Color{1, 1, 1, 1};
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(25, 17), kBlue);
  EXPECT_EQ(At(30, 22), kGreen);
  EXPECT_EQ(At(33, 25), kBlack);
}

TEST_F(RenderWorldTest, SortingOrderThenCreationDecidesWhatIsOnTop) {
  Png("Art/R", 8, 8, Solid(kRed));
  Png("Art/G", 8, 8, Solid(kGreen));
  Png("Art/B", 8, 8, Solid(kBlue));
  for (const char* n : {"Art/R.sprite.json", "Art/G.sprite.json", "Art/B.sprite.json"})
    WriteText(root / n, R"({"ppu":8})");
  MakeCamera({0, 0}, 4);
  // Created red, green, blue; red has the highest order, green and blue tie.
  MakeSprite("Red", Load("Art/R"), {0, 0}, 5);
  auto& green = MakeSprite("Green", Load("Art/G"), {0, 0}, 0);
  MakeSprite("Blue", Load("Art/B"), {0, 0}, 0);
  Frame();
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(32, 32), kRed);
  green.sortingOrder = 10;
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(32, 32), kGreen);
  green.sortingOrder = 0;
  GameObject::Find("Red")->SetActive(false);
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(32, 32), kBlue) << "equal orders: the later one on top";
  GameObject::Find("Blue")->GetComponent<SpriteRenderer>()->SetEnabled(false);
  RenderSystem::RenderWorld();
  EXPECT_EQ(At(32, 32), kGreen);
}

TEST_F(RenderWorldTest, ClearsWithTheBackgroundAndCullsWhatIsOutOfView) {
  Png("Art/W", 8, 8, Solid(kWhite));
  WriteText(root / "Art/W.sprite.json", R"({"ppu":8})");
  Camera& cam = MakeCamera({0, 0}, 4);
  cam.backgroundColor = Color{0, 0, 1, 1};
  MakeSprite("In", Load("Art/W"), {0, 0});
  MakeSprite("Edge", Load("Art/W"), {4.4f, 0});  // half inside the right edge
  MakeSprite("Out", Load("Art/W"), {20, 0});
  auto& turned = MakeSprite("Turned", Load("Art/W"), {-20, 0});
  turned.transform().localRotation = 45;
  Frame();
  Graphics::BeginFrame(Color::Red());
  RenderSystem::RenderWorld();
  EXPECT_EQ(RenderSystem::lastDrawn(), 2);
  EXPECT_EQ(RenderSystem::lastCulled(), 2);
  EXPECT_EQ(At(2, 2), kBlue);
  EXPECT_EQ(At(63, 32), kWhite);
}

TEST_F(RenderWorldTest, WorldBoundsFollowRotationAndDrawMode) {
  Png("Art/W", 8, 4, Solid(kWhite));
  WriteText(root / "Art/W.sprite.json", R"({"ppu":4})");  // 2 x 1 units
  auto& sr = MakeSprite("S", Load("Art/W"), {10, 10});
  auto b = sr.WorldBounds();
  ASSERT_TRUE(b);
  EXPECT_FLOAT_EQ(b->x, 9);
  EXPECT_FLOAT_EQ(b->y, 9.5f);
  EXPECT_FLOAT_EQ(b->width, 2);
  sr.transform().localRotation = 90;
  b = sr.WorldBounds();
  EXPECT_NEAR(b->width, 1, 1e-4);
  EXPECT_NEAR(b->height, 2, 1e-4);
  EXPECT_NEAR(b->x, 9.5f, 1e-4);
  sr.drawMode = SpriteRenderer::DrawMode::Tiled;
  sr.size = {6, 4};
  b = sr.WorldBounds();
  EXPECT_FLOAT_EQ(b->width, 6);
  EXPECT_FLOAT_EQ(b->height, 4);
  EXPECT_FLOAT_EQ(b->x, 7);
}

TEST_F(RenderWorldTest, TiledRendererFillsItsSizeWithTiles) {
  // A 4x4 tile: left half red, right half green, at 4 ppu = 1 unit.
  Png("Art/Floor", 4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; });
  WriteText(root / "Art/Floor.sprite.json", R"({"ppu":4})");
  MakeCamera({0, 0}, 4);  // 8 px per unit: each tile 8 px
  auto& sr = MakeSprite("Floor", Load("Art/Floor"), {0, 0});
  sr.drawMode = SpriteRenderer::DrawMode::Tiled;
  sr.size = {4, 2};
  Frame();
  RenderSystem::RenderWorld();
  // The area spans x in [-2, 2] units = pixels 16..48, four tiles across.
  for (int tile = 0; tile < 4; ++tile) {
    EXPECT_EQ(At(16 + tile * 8 + 1, 32), kRed) << tile;
    EXPECT_EQ(At(16 + tile * 8 + 6, 32), kGreen) << tile;
  }
  EXPECT_EQ(At(14, 32), kBlack);
  EXPECT_EQ(At(30, 42), kBlack);
}

// An opaque floor over a tiled background: the background's tiles wholly under the floor and a
// sprite wholly under it are left out, and the frame shows what it showed with them drawn. A
// translucent floor hides nothing.
TEST_F(RenderWorldTest, WhatAnOpaqueFloorCoversIsNotDrawn) {
  Png("Art/Bg", 4, 4, Solid(kBlue));
  Png("Art/Floor", 4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; });
  Png("Art/Dot", 4, 4, Solid(kWhite));
  for (const char* a : {"Art/Bg", "Art/Floor", "Art/Dot"})
    WriteText(root / (std::string(a) + ".sprite.json"), R"({"ppu":4})");
  MakeCamera({0, 0}, 4);  // 64 px square, 8 px per unit
  auto& bg = MakeSprite("Bg", Load("Art/Bg"), {0, 0}, -20);
  bg.drawMode = SpriteRenderer::DrawMode::Tiled;
  bg.size = {8, 8};  // 64 tiles of 8 px
  auto& floor = MakeSprite("Floor", Load("Art/Floor"), {0, 0}, -10);
  floor.drawMode = SpriteRenderer::DrawMode::Tiled;
  floor.size = {4, 4};  // pixels 16..48
  MakeSprite("Under", Load("Art/Dot"), {0.5f, 0.5f}, -15);
  MakeSprite("Over", Load("Art/Dot"), {1.5f, -1.5f}, 0);

  Frame();
  uint64_t hidden = Graphics::hiddenCopies();
  RenderSystem::RenderWorld();
  // Of the background only the four tiles inside 17..47 (a pixel kept at each edge) are left out.
  EXPECT_EQ(Graphics::hiddenCopies() - hidden, 4u);
  EXPECT_EQ(RenderSystem::lastCulled(), 1) << "the sprite under the floor";
  EXPECT_EQ(At(1, 1), kBlue);
  EXPECT_EQ(At(15, 40), kBlue);
  EXPECT_EQ(At(17, 17), kRed);
  EXPECT_EQ(At(25, 26), kRed) << "where a hidden tile was";
  EXPECT_EQ(At(33, 35), kRed) << "where the hidden sprite was";
  EXPECT_EQ(At(38, 35), kGreen);
  EXPECT_EQ(At(47, 47), kGreen);
  EXPECT_EQ(At(45, 20), kWhite) << "what is drawn after the floor";

  floor.color.a = 0.5f;
  Frame();
  hidden = Graphics::hiddenCopies();
  RenderSystem::RenderWorld();
  EXPECT_EQ(Graphics::hiddenCopies(), hidden);
  EXPECT_EQ(RenderSystem::lastCulled(), 0);
}

TEST_F(RenderWorldTest, VirtualCameraFollowsInsideItsBounds) {
  Camera& cam = MakeCamera({0, 0}, 5);
  auto& target = GameObject::Create("Player");
  auto& rig = GameObject::Create("CM vcam").AddComponent<VirtualCamera>();
  rig.follow = &target;
  rig.lensOrthoSize = 2;
  rig.bounds = Rect{-10, -5, 20, 10};  // output is square: the view is 4 x 4 units
  struct Case {
    Vector2 player, view;
  } cases[] = {
      {{1, 1}, {1, 1}},
      {{9.5f, 0}, {8, 0}},     // stops 2 units inside the right wall
      {{-30, -30}, {-8, -3}},  // lower-left corner
      {{0, 4.5f}, {0, 3}},
  };
  for (const Case& c : cases) {
    target.transform.SetPosition(c.player);
    Frame();
    EXPECT_NEAR(cam.transform().position().x, c.view.x, 1e-4) << c.player.x << "," << c.player.y;
    EXPECT_NEAR(cam.transform().position().y, c.view.y, 1e-4) << c.player.x << "," << c.player.y;
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2);
  }
  // The game zooms the lens; a view taller than the bounds centres on them vertically, while
  // across (12 of 20 units) it still follows.
  rig.lensOrthoSize = 6;
  target.transform.SetPosition({3, 3});
  Frame();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 6);
  EXPECT_NEAR(cam.transform().position().x, 3, 1e-4);
  EXPECT_NEAR(cam.transform().position().y, 0, 1e-4);
  // A destroyed target leaves the rig where it is.
  rig.lensOrthoSize = 2;
  target.transform.SetPosition({1, 1});
  Frame();
  Destroy(target);
  Frame();
  Frame();
  EXPECT_FALSE(rig.follow);
  EXPECT_NEAR(cam.transform().position().x, 1, 1e-4);
}

TEST_F(RenderWorldTest, VirtualCameraDampingClosesTheGapOverTime) {
  Camera& cam = MakeCamera({0, 0}, 5);
  auto& target = GameObject::Create("Player");
  auto& rig = GameObject::Create("CM vcam").AddComponent<VirtualCamera>();
  rig.follow = &target;
  rig.damping = 0.5f;
  Frame();
  target.transform.SetPosition({10, 0});
  Frame();
  float first = cam.transform().position().x;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 2);
  Frames(30);  // 0.5 s: about 95 % of the way
  EXPECT_NEAR(cam.transform().position().x, 9.5f, 0.3f);
  // Time stands still at time scale 0, and so does a damped rig.
  Time::timeScale = 0;
  float before = cam.transform().position().x;
  Frames(10);
  EXPECT_FLOAT_EQ(cam.transform().position().x, before);
}

TEST_F(RenderWorldTest, TheHighestPriorityRigDrivesTheCamera) {
  Camera& cam = MakeCamera({0, 0}, 5);
  auto& a = GameObject::Create("A").AddComponent<VirtualCamera>();
  a.lensOrthoSize = 3;
  auto& b = GameObject::Create("B").AddComponent<VirtualCamera>();
  b.lensOrthoSize = 7;
  b.priority = 20;
  Frame();
  EXPECT_EQ(VirtualCamera::live(), &b);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 7);
  b.gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(VirtualCamera::live(), &a);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 3);
  // Equal priority: the one enabled last.
  b.priority = 10;
  b.gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(VirtualCamera::live(), &b);
  // RenderWorld applies the rig too (a lens change after LateUpdate shows in the same frame).
  b.lensOrthoSize = 4;
  RenderSystem::RenderWorld();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 4);
}
