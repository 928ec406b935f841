// SPDX-License-Identifier: MIT
// The account templates: the sign-in panel before play "Prefabs/Dlg/SignInPanel" (PlatformAccount:
// consent, privacy policy, sign-in, status line, the shipped policy's scrolling window) and the
// local account service's form "Prefabs/Dlg/AccountForm" (nickname and identity number).
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/services/LocalAccountSdk.h"
#include "game/services/PlatformAccount.h"

namespace content {

namespace {

using namespace content::ui;

// A full-screen layer that takes every tap behind the window, and the window itself.
engine::Transform& Window(engine::GameObject& root, engine::Vector2 size, const Words& title) {
  root.AddComponent<engine::RectTransform>().SetStretch();
  Dim(root.transform, 0.72f);
  engine::Image& panel = Panel("Panel", root.transform, kCenter, {0, -20}, size);
  TitleRibbon("Title", panel.transform(), title, kTop, {0, 60}, 620);
  return panel.transform();
}

engine::PrefabRegistration signIn(game::PlatformAccount::kTemplate, [](engine::GameObject& root) {
  engine::Transform& w = Window(root, {1040, 640}, Tr("Login_Title"));
  auto& account = root.AddComponent<game::PlatformAccount>();

  TextStyle status = TextStyle::Fixed(28, palette::kInk.WithAlpha(0.7f));
  status.bestFit = true;
  account.text = Label("Text", w, "", kTop, {0, -110}, {920, 50}, status);

  TextStyle consent = TextStyle::Body();
  consent.size = 36;
  account.toggle = CheckRow("Toggle", w, Tr("Login_Consent"), kCenter, {0, 70}, 820, consent);
  account.privacyBtn = TextButton("Privacy", w, Tr("Btn_Privacy"), ButtonColor::Blue, kCenter, {0, -60},
                                  {380, 100}, TextStyle::ButtonText());
  account.loginBtn =
      TextButton("Login", w, Tr("Btn_SignIn"), ButtonColor::Green, kBottom, {0, 50}, {420, 124});

  engine::Image& hint =
      SlicedPicture("Toast", root.transform, "Art/UI/Kit/toast_bg", kCenter, {0, -420}, {960, 110});
  TextStyle hintStyle = TextStyle::Caption();
  hintStyle.size = 36;
  Label("Text", hint.transform(), Tr("Login_ConsentHint"), kCenter, {0, 0}, {900, 90}, hintStyle);
  hint.gameObject().SetActive(false);
  account.toast = hint.gameObject();

  // The policy shipped with the game, over everything else on the panel.
  engine::GameObject& policy = engine::GameObject::Create("Policy", &root.transform);
  PopOptions options;
  options.maskCloses = false;
  PopFrame frame = BuildPopFrame(policy, {1200, 800}, Tr("Btn_Privacy"), options);
  ScrollList list =
      MakeScrollList("Scroll", *frame.body, kCenter, {0, -20}, {1100, 620}, ListDirection::Vertical, 0, 10);
  TextStyle words = TextStyle::Fixed(32);
  words.align = engine::TextAnchor::UpperLeft;
  account.policyText = Label("Text", *list.content, Tr("Privacy_Text"), kTop, {0, 0}, {1060, 600}, words);
  account.policyClose = *frame.close;
  account.policy = policy;
  policy.SetActive(false);
});

engine::PrefabRegistration form(game::LocalAccountSdk::kFormTemplate, [](engine::GameObject& root) {
  engine::Transform& w = Window(root, {1040, 760}, Tr("Login_Title"));
  auto& f = root.AddComponent<game::AccountForm>();
  TextStyle caption = TextStyle::Body();
  caption.size = 34;
  caption.bold = true;
  caption.align = engine::TextAnchor::MiddleLeft;
  Label("NicknameLabel", w, Tr("Login_Nickname"), kTop, {0, -120}, {820, 50}, caption);
  engine::InputField& nickname = TextField("Nickname", w, Tr("Login_Nickname"), kTop, {0, -180}, {820, 100});
  nickname.characterLimit = game::LocalAccountSdk::kMaxNickname;
  Label("IdLabel", w, Tr("Login_IdNum"), kTop, {0, -310}, {820, 50}, caption);
  engine::InputField& id = TextField("IdNumber", w, Tr("Login_IdHint"), kTop, {0, -370}, {820, 100});
  id.contentType = engine::InputField::ContentType::IdentityNumber;
  id.characterLimit = 18;
  TextStyle error = TextStyle::Fixed(32, engine::Color::Hex(0xc0261e));
  error.bestFit = true;
  f.error = Label("Error", w, "", kTop, {0, -490}, {820, 50}, error);
  f.cancel = TextButton("Cancel", w, Tr("Login_Cancel"), ButtonColor::Gray, kBottom, {-220, 50}, {360, 120});
  f.confirm =
      TextButton("Confirm", w, Tr("Login_Submit"), ButtonColor::Green, kBottom, {220, 50}, {360, 120});
  f.nickname = nickname;
  f.idNumber = id;
});

}  // namespace

}  // namespace content
