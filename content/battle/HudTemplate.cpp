// SPDX-License-Identifier: MIT
// The battle HUD "Prefabs/Hud/Hud": hearts and level caption along the top, the boss bar under
// them, the between-levels banner, the tutorial hints, the pause button, and the joystick panel
// and fire button along the bottom (swapped by "BtnPos").
#include "content/player/PlayerContent.h"
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle_ui/GuideHand.h"
#include "game/battle_ui/GuidePop.h"
#include "game/battle_ui/HudManager.h"
#include "game/player/InputMgr.h"
#include "game/player/VirtualJoystick.h"

using namespace engine;
using namespace content::ui;

namespace {

PrefabRegistration heart("Prefabs/Hud/HpSlot", [](GameObject& root) {
  root.AddComponent<RectTransform>().Place({0, 1}, {0, 0}, {84, 84});
  Image& img = root.AddComponent<Image>();
  img.sprite = Art("Art/UI/Kit/heart_full");
  img.preserveAspect = true;
  img.raycastTarget = false;
});

// The parts inside the HUD's pieces that its behaviour works on, handed to it once it is added (after
// the pieces, so their components start first).
struct HudParts {
  Ref<RectTransform> panelBg;
  Ref<game::VirtualJoystick> stick;
  Ref<Slider> bossSlider;
  Ref<GameObject> guideLeft, guideRight;
};

// The joystick's touch area: the lower part of one side of the screen; the stick inside it fades to
// 20 % while idle.
GameObject& InputPanel(Transform& hud, HudParts& parts) {
  GameObject& panel = Node("InputPanel", hud, {0, 0}, {480, 400}, {960, 800});
  panel.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  GameObject& bg = Node("BG", panel.transform, {0, 0}, {340, 200}, {300, 300});
  bg.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  parts.stick = Ref<game::VirtualJoystick>(playercontent::AddJoystick(panel));
  parts.panelBg = Ref<RectTransform>(bg.GetComponent<RectTransform>());
  return panel;
}

GameObject& BossBar(Transform& hud, HudParts& parts) {
  GameObject& bar = Node("BossHp", hud, kTop, {0, -170}, {820, 92});
  Image& frame = SlicedPicture("Slider", bar.transform, "Art/UI/Kit/progress_bg", kBottom, {0, 0}, {820, 56});
  Image& fill =
      SlicedPicture("Fill", frame.transform(), "Art/UI/Kit/progress_fill", kLeft, {0, 0}, {820, 56});
  fill.color = Color::Hex(0xff5a4a);
  fill.GetComponent<RectTransform>()->SetStretch();
  auto& slider = frame.gameObject().AddComponent<Slider>();
  slider.interactable = false;  // shows the boss's health; not a control
  slider.fillRect = Ref<RectTransform>(fill.GetComponent<RectTransform>());
  slider.minValue = 0;
  parts.bossSlider = Ref<Slider>(slider);
  Label("Name", bar.transform, "BOSS", kTop, {0, 10}, {400, 50},
        TextStyle::Banner(38, palette::kTitleOutline));
  bar.SetActive(false);
  return bar;
}

GameObject& Guide(Transform& hud, HudParts& parts) {
  GameObject& guide = StretchNode("Guide", hud);
  // A hint that takes two lines (the English fire hint) shrinks until they sit inside the strip
  // with room above and below, instead of filling it to its rim.
  TextStyle hint = TextStyle::Banner(40);
  hint.bestFit = true;
  // Each hint stands just above its control, below the banners and clear of the arena's centre
  // where the character starts.
  GameObject& left =
      SlicedPicture("Left", guide.transform, "Art/UI/Kit/toast_bg", kBottomLeft, {60, 380}, {720, 120})
          .gameObject();
  PadWords(Label("Text", left.transform, Tr("Guide_Move"), kCenter, {0, 0}, {680, 84}, hint), "Guide_Move",
           "Guide_MovePad");
  // The hand points at where the stick waits, and steps aside while the player steers.
  Image& hand = Picture("GuideHand", left.transform, "Art/UI/Kit/hand", kBottomLeft, {220, -320}, {140, 140});
  hand.gameObject().AddComponent<game::GuideHand>()._virtualJoystick = parts.stick;
  guide.AddComponent<game::GuideManager>();
  GameObject& right =
      SlicedPicture("Right", guide.transform, "Art/UI/Kit/toast_bg", kBottomRight, {-60, 380}, {720, 120})
          .gameObject();
  PadWords(Label("Text", right.transform, Tr("Guide_Fire"), kCenter, {0, 0}, {680, 84}, hint), "Guide_Fire",
           "Guide_FirePad");
  right.SetActive(false);
  guide.SetActive(false);
  parts.guideLeft = Ref<GameObject>(left);
  parts.guideRight = Ref<GameObject>(right);
  return guide;
}

PrefabRegistration hud("Prefabs/Hud/Hud", [](GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  Transform& t = root.transform;
  HudParts parts;

  GameObject& panel = InputPanel(t, parts);  // first: under every button

  // The hearts end clear of the level caption at 4:3 (whose ribbon starts 440 in); more of them
  // than fit close up instead of running under it.
  GameObject& hearts = Node("HpContent", t, {0, 1}, {48, -40}, {370, 90});
  auto& row = hearts.AddComponent<LayoutRow>();
  row.spacing = 10;
  row.squeeze = true;
  row.childAlignment = TextAnchor::MiddleLeft;

  Image& capBg = SlicedPicture("LvBar", t, "Art/UI/Kit/panel_title", kTop, {0, -28}, {560, 104});
  Text& caption = Label("LvText", capBg.transform(), "", kCenter, {0, 6}, {500, 90},
                        TextStyle::Banner(50, palette::kTitleOutline));

  GameObject& boss = BossBar(t, parts);

  GameObject& next =
      SlicedPicture("NextLvInfo", t, "Art/UI/Kit/panel_dark", kTop, {0, -300}, {640, 140}).gameObject();
  Label("Text", next.transform, Tr("Hud_NextLv"), kCenter, {0, 0}, {600, 120}, TextStyle::Banner(72));

  GameObject& guide = Guide(t, parts);

  Button& fire = ImageButton("FireBtn", t, "Art/UI/Kit/btn_fire", kBottomRight, {-240, 220}, {240, 240});
  fire.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Label("Text", fire.transform(), Tr("Hud_Fire"), kBottom, {0, -30}, {240, 60}, TextStyle::Banner(34));

  Button& pause = ImageButton("PauseBtn", t, "Art/UI/Kit/btn_pause", kTopRight, {-40, -36}, {116, 116});
  // A pad throws with A and pauses with Start: the d-pad steers here and walks no focus.
  fire.navigable = false;
  pause.navigable = false;

  auto& hudManager = root.AddComponent<game::HudManager>();
  hudManager.hpContent = Ref<GameObject>(hearts);
  hudManager.hpSlot = Prefabs::Get("Prefabs/Hud/HpSlot");
  hudManager.fireBtn = Ref<Button>(fire);
  hudManager.lvText = Ref<Text>(caption);
  hudManager.nextLvInfo = Ref<GameObject>(next);
  hudManager.guideObj = Ref<GameObject>(guide);
  hudManager.guideLeft = parts.guideLeft;
  hudManager.guideRight = parts.guideRight;
  hudManager.pauseBtn = Ref<Button>(pause);
  hudManager.bossHp = Ref<GameObject>(boss);
  hudManager.bossSlider = parts.bossSlider;
  hudManager.inputPanel = Ref<GameObject>(panel);
  hudManager.inputPanelBg = parts.panelBg;
  root.AddComponent<game::InputMgr>()._virtualJoystick = parts.stick;
});

}  // namespace
