// SPDX-License-Identifier: MIT
// The result window of a mode's run, under "Prefabs/Pop/ModeResultPop".
#include "content/battle/StatsBlock.h"
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/ModeResultPop.h"
#include "game/localization/LocalText.h"

using namespace engine;
using namespace content::ui;

namespace {

// Builds the result window in code: a dimmed, stretched root holds a fixed-size panel, and the
// panel holds the ribbon, two figure lines, the stats block, the coin row and two buttons. The
// texts that depend on the run start empty or at zero. The game::ModeResultPop added at the end
// takes references to those texts and to both buttons, so it has to come after they are built. The
// stats block brings its own view and is not wired here.
PrefabRegistration modeResult("Prefabs/Pop/ModeResultPop", [](GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  Dim(root.transform, 0.6f);
  Image& panel = Panel("Panel", root.transform, kCenter, {0, 0}, {980, 840});
  Transform& w = panel.transform();
  Image& ribbon = SlicedPicture("Title", w, "Art/UI/Kit/panel_title", kTop, {0, 40}, {620, 120});
  Text& title = Label("Text", ribbon.transform(), "", kCenter, {0, 8}, {560, 96},
                      TextStyle::Banner(46, palette::kTitleOutline));
  Text& figure = Label("Figure", w, "", kTop, {0, -130}, {860, 76}, TextStyle::Fixed(50));
  figure.bold = true;
  Text& best = Label("Best", w, "", kTop, {0, -205}, {860, 60}, TextStyle::Fixed(40, Color::Hex(0x2f7d32)));
  best.bold = true;
  content::RunStatsBlock(w, {0, 40});
  Image& well = SlicedPicture("Well", w, "Art/UI/Kit/panel_dark", kCenter, {0, -125}, {820, 110});
  well.color = Color::Hex(0xffffff, 0.22f);
  Picture("Coin", w, "Art/UI/Kit/coin", kCenter, {-200, -125}, {80, 80});
  Text& coins = Label("CoinText", w, game::LocalFormat("Pop_CoinsGot", "获得钱币：{0}", 0), kCenter,
                      {140, -125}, {560, 76}, TextStyle::Fixed(44));
  coins.bold = true;
  // Left-aligned so that a longer amount grows away from the coin: the box is 560 wide around x
  // 140, so it starts at -140, 20 past the coin's right edge at -160.
  coins.alignment = TextAnchor::MiddleLeft;
  Button& home = TextButton("Home", w, Tr("Btn_Home"), ButtonColor::Blue, kCenter, {-220, -310}, {340, 120},
                            TextStyle::Banner(40, palette::kButtonOutline), false);
  Button& again = TextButton("Again", w, Tr("Btn_Again"), ButtonColor::Green, kCenter, {220, -310},
                             {340, 120}, TextStyle::Banner(40, palette::kButtonOutline), false);
  again.focusFirst = true;
  auto& pop = root.AddComponent<game::ModeResultPop>();
  pop.title = Ref<Text>(title);
  pop.figure = Ref<Text>(figure);
  pop.best = Ref<Text>(best);
  pop.coinText = Ref<Text>(coins);
  pop._home = Ref<Button>(home);
  pop._again = Ref<Button>(again);
});

}  // namespace
