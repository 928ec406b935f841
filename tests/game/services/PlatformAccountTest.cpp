// SPDX-License-Identifier: MIT
// The sign-in panel before play, driven through a scripted account SDK that answers from its own
// threads.
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/io/OpenUrl.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/io/SystemLocale.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/GameTables.h"
#include "game/localization/LanguageSwitch.h"
#include "game/localization/LocalizationManager.h"
#include "game/progress/PrefKeys.h"
#include "game/services/PlatformAccount.h"
#include "tests/game/foundation/boot/BootTestSupport.h"
#include "tests/game/services/ScriptedAccountSdk.h"

using engine::GameObject;
using engine::PlayerPrefs;
using namespace game;

namespace {

class SignInPanel : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SignOut();
    auto scripted = std::make_unique<accounttest::ScriptedAccountSdk>();
    sdk = scripted.get();
    AccountService::Set(std::move(scripted));
    canvas = &content::ui::RootCanvas("Canvas");
    content::ui::StretchNode("Dlg", canvas->transform);
    pop = &content::ui::StretchNode("Pop", canvas->transform);
    ToastManager::Instance();
  }

  PlatformAccount& Open() {
    GameObject& copy =
        engine::Instantiate(engine::Prefabs::Get(PlatformAccount::kTemplate), &canvas->transform);
    panel = copy.GetComponent<PlatformAccount>();
    return *panel;
  }
  // A frame for what asks (a panel's start), the SDK's answers reach the game thread and are run,
  // and what they destroyed is gone.
  void Settle(int frames = 2) {
    Frame();
    sdk->Settle();
    Frames(frames);
  }
  bool PanelStands() const { return GameObject::Find("Canvas/SignInPanel(Clone)") != nullptr; }
  // The toasts on the scene's layer, then those above everything (ToastManager::ShowOnTop).
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    auto collect = [&](GameObject* layer) {
      if (!layer) return;
      for (engine::Transform* t : layer->transform.children())
        if (engine::Transform* text = t->Find("Text"))
          out.push_back(text->gameObject().GetComponent<engine::Text>()->text);
    };
    collect(pop);
    collect(GameObject::Find("ToastCanvas"));
    return out;
  }
  static game::AccountUser User(const std::string& id) {
    game::AccountUser u;
    u.objectId = id;
    u.fields = {{"nickname", "Ann"}, {"avatar", "a.png"}};
    return u;
  }

  accounttest::ScriptedAccountSdk* sdk = nullptr;
  GameObject* canvas = nullptr;
  GameObject* pop = nullptr;
  PlatformAccount* panel = nullptr;
};

TEST_F(SignInPanel, StoredConsentInitialisesOnceAndAStoredSignInRemovesThePanel) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  sdk->currentUser = User("u1");
  engine::Debug::Capture log;
  Open();
  Frame();  // the panel may already be gone when this frame ends
  EXPECT_TRUE(log.Contains("自动登录"));
  Settle(30);  // physics steps pass: none starts the services again
  EXPECT_EQ(sdk->inits, 1);
  EXPECT_EQ(sdk->playTimeInits, 1);
  EXPECT_EQ(sdk->currentUserAsks, 1);
  EXPECT_EQ(sdk->logins, 0);  // no button pressed
  EXPECT_TRUE(log.Contains("已登录u1"));
  EXPECT_FALSE(PanelStands());
}

TEST_F(SignInPanel, WithoutAStoredSignInThePanelStaysAndSaysSo) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  engine::Debug::Capture log;
  Open();
  Settle(10);
  EXPECT_TRUE(log.Contains("当前未登录"));
  EXPECT_EQ(panel->text->text, "Sdk初始化成功");
  EXPECT_TRUE(PanelStands());
}

// The privacy button always shows the policy: the set-up page in the browser, or, with no page
// set up or a browser that does not open, the policy shipped with the game in a window over the
// panel, which its close button and the back key close again.
TEST_F(SignInPanel, ThePrivacyButtonShowsThePolicyWithOrWithoutAPage) {
  std::vector<std::string> opened;
  bool browserWorks = true;
  engine::OpenUrl::SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return browserWorks;
  });
  GameTables::LoadAll();
  GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();  // the labels' rows
  auto press = [this](engine::Button& b) {
    b.onClick.Invoke();
    Frame();
  };
  auto escape = [this] { PressKey(engine::KeyCode::Escape); };
  Open();
  Frame();
  ASSERT_TRUE(panel->policy && panel->policyText && panel->policyClose);
  EXPECT_FALSE(panel->policy->activeSelf());

  // No page set up (the shipped settings): the shipped policy, its words from the language table.
  press(*panel->privacyBtn);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(panel->policy->activeSelf());
  EXPECT_NE(panel->policyText->text.find("身份证号"), std::string::npos) << panel->policyText->text;
  press(*panel->policyClose);
  EXPECT_FALSE(panel->policy->activeSelf());
  EXPECT_TRUE(PanelStands());
  press(*panel->privacyBtn);
  escape();
  EXPECT_FALSE(panel->policy->activeSelf());
  EXPECT_TRUE(PanelStands()) << "the back key closes the policy, not the panel";

  // A page set up: the browser opens it, and the window stays shut; a browser that fails shows
  // the shipped policy instead.
  WriteFile(dir / "data/services.json", R"({"PrivacyUrl": "https://example.com/privacy"})");
  engine::Settings::Reload();
  press(*panel->privacyBtn);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_FALSE(panel->policy->activeSelf());
  browserWorks = false;
  press(*panel->privacyBtn);
  EXPECT_TRUE(panel->policy->activeSelf());
  engine::OpenUrl::SetHandler(nullptr);
  std::filesystem::remove(dir / "data/services.json");
  engine::Settings::Reload();
}

