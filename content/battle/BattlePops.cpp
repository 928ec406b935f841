// SPDX-License-Identifier: MIT
// The battle's pop-up templates under "Prefabs/Pop/": the banners (start, next layer, boss
// warning), the pause window with its countdown and leave confirmation, the two result windows,
// the revive offer and the repair-tool offer, and the chip icon they show.
#include "content/battle/StatsBlock.h"
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/BeginStartPop.h"
#include "game/battle_ui/EndPop.h"
#include "game/battle_ui/GameStartPop.h"
#include "game/battle_ui/GuidePop.h"
#include "game/battle_ui/ItemUsePop.h"
#include "game/battle_ui/PausePop.h"
#include "game/battle_ui/ResurrectionGetPop.h"
#include "game/battle_ui/SmallInfoPop.h"
#include "game/battle_ui/WinPop.h"
#include "game/localization/LocalText.h"

using namespace engine;
using namespace content::ui;

namespace {

const Color kRedInk = Color::Hex(0x7a1010);

void Root(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
}

// A rounded window with a ribbon title; returns the panel's object.
GameObject& Window(Transform& parent, Vector2 size, const Words& title) {
  Image& panel = Panel("Panel", parent, kCenter, {0, 0}, size);
  Image& ribbon = SlicedPicture("Title", panel.transform(), "Art/UI/Kit/panel_title", kTop, {0, 40},
                                {std::min(size.x - 80, 620.f), 120});
  Label("Text", ribbon.transform(), title, kCenter, {0, 8}, {560, 96},
        TextStyle::Banner(50, palette::kTitleOutline));
  return panel.gameObject();
}

// A window pop-up: the root fills the screen, a dim layer of `dim` alpha takes the taps behind the
// window; returns the window's panel, where the content goes.
Transform& WindowPop(GameObject& root, float dim, Vector2 size, const Words& title) {
  Root(root);
  Dim(root.transform, dim);
  return Window(root.transform, size, title).transform;
}

// The windows' buttons are silent (each pop-up plays its own click) and their labels keep their size.
Button& WindowButton(const std::string& name, Transform& w, Vector2 pos, Vector2 size, ButtonColor color,
                     const Words& label, float fontSize = 42) {
  return TextButton(name, w, label, color, kCenter, pos, size,
                    TextStyle::Banner(fontSize, palette::kButtonOutline), false);
}

// The banners' strip: across the screen less a margin, whatever its aspect, in the top band below
// the level caption and the boss bar, so the character in the middle and the controls along the
// bottom stay in sight.
Image& BannerStrip(GameObject& root, const char* sprite, const Words& text, Color outline) {
  Image& strip = SlicedPicture("Strip", root.transform, sprite, kTop, {0, -300}, {1500, 160});
  auto* rt = strip.GetComponent<RectTransform>();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetSizeDelta({-120, 160});
  rt->SetAnchoredPosition({0, -300});
  Text& label =
      Label("Text", strip.transform(), text, kCenter, {0, 0}, {1400, 140}, TextStyle::Banner(72, outline));
  label.GetComponent<RectTransform>()->SetStretch();
  label.GetComponent<RectTransform>()->SetOffsets({40, 10}, {-40, -10});
  return strip;
}

// A banner that goes by itself; it takes no taps.
void BannerPop(GameObject& root, const Words& text, const char* sprite, Color outline, float destroyTime) {
  Root(root);
  BannerStrip(root, sprite, text, outline);
  root.AddComponent<game::GameStartPop>().destroyTime = destroyTime;
}

PrefabRegistration gameStart("Prefabs/Pop/GameStartPop", [](GameObject& root) {
  BannerPop(root, Tr("Pop_GameStart"), "Art/UI/Kit/panel_dark", palette::kBannerOutline, 1.5f);
});

PrefabRegistration nextLayer("Prefabs/Pop/NextLayerStartPop", [](GameObject& root) {
  BannerPop(root, Tr("Pop_NextLayer"), "Art/UI/Kit/panel_dark", palette::kBannerOutline, 1.5f);
});

PrefabRegistration warning("Prefabs/Pop/WarningPop", [](GameObject& root) {
  Root(root);
  Image& tint = StretchNode("Tint", root.transform).AddComponent<Image>();
  tint.color = Color::Hex(0xff2020, 0.18f);
  tint.raycastTarget = false;
  BannerStrip(root, "Art/UI/Kit/panel_dark", Tr("Pop_Warning"), kRedInk).color = Color::Hex(0xffb0a0);
  // Stands for the 3 s before the boss comes in.
  root.AddComponent<game::GameStartPop>().destroyTime = 3;
});

PrefabRegistration pause("Prefabs/Pop/PausePop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.55f, {820, 700}, Tr("Pop_Pause"));
  Text& lv = Label("LvText", w, "", kTop, {0, -130}, {700, 70}, TextStyle::Fixed(40));
  lv.bold = true;
  Button& goOn = WindowButton("GoOn", w, {0, 30}, {460, 120}, ButtonColor::Green, Tr("Btn_Resume"));
  goOn.focusFirst = true;
  Button& back = WindowButton("Return", w, {0, -110}, {460, 120}, ButtonColor::Gray, Tr("Btn_Home"));
  Button& shop = WindowButton("Shop", w, {0, -250}, {460, 120}, ButtonColor::Blue, Tr("Btn_Shop"));
  auto& pop = root.AddComponent<game::PausePop>();
  pop.lvText = Ref<Text>(lv);
  pop._goOn = Ref<Button>(goOn);
  pop._return = Ref<Button>(back);
  pop._shop = Ref<Button>(shop);
});

