// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/app/Input.h"

using engine::Input;
using engine::KeyCode;

// Checks the two views Input keeps of a key, its meaning (KeyCode) and its place on the keyboard
// (scan code), along with pad keys, the last device used and the names of places. The tests feed
// Input directly through its setters, with no window or SDL events. Its state is static, so the
// fixture releases everything, starts a new frame and removes any scan code namer around each
// test.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::ReleaseAll();
    Input::BeginFrame();
    Input::SetScanCodeNamer(nullptr);
  }
  void TearDown() override {
    Input::ReleaseAll();
    Input::BeginFrame();
    Input::SetScanCodeNamer(nullptr);
    // The last device outlives a test as well, so it is put back to one fixed value.
    Input::SetLastDevice(Input::Device::Touch);
  }
};

// On AZERTY the key at A's place means Q: bindings follow the place, menus the meaning.
TEST_F(InputTest, AKeyIsSeenByItsMeaningAndByItsPlace) {
  const int aPlace = Input::ScanCodeOf(KeyCode::A);
  EXPECT_EQ(aPlace, 4);
  Input::SetKey(KeyCode::Q, aPlace, true);
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetScanKey(aPlace));
  EXPECT_TRUE(Input::GetScanKeyDown(aPlace));
  EXPECT_EQ(Input::ScanCodePressed(), aPlace);
  // Q's own place stays up although Q is held by meaning: the two views are not derived from each
  // other.
  EXPECT_FALSE(Input::GetScanKey(Input::ScanCodeOf(KeyCode::Q)));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetScanKey(aPlace));
  EXPECT_FALSE(Input::GetScanKeyDown(aPlace));
  // 0 means that no place was pressed in this frame, even though the key is still held.
  EXPECT_EQ(Input::ScanCodePressed(), 0);
  Input::SetKey(KeyCode::Q, aPlace, false);
  EXPECT_FALSE(Input::GetScanKey(aPlace));

  // A script's key lands on its US place.
  Input::SetKey(KeyCode::Space, true);
  EXPECT_TRUE(Input::GetScanKeyDown(44));
  EXPECT_EQ(Input::LastDevice(), Input::Device::Keyboard);
}

TEST_F(InputTest, APadHoldsKeysOfItsOwnAndIsTheLastDeviceUntilATouch) {
  Input::SetPadKey(KeyCode::A, true);
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetPadKey(KeyCode::A));
  EXPECT_TRUE(Input::GetPadKeyDown(KeyCode::A));
  EXPECT_FALSE(Input::GetScanKey(4));  // a pad has no place on the keyboard
  EXPECT_EQ(Input::LastDevice(), Input::Device::Pad);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetPadKeyDown(KeyCode::A));
  Input::SetKey(KeyCode::A, true);
  Input::SetPadKey(KeyCode::A, false);
  EXPECT_FALSE(Input::GetPadKey(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));  // the keyboard still holds it
  // The keyboard press above had made the keyboard the last device; a new pad press takes that
  // back.
  Input::SetPadKey(KeyCode::Return, true);
  EXPECT_EQ(Input::LastDevice(), Input::Device::Pad);
  Input::TouchDown(0, {10, 10});
  EXPECT_EQ(Input::LastDevice(), Input::Device::Touch);
  Input::SetMouseButton(0, true);
  EXPECT_EQ(Input::LastDevice(), Input::Device::Mouse);
  Input::SetMouseButton(0, false);
}

TEST_F(InputTest, PlacesAreNamedByThePlatformWhenItCanElseByTheUsLayout) {
  struct Case {
    KeyCode key;
    const char* name;
  } cases[] = {{KeyCode::A, "A"},         {KeyCode::Alpha0, "0"},       {KeyCode::Alpha1, "1"},
               {KeyCode::Space, "Space"}, {KeyCode::LeftArrow, "Left"}, {KeyCode::F12, "F12"}};
  for (const Case& c : cases) EXPECT_EQ(Input::ScanCodeName(Input::ScanCodeOf(c.key)), c.name);
  // A code with no name still gives readable text: its number after a hash sign.
  EXPECT_EQ(Input::ScanCodeName(300), "#300");
  // This namer answers only for 4 and returns an empty string otherwise, so place 7 below falls
  // back to its US name, D.
  Input::SetScanCodeNamer([](int scan) { return scan == 4 ? std::string("Q") : std::string(); });
  EXPECT_EQ(Input::ScanCodeName(4), "Q");
  EXPECT_EQ(Input::ScanCodeName(7), "D");
}
