// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/SceneArt.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "game/progress/SkinDataContainer.h"
#include "game/screens/LvSlot.h"
#include "game/screens/SceneFadeInOut.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using namespace game;
using Sprites = engine::ResourceLoader<engine::Sprite>;

namespace {

// The home and the battle scene reached as a player reaches them, their pictures decoded ahead
// (the home's during the loading scene's background load, the battle's during the fade to it):
// the frame that builds each scene and its first frame decode nothing more.
class SceneArtLists : public boottest::SceneTest {
 protected:
  void TearDown() override {
    engine::SceneArt::Cancel();
    SceneTest::TearDown();
  }
  // Runs frames until the scene `index` is active, then its first frame; returns the pictures
  // decoded in those two frames (the load and the first).
  std::vector<std::string> DecodedByTheLoadOf(int index) {
    std::vector<std::string> before;
    for (int i = 0; i < 600 && ActiveBuildIndex() != index; ++i) {
      before = Sprites::CachedPaths();
      Frame();
    }
    EXPECT_EQ(ActiveBuildIndex(), index);
    Frame();
    std::vector<std::string> after = Sprites::CachedPaths(), decoded;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(decoded));
    return decoded;
  }
  static std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& p : v) s += " " + p;
    return s;
  }
  void LeaveFor(int index) {
    auto* fader = SceneFadeInOut::Find();
    ASSERT_NE(fader, nullptr);
    fader->FadeTo(index);
    EXPECT_EQ(engine::SceneArt::preparedScene(), index);
  }
};

TEST_F(SceneArtLists, TheHomeAndTheBattleDecodeNothingInTheirLoadsFramesAfterTheirListsWereDecoded) {
  engine::SceneManager::LoadNow(0);  // the boot and the background load of the home scene
  Frames(3);
  ASSERT_EQ(engine::SceneArt::preparedScene(), 1);
  for (int i = 0; i < 300 && engine::SceneArt::queuedCount() > 0; ++i) Frame();
  ASSERT_EQ(engine::SceneArt::queuedCount(), 0u);
  engine::GameObject* bg = engine::GameObject::Find("Canvas/Loading/Bg");
  ASSERT_NE(bg, nullptr);
  Frames(90);  // the bar's thirteen steps
  ASSERT_TRUE(Tap(*bg));
  auto decoded = DecodedByTheLoadOf(1);
  EXPECT_TRUE(decoded.empty()) << "the home scene's list lacks" << Join(decoded);
  EXPECT_EQ(engine::SceneArt::preparedScene(), 1) << "the home keeps its pictures while it is active";

  Frames(60);  // past the fade-in
  for (const char* worn : {"21", "23"}) {
    SCOPED_TRACE(worn);
    // A worn character skin other than the first: its frames are the ones prepared.
    auto& skins = SkinDataContainer::Instance().DataSavesDic;
    for (auto& e : skins)
      if (e.second.Type == 2) e.second.IsUse = false;
    SkinDataSave role;
    role.Id = worn;
    role.IsUse = true;
    role.Type = 2;
    skins.Set(worn, role);
    std::vector<LvSlot*> slots = engine::FindObjectsOfType<LvSlot>();
    ASSERT_FALSE(slots.empty());
    ASSERT_TRUE(Tap(slots[0]->btn->gameObject()));  // the tutorial: no prompt before it starts
    EXPECT_EQ(engine::SceneArt::preparedScene(), 2);
    decoded = DecodedByTheLoadOf(2);
    EXPECT_TRUE(decoded.empty()) << "the battle scene's list lacks" << Join(decoded);
    if (std::string(worn) == "21") {
      Frames(60);
      LeaveFor(1);  // and home again
      decoded = DecodedByTheLoadOf(1);
      EXPECT_TRUE(decoded.empty()) << "the home scene's list lacks" << Join(decoded);
      Frames(60);
    }
  }
}

}  // namespace