// The status line speaks the player's language; the log keeps the SDK's words.
// The status line keeps the service's own words; the line beside it tells the player, in their
// language, what they mean.
TEST_F(SignInPanel, TheStatusLineKeepsTheServicesWordsWithTheirMeaningBesideIt) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  GameTables::LoadAll();
  for (const char* language : {"english", "chinese"}) {
    SCOPED_TRACE(language);
    PlayerPrefs::SetString(PrefKeys::Language, language);
    engine::Debug::Capture log;
    Open();
    Settle(10);
    EXPECT_EQ(panel->text->text, "Sdk初始化成功");
    EXPECT_EQ(panel->playerText->text,
              std::string(language) == "english" ? "Sign-in service ready" : "登录服务已就绪");
    EXPECT_TRUE(log.Contains("Sdk初始化成功"));
    engine::Destroy(panel->gameObject());
    Frame();
  }
}

// Before sign-in the player picks the language on the panel: the panel, its policy window (hidden
// or not) and the status beside the service's line change at once, the choice is saved, and no
// scene is loaded again.
TEST_F(SignInPanel, TheLanguageControlRelabelsThePanelOnTheSpot) {
  GameTables::LoadAll();
  engine::SystemLocale::SetSource([] { return std::vector<std::string>{"fr", "en", "zh"}; });
  GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  Open();
  Settle(4);
  auto texts = [&] {
    std::vector<std::string> out;
    for (engine::Text* t : panel->gameObject().GetComponentsInChildren<engine::Text>(true))
      out.push_back(t->text);
    return out;
  };
  auto has = [&](const std::string& text) {
    auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  };
  EXPECT_TRUE(has("我已阅读并同意隐私政策"));
  EXPECT_EQ(panel->playerText->text, "登录服务已就绪");
  auto* control = panel->gameObject().GetComponentInChildren<LanguageSwitch>();
  ASSERT_NE(control, nullptr);
  EXPECT_FALSE(control->systemMarks[0]->activeSelf());
  EXPECT_TRUE(control->systemMarks[1]->activeSelf()) << "English is the first of the system's the game has";
  const uint64_t loads = engine::SceneManager::loadCount();

  ASSERT_TRUE(Tap(control->buttons[1]->gameObject()));
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "english");
  EXPECT_TRUE(has("I have read and accept the privacy policy"));
  EXPECT_TRUE(has("Sign in"));
  EXPECT_FALSE(has("我已阅读并同意隐私政策"));
  EXPECT_EQ(panel->policyText->text.rfind("This explains", 0), 0u) << panel->policyText->text;
  EXPECT_EQ(panel->text->text, "Sdk初始化成功");
  EXPECT_EQ(panel->playerText->text, "Sign-in service ready");
  EXPECT_EQ(engine::SceneManager::loadCount(), loads);
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  EXPECT_TRUE(PanelStands());

  ASSERT_TRUE(Tap(control->buttons[0]->gameObject()));
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "chinese");
  EXPECT_TRUE(has("我已阅读并同意隐私政策"));
  engine::SystemLocale::SetSource(nullptr);
}

// Ticking the consent box answers the hint: it goes at once, and the account form that the next
// press opens does not stand over it.
TEST_F(SignInPanel, TheHintGoesWhenConsentIsGiven) {
  Open();
  Frame();
  panel->LoginGame();
  ASSERT_TRUE(panel->toast->activeSelf());
  Frames(30);
  panel->toggle->SetIsOn(true);
  Frame();
  EXPECT_FALSE(panel->toast->activeSelf());
  panel->toggle->SetIsOn(false);
  panel->LoginGame();
  EXPECT_TRUE(panel->toast->activeSelf()) << "refused again, it shows again";
}

TEST_F(SignInPanel, SigningInWithoutConsentShowsTheHintOnceWithinThreeSeconds) {
  Open();
  Frame();
  engine::Debug::Capture log;
  panel->LoginGame();
  EXPECT_TRUE(panel->toast->activeSelf());
  Frames(60);  // 1 s later
  panel->LoginGame();
  EXPECT_TRUE(log.Contains("已经打开了"));
  EXPECT_TRUE(panel->toast->activeSelf());
  Frames(125);  // past 3 s from the first press: the hint goes
  EXPECT_FALSE(panel->toast->activeSelf());
  EXPECT_EQ(sdk->logins, 0);
  EXPECT_EQ(sdk->inits, 0);
}

