// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;

namespace {

class CloseMask : public boottest::SceneTest {};

// A pop-up made with the kit: mask behind a centred panel.
TEST_F(CloseMask, ATapOutsideThePanelClosesThePopUpAndOneOnItDoesNot) {
  GameObject& canvas = content::ui::RootCanvas("Canvas");
  GameObject& pop = content::ui::StretchNode("Pop", canvas.transform);
  GameObject& root = GameObject::Create("SomePop", &pop.transform);
  content::ui::PopFrame f = content::ui::BuildPopFrame(root, {800, 500}, "标题");
  ASSERT_TRUE(f.mask && f.panel && f.title && f.close);
  EXPECT_EQ(f.mask->transform().parent(), &root.transform);  // a direct child of the pop-up
  EXPECT_EQ(f.title->text, "标题");
  engine::Ref<GameObject> alive(root);
  Frame();  // the mask's Start wires it

  TapAt({960, 520});  // the panel's middle
  Frame();
  EXPECT_TRUE(alive);
  TapAt({960 + 400 - 40, 540 + 250 - 80});  // inside the panel near its corner
  Frame();
  EXPECT_TRUE(alive);
  TapAt({100, 100});  // the dim area
  Frame();
  EXPECT_FALSE(alive);
  EXPECT_NE(GameObject::Find("Canvas/Pop"), nullptr);  // only the pop-up went
}

TEST_F(CloseMask, AMaskThatDoesNotCloseStillSwallowsTaps) {
  GameObject& canvas = content::ui::RootCanvas("Canvas");
  GameObject& below = content::ui::StretchNode("Below", canvas.transform);
  auto& under = content::ui::TextButton("Under", below.transform, "下面", content::ui::ButtonColor::Blue,
                                        content::ui::kBottomLeft, {40, 40});
  int clicks = 0;
  under.onClick.AddListener([&] { ++clicks; });
  GameObject& root = GameObject::Create("ModalPop", &canvas.transform);
  content::ui::PopOptions o;
  o.maskCloses = false;
  content::ui::BuildPopFrame(root, {800, 500}, "", o);
  engine::Ref<GameObject> alive(root);
  Frame();
  ASSERT_TRUE(Tap(under.gameObject()));
  Frame();
  EXPECT_TRUE(alive);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
