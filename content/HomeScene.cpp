// SPDX-License-Identifier: MIT
// The home scene (build index 1, "OpenScene"): the main panel OpenDlg with the coin bar, the seven
// round buttons of the progression pop-ups, the three level slots, and the scene fader.
#include "content/GameScenes.h"
#include "content/ui/ScenePieces.h"
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/localization/LanguageButton.h"
#include "game/localization/LocalizationManager.h"
#include "game/screens/LvSlot.h"
#include "game/screens/ModesPop.h"
#include "game/screens/OpenDlg.h"
#include "game/services/Ads.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;

constexpr const char* kLvSlotTemplate = "Prefabs/Dlg/LvSlot";

// A level slot: its picture, a ribbon with the difficulty's name, and the round start button
// over the picture's lower edge (a lock while the difficulty is locked).
engine::PrefabRegistration lvSlotTemplate(kLvSlotTemplate, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kCenter, {0, 0}, {400, 440});
  auto& slot = root.AddComponent<game::LvSlot>();
  engine::Image& bg = Picture("Bg", root.transform, "Art/UI/Opendlg/lv1", kTop, {0, -50}, {400, 300});
  engine::Text& title = TitleRibbon("Title", root.transform, game::LvSlot::TitleOf(0), kTop, {0, 0}, 330);
  Picture("BtnBack", root.transform, "Art/UI/Kit/btn_round_blue", kBottom, {0, 0}, {144, 144});
  GameObject& btnGo = Node("Btn", root.transform, kBottom, {0, 0}, {144, 144});
  engine::Image& btnImg = btnGo.AddComponent<engine::Image>();
  btnImg.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Opendlg/icon_start");
  btnImg.preserveAspect = true;
  auto& btn = btnGo.AddComponent<engine::Button>();
  btn.disabledColor = engine::Color::White();  // the lock picture says it; no grey wash on top
  // The whole picture starts the battle too: players tap the big card, not only its button.
  bg.raycastTarget = true;
  auto& picture = bg.gameObject().AddComponent<engine::Button>();
  picture.pressedScale = 0.98f;
  // The arrows walk to the start button below it: a ring round the picture would cut through the
  // title ribbon over its top edge, and a locked slot's picture would take the focus for nothing.
  picture.navigable = false;
  engine::Ref<engine::Button> start(btn);
  picture.onClick.AddListener([start] {
    if (start && start->IsInteractable()) start->onClick.Invoke();
  });
  slot.text = title;
  slot.lvBg = bg;
  slot.btn = btn;
  slot.unlockSprite = engine::Resources::Load<engine::Sprite>("Art/UI/Opendlg/lock");
  slot.startClip = engine::Resources::Load<engine::AudioClip>("Music/Unlock");
});

