// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/DontDestroy.h"
#include "tests/game/foundation/DataTestSupport.h"

// Checks that an object carrying the DontDestroy component outlives a scene change while an
// unmarked one goes, with a frame of the base fixture's loop run before the outcome is read.
class DontDestroyTest : public datatest::DataTest {};

TEST_F(DontDestroyTest, MarkedObjectSurvivesASceneLoadAndOthersDoNot) {
  engine::SceneManager::Register(2, "Battle", [] {});
  engine::Ref<engine::GameObject> kept = &engine::GameObject::Create("TimeManager");
  kept->AddComponent<game::DontDestroy>();
  engine::Ref<engine::GameObject> plain = &engine::GameObject::Create("Loading");
  engine::SceneManager::LoadScene(2);
  Frame();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Battle");
  // A Ref turns false once its object is destroyed, so both outcomes can be read without following
  // a dead pointer.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  EXPECT_EQ(engine::GameObject::Find("TimeManager"), kept.get());
}
