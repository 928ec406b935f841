// SPDX-License-Identifier: MIT
#include "RenderTestSupport.h"
#include "engine/render/TextureMemory.h"

using namespace rendertest;
using engine::TextureMemory::liveCount;
using engine::TextureMemory::madeCount;
using engine::TextureMemory::memoryBytes;
using engine::TextureMemory::ReleaseUnusedSprites;
using engine::TextureMemory::uploadedBytes;

using TextureMemoryTest = RenderTest;

// After a scene load the cache lets go of the art only the last scene held; shared art stays
// the same object, and the byte counts follow every texture in and out.
TEST_F(TextureMemoryTest, ReleasingUnusedSpritesFreesOnlyWhatNothingHolds) {
  Png("Art/Kept", 10, 20, Solid(kRed));
  Png("Art/Gone", 30, 10, Solid(kBlue));
  const size_t memory = memoryBytes(), uploaded = uploadedBytes();
  const int live = liveCount();
  const uint64_t made = madeCount();

  auto kept = Load("Art/Kept");
  ASSERT_TRUE(kept);
  {
    auto gone = Load("Art/Gone");
    ASSERT_TRUE(gone);
    ASSERT_TRUE(gone->texture->Get());  // drawn once: a renderer copy too
  }
  ASSERT_TRUE(kept->texture->Get());
  EXPECT_EQ(liveCount(), live + 2);
  EXPECT_EQ(madeCount(), made + 2);
  EXPECT_EQ(memoryBytes(), memory + 10 * 20 * 4 + 30 * 10 * 4);
  EXPECT_EQ(uploadedBytes(), uploaded + 10 * 20 * 4 + 30 * 10 * 4);

  EXPECT_EQ(ReleaseUnusedSprites(), 1);
  EXPECT_EQ(liveCount(), live + 1);
  EXPECT_EQ(memoryBytes(), memory + 10 * 20 * 4);
  EXPECT_EQ(uploadedBytes(), uploaded + 10 * 20 * 4);
  EXPECT_EQ(Load("Art/Kept"), kept);  // still the one cached sprite
  EXPECT_EQ(ReleaseUnusedSprites(), 0);

  kept.reset();
  EXPECT_EQ(ReleaseUnusedSprites(), 1);
  EXPECT_EQ(memoryBytes(), memory);
  EXPECT_EQ(uploadedBytes(), uploaded);
  EXPECT_EQ(liveCount(), live);
  EXPECT_EQ(madeCount(), made + 2) << "freeing a texture does not count down what was made";
  EXPECT_TRUE(Load("Art/Gone"));  // a released sprite loads again when a scene asks for it
  EXPECT_EQ(madeCount(), made + 3);
}