void BuildOpenDlg(GameObject& canvas) {
  GameObject& root = StretchNode("OpenDlg", canvas.transform);
  root.transform.SetAsFirstSibling();  // under "Dlg" and "Pop"
  auto& dlg = root.AddComponent<game::OpenDlg>();
  engine::Transform& r = root.transform;

  FullPicture("Bg", r, "Art/UI/Opendlg/bg").envelopeAspect = true;
  // The frog on the hill in the corner beside the button row; the other corner holds the modes.
  Picture("DecoKing", r, "Art/UI/Opendlg/deco_king", kBottomLeft, {8, 20}, {210, 210});

  // Top bar: coins at the left, the game's name in the middle, settings at the right.
  CoinBar coins = MakeCoinBar("CoinBar", r, kTopLeft, {kSafeMargin + 16, -(kSafeMargin + 16)}, 340);
  TitleRibbon("Title", r, "流星锤竞技场", kTop, {0, -(kSafeMargin)}, 640);
  engine::Button& set = RoundIconButton("Set", r, "Art/UI/Opendlg/icon_set", "", kTopRight,
                                        {-(kSafeMargin + 16), -(kSafeMargin + 8)}, 120);

  // The language control under the coins: 中文 | English, the active one lit.
  GameObject& languages = Node("Language", r, kTopLeft, {kSafeMargin + 16, -(kSafeMargin + 116)}, {340, 84});
  for (int i = 0; i < 2; ++i) {
    const char* language = i == 0 ? "chinese" : "english";
    engine::Button& b =
        TextButton(i == 0 ? "Chinese" : "English", languages.transform, i == 0 ? "中文" : "English",
                   ButtonColor::Blue, kLeft, {i * 172.f, 0}, {166, 84}, TextStyle::ButtonText());
    auto& lb = b.gameObject().AddComponent<game::LanguageButton>();
    lb.language = language;
    lb.button = b;
    lb.background = b.GetComponent<engine::Image>();
  }

  // The level select in the middle.
  GameObject& levels = Node("Levels", r, kCenter, {0, 20}, {1300, 460});
  auto& row = levels.AddComponent<engine::LayoutRow>();
  row.spacing = 40;  // three slots fit a 4:3 screen with room to spare
  row.childAlignment = engine::TextAnchor::MiddleCenter;

  // Five round buttons along the bottom edge, captions under them; the idle button, which appears
  // later, waits beside the settings so the row never has a gap.
  constexpr float kStep = 216, kBaseY = kSafeMargin + 44, kSize = 132;
  auto round = [&](const char* name, const char* icon, const char* id, int slotIndex) -> engine::Button& {
    return RoundIconButton(name, r, icon, Tr(id), kBottom, {(slotIndex - 2) * kStep, kBaseY}, kSize);
  };
  engine::Button& shop = round("Shop", "Art/UI/Opendlg/icon_shop", "Home_Shop", 0);
  engine::Button& skill = round("Skill", "Art/UI/Opendlg/icon_skill", "Home_Skill", 1);
  engine::Button& equip = round("Equip", "Art/UI/Opendlg/icon_equip", "Home_Equip", 2);
  engine::Button& skin = round("Skin", "Art/UI/Opendlg/icon_skin", "Home_Skin", 3);
  engine::Button& seven = round("SevenDay", "Art/UI/Opendlg/icon_sevenday", "Home_SevenDay", 4);
  // The modes: their own round button in the lower right corner, beside the level slots and the row
  // (in neither), with the lock badge until the tutorial is won.
  engine::Button& modes = RoundIconButton("Modes", r, "Art/UI/Opendlg/icon_modes", Tr("Home_Modes"),
                                          kBottomRight, {-(kSafeMargin + 40), kBaseY}, kSize);
  auto& entry = modes.gameObject().AddComponent<game::ModesEntry>();
  entry.button = modes;
  entry.lockBadge =
      Picture("Lock", modes.gameObject().transform, "Art/UI/Opendlg/lock", kCenter, {0, 0}, {kSize, kSize})
          .gameObject();
  constexpr float kHangRight = kSafeMargin + 16 + 120 + 56, kHangTop = kSafeMargin + 8;
  engine::Button& hang = RoundIconButton("Hanging", r, "Art/UI/Opendlg/icon_hang", Tr("Home_Hang"), kTopRight,
                                         {-kHangRight, -kHangTop}, 120);
  hang.gameObject().SetActive(false);  // until the idle reward is open
  // Red points on the equipment button (a level-up is ready) and the skill button (the next rung is
  // affordable); the panel refreshes them whenever a window closes.
  auto redPoint = [](engine::Button& b) -> GameObject& {
    GameObject& p =
        Picture("RedPoint", b.gameObject().transform, "Art/UI/Kit/red_point", kTopRight, {4, 4}, {48, 48})
            .gameObject();
    p.SetActive(false);
    return p;
  };
  dlg.equipRedPoint = redPoint(equip);
  dlg.skillRedPoint = redPoint(skill);

  // The idle reward's red point: a child of the panel itself, on the idle button's upper corner.
  GameObject& point = Node("HangPoint", r, kTopRight, {-kHangRight + 14, -kHangTop + 10}, {48, 48});
  engine::Image& dot = point.AddComponent<engine::Image>();
  dot.sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Kit/red_point");
  dot.raycastTarget = false;
  point.SetActive(false);
  dlg.hangPoint = point;

  dlg.shop = shop;
  dlg.set = set;
  dlg.skill = skill;
  dlg.skin = skin;
  dlg.hanging = hang;
  dlg.equip = equip;
  dlg.sevenDay = seven;
  dlg.coinText = coins.text;
  dlg.lvSlot = engine::Resources::Load<GameObject>(kLvSlotTemplate);
  dlg.content = levels;
}

}  // namespace

void BuildHomeScene() {
  RunBootIfSkipped();
  BuildMenuCamera();
  // Before the labels, so the language default is in place when they start.
  GameObject::Create("LocalizationManager").AddComponent<game::LocalizationManager>();
  BuildAudioManager("Music/HomeBgm");
  // The advert service: the first home scene's one survives; those of later visits go by themselves.
  GameObject::Create("Ads").AddComponent<game::Ads>();
  SceneCanvas c = BuildSceneCanvas(false);
  // Home toasts stand at the foot of the screen, on the row of round buttons (under a window's
  // dim layer then): in the middle they would cover the windows' own buttons, such as the skill
  // bubble's learn button over the rung the player just tapped.
  auto& toasts = c.pop->AddComponent<game::ToastPlace>();
  toasts.anchor = kBottom;
  toasts.position = {0, 4};
  BuildOpenDlg(*c.canvas);
  BuildFader();
}

}  // namespace content
