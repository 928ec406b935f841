// SPDX-License-Identifier: MIT
// "Prefabs/Pop/ChooseCardPop" and its slot "Prefabs/Pop/CardSlot": three big cards in a row (each
// card is one button: its picture and what it does), and under them the orange advert button that
// deals a fresh set.
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/ChooseCardPop.h"

using namespace engine;
using namespace content::ui;

namespace {

constexpr Vector2 kSlotSize{380, 540};

PrefabRegistration cardSlot("Prefabs/Pop/CardSlot", [](GameObject& root) {
  root.AddComponent<RectTransform>().Place(kTopLeft, {0, 0}, kSlotSize);
  auto& slot = root.AddComponent<game::CardSlot>();
  Image& face = Panel("Card", root.transform, kCenter, {0, 0}, kSlotSize);
  Button& pick = face.gameObject().AddComponent<Button>();
  AddClickSound(pick);
  // A warm well behind the picture, so the card art reads on the light panel.
  Image& well = SlicedPicture("Well", face.transform(), "Art/UI/Kit/panel_dark", kTop, {0, -34}, {300, 300});
  Image& art = Picture("Image", well.transform(), "", kCenter, {0, 0}, {260, 260});
  // The words keep inside the card's inner rim (some 25 units in from its edge) with a margin:
  // at 330 wide a full line ran over the rim on both sides.
  TextStyle body = TextStyle::Body();
  body.size = 33;  // nine Chinese characters a line
  body.bold = true;
  Text& des = Label("Des", face.transform(), "", kBottom, {0, 40}, {300, 170}, body);
  slot.image = Ref<GameObject>(art.gameObject());
  slot.des = Ref<Text>(des);
  slot.btn = Ref<Button>(pick);
});

PrefabRegistration chooseCard("Prefabs/Pop/ChooseCardPop", [](GameObject& root) {
  PopOptions opts;
  opts.maskCloses = false;  // a card must be chosen
  opts.closeButton = false;
  PopFrame f = BuildPopFrame(root, {1340, 860}, Tr("Pop_ChooseCard"), opts);
  auto& pop = root.AddComponent<game::ChooseCardPop>();
  GameObject& row = Node("Content", *f.body, kTop, {0, -100}, {1240, kSlotSize.y});
  auto& layout = row.AddComponent<LayoutRow>();
  layout.spacing = 40;
  layout.childAlignment = TextAnchor::MiddleCenter;
  Button& again =
      TextButton("AdsBtn", *f.body, Tr("Btn_ChangeCard"), ButtonColor::Orange, kBottom, {30, 44}, {520, 116});
  Picture("Badge", again.transform(), "Art/UI/Kit/ad_badge", kLeft, {-44, 0}, {96, 96});
  pop.cardSlot = Prefabs::Get("Prefabs/Pop/CardSlot");
  pop.content = Ref<GameObject>(row);
  pop.btn = Ref<Button>(again);
});

}  // namespace