PrefabRegistration countdown("Prefabs/Pop/BeginStartPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.35f);
  Image& disc = Picture("Disc", root.transform, "Art/UI/Kit/btn_round_blue", kCenter, {0, 60}, {300, 300});
  Text& n = Label("Text", disc.transform(), "3", kCenter, {0, 8}, {280, 260}, TextStyle::Banner(180));
  Label("Hint", root.transform, Tr("Pop_Ready"), kCenter, {0, -160}, {900, 80}, TextStyle::Banner(48));
  root.AddComponent<game::BeginStartPop>().text = Ref<Text>(n);
});

PrefabRegistration smallInfo("Prefabs/Pop/SmallInfoPop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.55f, {760, 520}, Tr("Pop_Tip"));
  Label("Text", w, Tr("Pop_Leave"), kCenter, {0, 50}, {640, 140}, TextStyle::Fixed(42));
  Button& yes = WindowButton("Yes", w, {-170, -150}, {280, 116}, ButtonColor::Red, Tr("Btn_Leave"));
  Button& no = WindowButton("No", w, {170, -150}, {280, 116}, ButtonColor::Green, Tr("Btn_Stay"));
  no.focusFirst = true;  // a second press of A stays in the battle
  auto& pop = root.AddComponent<game::SmallInfoPop>();
  pop._yes = Ref<Button>(yes);
  pop._no = Ref<Button>(no);
});

// The reward block of the result windows: a coin line and a row of chip icons.
struct RewardBlock {
  Text* coins;
  GameObject* chips;
};
RewardBlock Rewards(Transform& w, float y) {
  // An inset well behind the coin line; the chips won stand in a row under it.
  Image& well = SlicedPicture("Well", w, "Art/UI/Kit/panel_dark", kCenter, {0, y}, {820, 124});
  well.color = Color::Hex(0xffffff, 0.22f);
  // The coin and its sum read as one centred group, with air between the two.
  Picture("Coin", w, "Art/UI/Kit/coin", kCenter, {-200, y}, {84, 84});
  Text& coins = Label("CoinText", w, game::LocalFormat("Pop_CoinsGot", "获得钱币：{0}", 0), kCenter, {140, y},
                      {560, 80}, TextStyle::Fixed(46));
  coins.bold = true;
  coins.alignment = TextAnchor::MiddleLeft;
  GameObject& chips = Node("ChipGroup", w, kCenter, {0, y - 135}, {700, 120});
  auto& row = chips.AddComponent<LayoutRow>();
  row.spacing = 16;
  row.childAlignment = TextAnchor::MiddleCenter;
  return {&coins, &chips};
}

// Hands a result window's component its reward block and the chip icon template.
template <class Pop>
void GiveRewards(Pop& pop, const RewardBlock& r) {
  pop.coinText = Ref<Text>(*r.coins);
  pop.chipGroup = Ref<GameObject>(r.chips);
  pop.chipIns = Prefabs::Get("Prefabs/Pop/EquipChipIcon");
}

PrefabRegistration endPop("Prefabs/Pop/EndPop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.65f, {980, 840}, Tr("Pop_Lose"));
  Text& lvInfo = Label("LvInfoText", w, "", kTop, {0, -125}, {860, 70}, TextStyle::Fixed(42));
  lvInfo.bold = true;
  content::RunStatsBlock(w, {0, 120});
  RewardBlock r = Rewards(w, -45);  // between the figures and the buttons
  Button& next = WindowButton("Next", w, {-300, -310}, {270, 120}, ButtonColor::Blue, Tr("Btn_Home"), 40);
  Button& restart =
      WindowButton("Restart", w, {0, -310}, {270, 120}, ButtonColor::Green, Tr("Btn_Restart"), 40);
  Button& shop = WindowButton("Shop", w, {300, -310}, {270, 120}, ButtonColor::Blue, Tr("Btn_Shop"), 40);
  auto& pop = root.AddComponent<game::EndPop>();
  pop._next = Ref<Button>(next);
  pop._restart = Ref<Button>(restart);
  pop._shop = Ref<Button>(shop);
  GiveRewards(pop, r);
  pop.lvInfoText = Ref<Text>(lvInfo);
});

