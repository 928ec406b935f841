// SPDX-License-Identifier: MIT
// The account templates: the sign-in panel before play "Prefabs/Dlg/SignInPanel" (PlatformAccount:
// consent, privacy policy, sign-in, status line, the shipped policy's scrolling window) and the
// local account service's form "Prefabs/Dlg/AccountForm" (nickname and identity number).
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LanguageSwitch.h"
#include "game/services/LocalAccountSdk.h"
#include "game/services/PlatformAccount.h"
#include "game/services/ScreenKeyboard.h"

namespace content {

namespace {

using namespace content::ui;

// A full-screen layer that takes every tap behind the window, and the window itself.
engine::Transform& Window(engine::GameObject& root, engine::Vector2 size, const Words& title) {
  // The root fills the screen because the panel, the dim layer and whatever a caller hangs on the
  // root later are placed against its edges and centre.
  root.AddComponent<engine::RectTransform>().SetStretch();
  Dim(root.transform, 0.72f);
  engine::Image& panel = Panel("Panel", root.transform, kCenter, {0, -20}, size);
  TitleRibbon("Title", panel.transform(), title, kTop, {0, 60}, 620);
  // Callers get the panel, not the root: offsets given to children of this transform count from
  // the window's edges, and pieces meant to stand outside the window go on the root instead.
  return panel.transform();
}

// The loading scene instantiates this template under its canvas. Children of the root are added in
// drawing order: dim and window first, then the toast and the language row, and the policy last so
// that it covers them all.
engine::PrefabRegistration signIn(game::PlatformAccount::kTemplate, [](engine::GameObject& root) {
  engine::Transform& w = Window(root, {1040, 640}, Tr("Login_Title"));
  auto& account = root.AddComponent<game::PlatformAccount>();

  TextStyle status = TextStyle::Fixed(28, palette::kInk.WithAlpha(0.7f));
  status.bestFit = true;
  account.text = Label("Text", w, "", kTop, {0, -100}, {920, 44}, status);
  TextStyle forPlayer = TextStyle::Fixed(34);
  forPlayer.bestFit = true;
  account.playerText = Label("PlayerText", w, "", kTop, {0, -150}, {920, 50}, forPlayer);

  TextStyle consent = TextStyle::Body();
  consent.size = 36;
  account.toggle = CheckRow("Toggle", w, Tr("Login_Consent"), kCenter, {0, 70}, 820, consent);
  account.toggle->focusFirst = true;  // a pad starts at the consent
  account.privacyBtn = TextButton("Privacy", w, Tr("Btn_Privacy"), ButtonColor::Blue, kCenter, {0, -60},
                                  {380, 100}, TextStyle::ButtonText());
  account.loginBtn =
      TextButton("Login", w, Tr("Btn_SignIn"), ButtonColor::Green, kBottom, {0, 50}, {420, 124});

  // A child of the root because it stands below the window: the panel's lower edge is at -20 - 320
  // = -340 and the toast's upper edge at -420 + 55 = -365, which leaves 25 units between them.
  engine::Image& hint =
      SlicedPicture("Toast", root.transform, "Art/UI/Kit/toast_bg", kCenter, {0, -420}, {960, 110});
  TextStyle hintStyle = TextStyle::Caption();
  hintStyle.size = 36;
  Label("Text", hint.transform(), Tr("Login_ConsentHint"), kCenter, {0, 0}, {900, 90}, hintStyle);
  hint.gameObject().SetActive(false);
  // The whole object is handed over, not the image, so the box and its text show and hide
  // together.
  account.toast = hint.gameObject();

  // 中文 | English before sign-in, at the screen's top right; the system's language is marked.
  engine::GameObject& languages =
      Node("Language", root.transform, kTopRight, {-(kSafeMargin + 16), -(kSafeMargin + 16)}, {404, 130});
  auto& choose = languages.AddComponent<game::LanguageSwitch>();
  // One index ties a language's button, background and mark together: 0 is Chinese, 1 is English.
  // The second column starts at 208, 12 units after the first button's 196, and ends at 208 + 196
  // = 404, the row's full width.
  for (size_t i = 0; i < 2; ++i) {
    engine::Button& b =
        TextButton(i == 0 ? "Chinese" : "English", languages.transform, i == 0 ? "中文" : "English",
                   ButtonColor::Blue, kTopLeft, {i * 208.f, 0}, {196, 84}, TextStyle::ButtonText());
    choose.buttons[i] = b;
    choose.backgrounds[i] = b.GetComponent<engine::Image>();
    TextStyle mark = TextStyle::Caption();
    mark.size = 26;
    // A mark is built under each button; which one is seen is left to LanguageSwitch, so both
    // objects must be handed over.
    choose.systemMarks[i] = Label("System", languages.transform, Tr("Login_SystemLanguage"), kTopLeft,
                                  {i * 208.f, -88}, {196, 40}, mark)
                                .gameObject();
  }

  // The policy shipped with the game, over everything else on the panel.
  engine::GameObject& policy = engine::GameObject::Create("Policy", &root.transform);
  // A stray tap beside the long text must not dismiss it, so closing goes through the frame's
  // close button, which is passed on as policyClose.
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
  // Switched off only after the frame is built and its parts are stored in the account, which
  // needs those references to open and close it.
  policy.SetActive(false);
});

// The two inputs repeat one pattern 190 units apart: captions at -120 and -310, each with its
// field 60 lower. AccountForm receives the fields, the error line and both buttons; nothing here
// checks what was typed.
engine::PrefabRegistration form(game::LocalAccountSdk::kFormTemplate, [](engine::GameObject& root) {
  engine::Transform& w = Window(root, {1040, 760}, Tr("Login_Title"));
  auto& f = root.AddComponent<game::AccountForm>();
  TextStyle caption = TextStyle::Body();
  caption.size = 34;
  caption.bold = true;
  caption.align = engine::TextAnchor::MiddleLeft;
  Label("NicknameLabel", w, Tr("Login_Nickname"), kTop, {0, -120}, {820, 50}, caption);
  engine::InputField& nickname = TextField("Nickname", w, Tr("Login_Nickname"), kTop, {0, -180}, {820, 100});
  // Taken from the account service's own constant, so the field's limit follows when the service's
  // changes.
  nickname.characterLimit = game::LocalAccountSdk::kMaxNickname;
  nickname.focusFirst = true;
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

// The game's own keyboard at the bottom of the screen, the form above it still in sight: letters
// and digits for a nickname, digits and X for an identity number. Keys are at least 84 units high.
engine::PrefabRegistration keyboard(game::ScreenKeyboard::kTemplate, [](engine::GameObject& root) {
  using Kind = game::ScreenKeyboard::KeyKind;
  root.AddComponent<engine::RectTransform>().SetStretch();
  // Much fainter than the 0.72 behind the windows, since the form being filled in has to stay
  // readable.
  Dim(root.transform, 0.2f);
  auto& k = root.AddComponent<game::ScreenKeyboard>();
  engine::Image& panel = Panel("Panel", root.transform, kBottom, {0, kSafeMargin}, {1340, 600});
  engine::Transform& p = panel.transform();
  TextStyle shown = TextStyle::Fixed(44);
  shown.bestFit = true;
  k.preview = Label("Preview", p, "", kTop, {0, -24}, {1200, 64}, shown);

  // A step of 94 is an 84-unit key plus a gap of 10. The fifth row lands at -110 - 4 * 94 = -486,
  // still inside the 600-unit panel.
  constexpr float kRowStep = 94, kTopRow = -110;
  TextStyle keyText = TextStyle::ButtonText();
  keyText.size = 38;
  // Makes one key and appends it to the list of its page. Keys that type nothing pass an empty
  // string and are told apart by their kind.
  auto key = [&](std::vector<game::ScreenKeyboard::Key>& into, engine::Transform& parent, const Words& label,
                 Kind kind, std::string typed, Vector2 pos, Vector2 size, ButtonColor color) {
    engine::Button& b = TextButton("Key_" + (typed.empty() ? label.id : typed), parent, label, color, kTop,
                                   pos, size, keyText);
    // The typed string is moved only here, after the object's name was made from it; moving it
    // earlier would spoil the name.
    into.push_back({b, kind, std::move(typed)});
  };

  // Letters: a row of digits, three rows of letters (shift at the left of the last, delete at
  // its right), and "Done".
  engine::GameObject& letters = StretchNode("Letters", p);
  const char* rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr float kStep = 124;
  for (int r = 0; r < 4; ++r) {
    const std::string row = rows[r];
    // Centres a row of any length: ten keys start at -9 * 124 / 2 = -558, seven at -372. The size
    // is cast before the minus sign because negating an unsigned size would wrap to a huge number.
    const float left = -(static_cast<float>(row.size()) - 1) * kStep / 2;
    for (size_t i = 0; i < row.size(); ++i)
      key(k.letterKeys, letters.transform, std::string(1, row[i]), Kind::Char, std::string(1, row[i]),
          {left + static_cast<float>(i) * kStep, kTopRow - r * kRowStep}, {116, 84}, ButtonColor::Blue);
  }
  const float lastRow = kTopRow - 3 * kRowStep;
  // Shift is centred at -4 * 124 - 40 = -536 and ends at -438; the first letter's key begins at
  // -372 - 58 = -430. That keeps the 8-unit gap the letters have, and delete mirrors it on the
  // right.
  key(k.letterKeys, letters.transform, Tr("Key_Shift"), Kind::Shift, "", {-4 * kStep - 40, lastRow},
      {196, 84}, ButtonColor::Gray);
  key(k.letterKeys, letters.transform, Tr("Key_Backspace"), Kind::Backspace, "", {4 * kStep + 40, lastRow},
      {196, 84}, ButtonColor::Gray);
  key(k.letterKeys, letters.transform, Tr("Key_Done"), Kind::Done, "", {0, kTopRow - 4 * kRowStep}, {420, 84},
      ButtonColor::Green);
  // Both pages fill the same area of the panel, so only one can be usable at a time;
  // ScreenKeyboard gets each page's root to switch between them.
  k.letters = letters;

  // The identity number: a number pad with X and delete on its last row, then "Done".
  engine::GameObject& digits = StretchNode("Digits", p);
  const char* pad[] = {"123", "456", "789"};
  constexpr float kPadStep = 200;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      key(k.digitKeys, digits.transform, std::string(1, pad[r][c]), Kind::Char, std::string(1, pad[r][c]),
          {(c - 1) * kPadStep, kTopRow - r * kRowStep}, {188, 84}, ButtonColor::Blue);
  // Typed as a capital directly, since this page has no shift key.
  key(k.digitKeys, digits.transform, "X", Kind::Char, "X", {-kPadStep, kTopRow - 3 * kRowStep}, {188, 84},
      ButtonColor::Blue);
  key(k.digitKeys, digits.transform, "0", Kind::Char, "0", {0, kTopRow - 3 * kRowStep}, {188, 84},
      ButtonColor::Blue);
  key(k.digitKeys, digits.transform, Tr("Key_Backspace"), Kind::Backspace, "",
      {kPadStep, kTopRow - 3 * kRowStep}, {188, 84}, ButtonColor::Gray);
  // As wide as the three columns above: 2 * 200 between the outer centres plus one key of 188
  // makes 588.
  key(k.digitKeys, digits.transform, Tr("Key_Done"), Kind::Done, "", {0, kTopRow - 4 * kRowStep}, {588, 84},
      ButtonColor::Green);
  k.digits = digits;
});

}  // namespace

}  // namespace content
