// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using namespace game;

namespace {

// Shows toasts on a bare canvas and follows their lifetime, placement and visibility frame by
// frame. The fixture builds the Dlg and Pop layers first; ordinary toasts are then read back from
// Pop, while a drag toast lands directly under the root canvas. Time passes only through the frame
// helper, so the lifetimes are checked by adding up the seconds run since each toast was shown.
class Toasts : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    canvas = &content::ui::RootCanvas("Canvas");
    content::ui::StretchNode("Dlg", canvas->transform);
    pop = &content::ui::StretchNode("Pop", canvas->transform);
  }
  // Lists the texts in child order, oldest first. Inactive toasts are included, so one that is
  // hidden but not yet destroyed still appears.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (engine::Transform* t : pop->transform.children())
      out.push_back(t->Find("Text")->gameObject().GetComponent<engine::Text>()->text);
    return out;
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 1.05 s gives 63 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  GameObject* canvas = nullptr;
  GameObject* pop = nullptr;
};

TEST_F(Toasts, EachToastLivesTwoSecondsFromItsOwnStart) {
  ToastManager::Instance().Show("金币不足");
  EXPECT_EQ(Shown(), std::vector<std::string>{"金币不足"});
  Seconds(1);
  ToastManager::Instance().Show("广告冷却中，请3秒后再试");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"金币不足", "广告冷却中，请3秒后再试"}));
  // Same place, not stacked; only the newest shows.
  EXPECT_EQ(pop->transform.GetChild(0)->position(), pop->transform.GetChild(1)->position());
  EXPECT_FALSE(pop->transform.GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(pop->transform.GetChild(1)->gameObject().activeSelf());
  // The first toast is now 2.05 s old and gone, the second only 1.05 s; the next second takes that
  // one past its limit too.
  Seconds(1.05);
  EXPECT_EQ(Shown(), std::vector<std::string>{"广告冷却中，请3秒后再试"});
  Seconds(1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Toasts, ADragToastGoesUnderTheRootCanvasSevenHundredLower) {
  ToastManager::Instance().ShowDragToast("拖动");
  ASSERT_EQ(canvas->transform.childCount(), 3);
  // Dlg and Pop are children 0 and 1, so the toast is child 2.
  engine::Transform* toast = canvas->transform.GetChild(2);
  EXPECT_EQ(toast->Find("Text")->gameObject().GetComponent<engine::Text>()->text, "拖动");
  ToastManager::Instance().Show("x");
  engine::Transform* plain = pop->transform.GetChild(0);
  EXPECT_NEAR(toast->position().y, plain->position().y - 700, 1e-3f);
  Seconds(2.05);
  EXPECT_EQ(canvas->transform.childCount(), 2);
}

TEST_F(Toasts, NoPopLayerMeansNoToastAndALine) {
  // Pop goes with its canvas, so neither fixture pointer may be used after this frame.
  engine::Destroy(*canvas);
  Frame();
  engine::Debug::Capture log;
  ToastManager::Instance().Show("金币不足");
  EXPECT_TRUE(log.Contains("ToastManager: no Canvas/Pop"));
  EXPECT_EQ(engine::GameObject::Find("Toast(Clone)"), nullptr);
}

}  // namespace
