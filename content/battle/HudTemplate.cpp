// The battle HUD "Prefabs/Hud/Hud": hearts and level caption along the top, the boss bar under
// them, the between-levels banner, the tutorial hints, the pause button, and the joystick panel
// and fire button along the bottom (swapped by "BtnPos").
#include "content/battle/BattleUi.h"
#include "content/player/PlayerContent.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle_ui/HudManager.h"
#include "game/player/InputMgr.h"

using namespace engine;
using namespace battleui;

namespace {

PrefabRegistration heart("Prefabs/Hud/HpSlot", [](GameObject& root) {
  root.AddComponent<RectTransform>().Place({0, 1}, {0, 0}, {84, 84});
  Image& img = root.AddComponent<Image>();
  img.sprite = Art("Art/UI/Kit/heart_full");
  img.preserveAspect = true;
  img.raycastTarget = false;
});

// The joystick's touch area: the lower part of one side of the screen; the stick inside it fades to
// 20 % while idle.
GameObject& InputPanel(Transform& hud) {
  GameObject& panel = Node("InputPanel", hud, {0, 0}, {480, 400}, {960, 800});
  panel.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  GameObject& bg = Node("BG", panel.transform, {0, 0}, {340, 200}, {300, 300});
  bg.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  playercontent::AddJoystick(panel);
  return panel;
}

GameObject& BossBar(Transform& hud) {
  GameObject& bar = Node("BossHp", hud, {0.5f, 1}, {0, -170}, {820, 92});
  Image& frame = Picture("Slider", bar.transform, {0.5f, 0}, {0, 0}, {820, 56}, "Art/UI/Kit/progress_bg", true);
  Image& fill = Picture("Fill", frame.transform(), {0, 0.5f}, {0, 0}, {820, 56}, "Art/UI/Kit/progress_fill", true);
  fill.color = Color::Hex(0xff5a4a);
  fill.raycastTarget = false;
  fill.GetComponent<RectTransform>()->SetStretch();
  auto& slider = frame.gameObject().AddComponent<Slider>();
  slider.interactable = false;  // shows the boss's health; not a control
  slider.fillRect = Ref<RectTransform>(fill.GetComponent<RectTransform>());
  slider.minValue = 0;
  frame.raycastTarget = false;
  Banner("Name", bar.transform, {0.5f, 1}, {0, 10}, {400, 50}, "BOSS", 38, Color::Hex(0x5a1e12));
  bar.SetActive(false);
  return bar;
}

GameObject& Guide(Transform& hud) {
  GameObject& guide = Stretch("Guide", hud);
  // Each hint stands just above its control, clear of the arena's centre where the character starts.
  GameObject& left = Node("Left", guide.transform, {0, 0}, {60, 650}, {720, 120});
  Image& lbg = left.AddComponent<Image>();
  lbg.sprite = Art("Art/UI/Kit/toast_bg");
  lbg.type = Image::Type::Sliced;
  lbg.raycastTarget = false;
  Banner("Text", left.transform, kCenter, {0, 0}, {680, 100}, "按住左下方拖动，移动角色", 40);
  GameObject& right = Node("Right", guide.transform, {1, 0}, {-60, 420}, {720, 120});
  Image& rbg = right.AddComponent<Image>();
  rbg.sprite = Art("Art/UI/Kit/toast_bg");
  rbg.type = Image::Type::Sliced;
  rbg.raycastTarget = false;
  Banner("Text", right.transform, kCenter, {0, 0}, {680, 100}, "点击右下方按钮，投掷或收回流星锤", 40);
  right.SetActive(false);
  guide.SetActive(false);
  return guide;
}

PrefabRegistration hud("Prefabs/Hud/Hud", [](GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  Transform& t = root.transform;

  GameObject& panel = InputPanel(t);  // first: under every button

  GameObject& hearts = Node("HpContent", t, {0, 1}, {48, -40}, {620, 90});
  auto& row = hearts.AddComponent<LayoutRow>();
  row.spacing = 10;
  row.childAlignment = TextAnchor::MiddleLeft;

  Image& capBg = Picture("LvBar", t, {0.5f, 1}, {0, -28}, {560, 104}, "Art/UI/Kit/panel_title", true);
  capBg.raycastTarget = false;
  Text& caption = Banner("LvText", capBg.transform(), kCenter, {0, 6}, {500, 90}, "", 50, Color::Hex(0x5a1e12));

  GameObject& boss = BossBar(t);

  GameObject& next = Node("NextLvInfo", t, kCenter, {0, 180}, {760, 170});
  Image& nbg = next.AddComponent<Image>();
  nbg.sprite = Art("Art/UI/Kit/panel_dark");
  nbg.type = Image::Type::Sliced;
  nbg.raycastTarget = false;
  Banner("Text", next.transform, kCenter, {0, 0}, {720, 140}, "下一关！", 84, Color::Hex(0x1d2a3a));

  GameObject& guide = Guide(t);

  Image& fireImg = Picture("FireBtn", t, {1, 0}, {-240, 220}, {240, 240}, "Art/UI/Kit/btn_fire");
  fireImg.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Button& fire = fireImg.gameObject().AddComponent<Button>();
  Banner("Text", fireImg.transform(), {0.5f, 0}, {0, -30}, {240, 60}, "投掷 / 收回", 34);

  Image& pauseImg = Picture("PauseBtn", t, {1, 1}, {-40, -36}, {116, 116}, "Art/UI/Kit/btn_pause");
  Button& pause = pauseImg.gameObject().AddComponent<Button>();

  auto& hudManager = root.AddComponent<game::HudManager>();
  hudManager.hpContent = Ref<GameObject>(hearts);
  hudManager.hpSlot = Prefabs::Get("Prefabs/Hud/HpSlot");
  hudManager.fireBtn = Ref<Button>(fire);
  hudManager.lvText = Ref<Text>(caption);
  hudManager.nextLvInfo = Ref<GameObject>(next);
  hudManager.guideObj = Ref<GameObject>(guide);
  hudManager.pauseBtn = Ref<Button>(pause);
  hudManager.bossHp = Ref<GameObject>(boss);
  hudManager.inputPanel = Ref<GameObject>(panel);
  root.AddComponent<game::InputMgr>();
});

}  // namespace
