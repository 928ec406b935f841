// SPDX-License-Identifier: MIT
// The sign-in before play on the real loading scene, with the shipped local account service and
// a fixed clock, tapped and typed as a player would.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/foundation/boot/LoadingManager.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;
using namespace game;

namespace {

class SignInFlow : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SignOut();
  }
  void TapPath(const std::string& path) {
    ASSERT_TRUE(Tap(Required(path)));
    Frames(2);
  }
  void Type(const std::string& field, const std::string& text) {
    TapPath("AccountFormCanvas/AccountForm(Clone)/Panel/" + field);
    engine::TextInput::BeginFrame();
    engine::TextInput::Add(text);
    loop.Step(1.0 / 60);  // the field takes the typed text in this frame
  }
  void SignInWith(const std::string& idNumber) {
    engine::SceneManager::LoadNow(0);
    Frames(3);
    TapPath("Canvas/SignInPanel(Clone)/Panel/Toggle");
    TapPath("Canvas/SignInPanel(Clone)/Panel/Login");
    Type("Nickname", "Kid");
    Type("IdNumber", idNumber);
    TapPath("AccountFormCanvas/AccountForm(Clone)/Panel/Confirm");
    Frames(3);
  }
  std::string Status() {
    return Required("Canvas/SignInPanel(Clone)/Panel/Text").GetComponent<engine::Text>()->text;
  }
};

TEST_F(SignInFlow, AMinorOnATuesdayEveningHearsTenThirtyAndStaysOnThePanel) {
  FixClock({2026, 12, 22, 20, 30, 0});
  SignInWith("110105201205150023");
  EXPECT_EQ(GameObject::Find("AccountFormCanvas"), nullptr);  // the form took the number
  EXPECT_EQ(Status().rfind("code: 1030 error Message: ", 0), 0u) << Status();
  ASSERT_NE(GameObject::Find("Canvas/SignInPanel(Clone)"), nullptr);
  // The loading bar finishes under the panel, but a tap on the screen does not get past it.
  Frames(120);
  auto* loading = engine::FindObjectOfType<LoadingManager>();
  ASSERT_TRUE(loading && loading->ready());
  TapAt({960, 540});
  Frames(60);
  EXPECT_EQ(ActiveBuildIndex(), 0);
  EXPECT_NE(GameObject::Find("Canvas/SignInPanel(Clone)"), nullptr);
}

TEST_F(SignInFlow, AnAdultIsVerifiedAndThePanelGoes) {
  FixClock({2026, 12, 22, 20, 30, 0});
  SignInWith("110105199003071239");
  EXPECT_EQ(GameObject::Find("Canvas/SignInPanel(Clone)"), nullptr);
  EXPECT_TRUE(LocalAccountSdk::Load().has_value());
}

// The panel's ribbon stands where the loading screen's logo is, its lower edge where the bar and
// the tap label are: they wait, hidden, until the panel goes, and are not left peeking out round it.
TEST_F(SignInFlow, TheLogoAndTheBarHideBehindThePanelAndComeBackWhenItGoes) {
  FixClock({2026, 12, 22, 20, 30, 0});
  auto parts = [] {
    auto* loading = engine::FindObjectOfType<LoadingManager>();
    return loading ? std::vector<GameObject*>{loading->logo.get(), loading->footer.get()}
                   : std::vector<GameObject*>{};
  };
  engine::SceneManager::LoadNow(0);
  Frames(3);
  ASSERT_EQ(parts().size(), 2u);
  EXPECT_EQ(parts()[0] ? parts()[0]->name : "", "Logo");
  EXPECT_EQ(parts()[1] ? parts()[1]->name : "", "Footer");
  for (GameObject* go : parts()) EXPECT_FALSE(go && go->activeSelf());
  SignInWith("110105199003071239");
  ASSERT_EQ(GameObject::Find("Canvas/SignInPanel(Clone)"), nullptr);
  Frames(2);
  ASSERT_EQ(parts().size(), 2u);
  for (GameObject* go : parts()) EXPECT_TRUE(go && go->activeSelf());
}

TEST_F(SignInFlow, AWrongNumberKeepsTheFormOpenAndSaysWhy) {
  SignInWith("110105199003071238");
  GameObject* form = GameObject::Find("AccountFormCanvas/AccountForm(Clone)");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Required("AccountFormCanvas/AccountForm(Clone)/Panel/Error").GetComponent<engine::Text>()->text,
            "身份证号不正确");
  EXPECT_FALSE(LocalAccountSdk::Load().has_value());
  TapPath("AccountFormCanvas/AccountForm(Clone)/Panel/Cancel");
  Frames(2);
  EXPECT_EQ(GameObject::Find("AccountFormCanvas"), nullptr);
  EXPECT_EQ(Status(), "登录取消");
}

}  // namespace