PrefabRegistration winPop("Prefabs/Pop/WinPop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.55f, {980, 840}, Tr("Pop_Win"));
  for (int i = 0; i < 3; ++i) {
    float side = i == 1 ? 130.f : 105.f;
    Picture("Star" + std::to_string(i), w, "Art/UI/Kit/star", kTop,
            {(i - 1) * 140.f, i == 1 ? -110.f : -130.f}, {side, side});
  }
  content::RunStatsBlock(w, {0, 130});
  RewardBlock r = Rewards(w, -25);
  Text& unlock = Label("UnlockInfoText", w, "", kCenter, {0, -230}, {800, 60},
                       TextStyle::Fixed(42, Color::Hex(0x2f7d32)));
  unlock.bold = true;
  unlock.gameObject().SetActive(false);
  // "Home" sits where the defeat window has its own way home, so the thumb finds it in both.
  Button& home = WindowButton("Home", w, {-250, -320}, {330, 120}, ButtonColor::Green, Tr("Btn_Home"), 40);
  Button& shop = WindowButton("Shop", w, {250, -320}, {330, 120}, ButtonColor::Blue, Tr("Btn_Shop"), 40);
  auto& pop = root.AddComponent<game::WinPop>();
  pop._home = Ref<Button>(home);
  pop._shop = Ref<Button>(shop);
  GiveRewards(pop, r);
  pop.unlockInfoText = Ref<Text>(unlock);
});

PrefabRegistration itemUse("Prefabs/Pop/ItemUsePop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.65f, {860, 640}, Tr("Pop_Revive"));
  Picture("Item", w, "Art/Item/Resurrection", kCenter, {0, 110}, {150, 150});
  Label("Text", w, Tr("Pop_ReviveTip"), kCenter, {0, -30}, {760, 110}, TextStyle::Fixed(42));
  Button& end = WindowButton("EndBtn", w, {-190, -200}, {320, 120}, ButtonColor::Gray, Tr("Btn_GiveUp"));
  Button& use = WindowButton("UseBtn", w, {190, -200}, {320, 120}, ButtonColor::Green, Tr("Btn_Revive"));
  auto& pop = root.AddComponent<game::ItemUsePop>();
  pop.useBtn = Ref<GameObject>(use.gameObject());
  pop.endBtn = Ref<GameObject>(end.gameObject());
});

// The tutorial's guide: how to move, throw and recall; closing it lets the battle run.
PrefabRegistration guidePop("Prefabs/Pop/GuidePop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.6f, {980, 660}, Tr("Pop_Guide"));
  Picture("Stick", w, "Art/UI/Kit/joystick_bg", kCenter, {-250, 100}, {170, 170});
  Picture("Hand", w, "Art/UI/Kit/hand", kCenter, {-220, 60}, {110, 110});
  Picture("Fire", w, "Art/UI/Kit/btn_fire", kCenter, {250, 100}, {170, 170});
  Label("Text", w, Tr("Guide_Text"), kCenter, {0, -90}, {860, 150}, TextStyle::Fixed(38));
  Button& close = WindowButton("Close", w, {0, -240}, {360, 116}, ButtonColor::Green, Tr("Btn_Confirm"));
  root.AddComponent<game::GuidePop>().close = Ref<Button>(close);
});

PrefabRegistration resurrectionGet("Prefabs/Pop/ResurrectionGetPop", [](GameObject& root) {
  Transform& w = WindowPop(root, 0.5f, {860, 620}, Tr("Pop_Tip"));
  Label("Text", w, Tr("Pop_NoToolTip"), kCenter, {0, 60}, {760, 140}, TextStyle::Fixed(42));
  Button& get = WindowButton("Get", w, {-190, -150}, {320, 120}, ButtonColor::Blue, Tr("Btn_GoShop"));
  Button& start =
      WindowButton("Start", w, {190, -150}, {320, 120}, ButtonColor::Green, Tr("Btn_StartAnyway"));
  Button& close = ImageButton("Close", w, "Art/UI/Kit/close", kTopRight, {10, 10}, {100, 100});
  auto& pop = root.AddComponent<game::ResurrectionGetPop>();
  pop.get = Ref<Button>(get);
  pop.start = Ref<Button>(start);
  pop.close = Ref<Button>(close);
});

}  // namespace