TEST_F(SignInPanel, ConsentOneZeroOneIsSavedEachTimeAndStartsTheServicesAtTheFirstTickOnly) {
  Open();
  Frames(5);
  EXPECT_EQ(sdk->inits, 0);  // nothing starts before consent
  std::vector<int> stored;
  for (bool on : {true, false, true}) {
    panel->toggle->SetIsOn(on);
    PlayerPrefs::Load();  // what was saved, not only set
    stored.push_back(PlayerPrefs::GetInt(PrefKeys::SetPrivacy, -1));
    Frames(5);
  }
  EXPECT_EQ(stored, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(sdk->inits, 1);
  EXPECT_EQ(sdk->playTimeInits, 1);
  EXPECT_TRUE(panel->isInit);
}

TEST_F(SignInPanel, ASignInStartsThePlayTimeServiceAndWaitsForItsAnswer) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  sdk->loginUser = User("u7");
  Open();
  Settle();
  panel->LoginGame();
  Settle();
  EXPECT_EQ(panel->text->text, "login sucess:objectId=u7 nickname=Ann");
  EXPECT_EQ(panel->userIdentifier, "u7");
  EXPECT_EQ(sdk->fieldsRead, (std::vector<std::string>{"nickname", "avatar"}));
  EXPECT_EQ(sdk->playTimeStarts, std::vector<std::string>{"u7"});
  EXPECT_TRUE(PanelStands());  // until the play-time service says 500
}

TEST_F(SignInPanel, AFailedSignInTellsWhyAndACancelledOneSaysSo) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  Open();
  Settle();
  struct Case {
    int code;
    const char* status;
  } cases[] = {{80002, "登录取消"}, {40101, "encounter exception:40101 message:boom"}};
  for (const Case& c : cases) {
    sdk->loginError = {c.code, "boom"};
    engine::Debug::Capture log;
    panel->LoginGame();
    Settle();
    EXPECT_EQ(panel->text->text, c.status);
    EXPECT_TRUE(log.Contains("encounter exception:" + std::to_string(c.code) + " message:boom"));
  }
  EXPECT_EQ(sdk->logins, 2);  // the player may press again
  EXPECT_TRUE(sdk->playTimeStarts.empty());
  EXPECT_TRUE(PanelStands());
}

struct CodeCase {
  int code;
  const char* toast;  // "" for none
  bool panelStays;
};

class SignInCodes : public SignInPanel, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(SignInCodes, ThePlayTimeServicesAnswer) {
  const CodeCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  Open();
  Settle();
  sdk->Report(c.code, "msg");
  Settle();
  EXPECT_EQ(PanelStands(), c.panelStays);
  if (c.panelStays) {
    EXPECT_EQ(panel->text->text, "code: " + std::to_string(c.code) + " error Message: msg");
  }
  std::vector<std::string> expected;
  if (*c.toast) expected.push_back(c.toast);
  EXPECT_EQ(Toasts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInCodes,
                         ::testing::Values(CodeCase{500, "登录成功，实名认证成功", false},
                                           // With the service's word on what to do next.
                                           CodeCase{1030, "未成年玩家当前无法进行游戏\nmsg", true},
                                           CodeCase{1050, "未成年玩家游戏时长限制\nmsg", true},
                                           CodeCase{9002, "", true}));

// Before the home screen no toast had ever been made: the refusal must still reach the screen, and
// stand above the panel that holds the game.
TEST_F(SignInPanel, ARefusalReachesTheScreenBeforeAnyToastWasShown) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  Open();
  Settle();
  ToastManager::ResetInstance();
  Frame();
  ASSERT_FALSE(ToastManager::HasInstance());
  sdk->Report(1030, "未成年人仅可在周五、周六、周日和法定节假日20时至21时游戏");
  Settle();
  EXPECT_EQ(Toasts(),
            std::vector<std::string>{
                "未成年玩家当前无法进行游戏\n未成年人仅可在周五、周六、周日和法定节假日20时至21时游戏"});
  GameObject* top = GameObject::Find("ToastCanvas");
  ASSERT_NE(top, nullptr);
  EXPECT_GT(top->GetComponent<engine::Canvas>()->sortingOrder, 900) << "above the panel that holds the game";
}

TEST_F(SignInPanel, AMinorsTimeEndingAfterThePanelWentHoldsTheGameUnderANewPanel) {
  PlayerPrefs::SetInt(PrefKeys::SetPrivacy, 1);
  sdk->currentUser = User("kid");
  Open();
  Settle();
  ASSERT_FALSE(PanelStands());
  sdk->currentUser.reset();  // outside the allowed hour the SDK holds nobody
  sdk->Report(1050, "over");
  Settle();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"未成年玩家游戏时长限制\nover"});
  ASSERT_NE(GameObject::Find("SignInCanvas/SignInPanel(Clone)"), nullptr);
  EXPECT_EQ(engine::Time::timeScale, 0);
  Settle();
  EXPECT_NE(GameObject::Find("SignInCanvas/SignInPanel(Clone)"), nullptr);  // nobody signed in: it stays
  // A verified sign-in lets the game go on.
  sdk->Report(500, "ok");
  Settle();
  EXPECT_EQ(GameObject::Find("SignInCanvas"), nullptr);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
