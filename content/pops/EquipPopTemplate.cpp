// SPDX-License-Identifier: MIT
// "Prefabs/Pop/EquipPop": the equipment window. At the left a list of the equipment kinds (one
// EquipSlot card each, scrolling when there are more than fit); at the right the chosen piece:
// its picture, name and effect, the chips towards the next level, and the level-up and
// put-on / take-off buttons. Also "Prefabs/Pop/ChestOpenPop", the chip chest, and the chip icon
// every chip source shows.
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/EquipChip.h"
#include "game/localization/LocalText.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/EquipChipChest.h"
#include "game/screens/EquipPop.h"
#include "game/screens/EquipSlot.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Transform;

constexpr const char* kSlot = "Prefabs/Pop/EquipSlot";
constexpr const char* kChipIcon = "Prefabs/Pop/EquipChipIcon";
constexpr Vector2 kSlotSize{540, 196};

// One kind: the card is the button; its picture at the left, then the name, the chips towards the
// next level and the in-use badge in the corner. "Text" says why a card is grey.
engine::PrefabRegistration equipSlot(kSlot, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kTopLeft, {0, 0}, kSlotSize);
  Image& card = SlicedPicture("Btn", root.transform, "Art/UI/Kit/slot_card", kCenter, {0, 0}, kSlotSize);
  card.raycastTarget = true;
  engine::Button& btn = card.gameObject().AddComponent<engine::Button>();
  btn.pressedScale = 0.97f;
  AddClickSound(btn);
  Transform& c = card.transform();
  Image& icon = Picture("Icon", c, "", kLeft, {24, 0}, {150, 150});
  TextStyle name = TextStyle::Fixed(38);
  name.bold = true;
  name.align = engine::TextAnchor::MiddleLeft;
  engine::Text& title = Label("Name", c, "", kTopLeft, {196, -22}, {300, 56}, name);
  engine::Slider& bar = ProgressBar("Slider", c, kBottomLeft, {196, 40}, {300, 46});
  TextStyle count = TextStyle::Number();
  count.size = 30;
  engine::Text& n = Label("Count", bar.transform(), "0/0", kCenter, {0, 2}, {280, 40}, count);
  TextStyle status = TextStyle::Fixed(34, engine::Color::Hex(0x4a4f60));
  status.bold = true;
  status.align = engine::TextAnchor::MiddleLeft;
  engine::Text& why = Label("Text", c, "", kBottomLeft, {196, 36}, {300, 56}, status);
  GameObject& use = Picture("Use", c, "Art/UI/Kit/badge_use", kTopRight, {-10, -10}, {72, 72}).gameObject();
  use.SetActive(false);

  auto& slot = root.AddComponent<game::EquipSlot>();
  slot.btn = btn;
  slot.btnText = why;
  slot.equipImg = icon;
  slot.equipName = title;
  slot.use = use;
  slot.slider = bar;
  slot.sliderText = n;
  slot.unlockImg = Art("Art/UI/Kit/slot_card_locked");
  slot.normalImg = Art("Art/UI/Kit/slot_card");
  slot.chosenImg = Art("Art/UI/Kit/slot_card_chosen");
});

engine::PrefabRegistration equipPop("Prefabs/Pop/EquipPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1360, 820}, Tr("Pop_Equip"));
  root.AddComponent<game::BackKeyClose>();
  auto& pop = root.AddComponent<game::EquipPop>();
  Transform& p = *f.body;

  ScrollList list =
      MakeScrollList("List", p, kLeft, {36, -10}, {kSlotSize.x + 24, 680}, ListDirection::Vertical, 18, 12);

  // The chosen piece, on a dark inset.
  Image& info = SlicedPicture("Info", p, "Art/UI/Kit/panel_dark", kRight, {-40, -10}, {700, 680});
  Transform& d = info.transform();
  Picture("Glow", d, "Art/UI/SkillPop/light", kTop, {0, -20}, {300, 300});
  Image& picture = Picture("Picture", d, "", kTop, {0, -50}, {240, 240});
  TextStyle big = TextStyle::Banner(50, palette::kTitleOutline);
  engine::Text& title = Label("Title", d, "", kTop, {0, -300}, {620, 70}, big);
  TextStyle body = TextStyle::Fixed(36, palette::kWhite);
  engine::Text& des = Label("Des", d, "", kTop, {0, -372}, {620, 64}, body);
  engine::Slider& bar = ProgressBar("Slider", d, kTop, {30, -466}, {480, 52});
  Picture("ChipIcon", bar.transform(), "Art/UI/Kit/chip", kLeft, {-80, 0}, {70, 70});  // hides with the bar
  TextStyle count = TextStyle::Number();
  count.size = 32;
  engine::Text& n = Label("Count", bar.transform(), "0/0", kCenter, {0, 2}, {440, 44}, count);
  engine::Button& lvUp =
      TextButton("LvUp", d, Tr("Btn_LvUp"), ButtonColor::Green, kBottom, {-160, 30}, {290, 116});
  // The window words this one itself (put on or take off).
  engine::Button& equip = TextButton("Equip", d, game::Local("Btn_Equip", "装备"), ButtonColor::Blue, kBottom,
                                     {160, 30}, {290, 116});

  pop.equipSlot = engine::Resources::Load<GameObject>(kSlot);
  pop.content = Ref<GameObject>(&list.content->gameObject());
  pop.closeBtn = *f.close;
  pop.lvUpBtn = lvUp;
  pop.equipBtn = equip;
  pop.equipBtnText = ButtonLabel(equip);
  pop.infoSprite = picture;
  pop.title = title;
  pop.des = des;
  pop.slider = bar;
  pop.sliderText = n;
  pop.luckSprite = Art("Art/UI/Kit/btn_gray");
  pop.equipSprite = Art("Art/UI/Kit/btn_blue");
  pop.lvUpSprite = Art("Art/UI/Kit/btn_green");
  pop.lvUpChip = engine::Resources::Load<engine::AudioClip>("Music/Unlock");
  pop.equipChip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
});

// The chip icon of every chip source: the chip's own picture (a tile of its kind).
engine::PrefabRegistration chipIcon(kChipIcon, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kTopLeft, {0, 0}, {120, 120});
  Image& icon = Picture("Icon", root.transform, "Art/UI/Kit/chip", kCenter, {0, 0}, {120, 120});
  root.AddComponent<game::EquipChip>().img = Ref<Image>(icon);
});

// The chest: no panel, the chest itself over the dim layer, the chips it gave in a row below it,
// and a hint that a tap closes it. The whole screen is the close button.
engine::PrefabRegistration chestPop("Prefabs/Pop/ChestOpenPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {900, 640}, Tr("Pop_Chest"), {false, false, PanelKind::Dark});
  f.panel->raycastTarget = false;  // a tap on the window closes it too
  Transform& p = *f.body;
  Image& chest = Picture("Chest", p, "Art/UI/Chest/chest_closed", kCenter, {0, 90}, {320, 320});
  GameObject& chips = Node("ChipGroup", p, kCenter, {0, -150}, {700, 140});
  auto& row = chips.AddComponent<engine::LayoutRow>();
  row.spacing = 30;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  Localize(Label("Hint", p, "点击任意处关闭", kBottom, {0, 24}, {700, 50}, TextStyle::Caption()),
           "Chest_Hint");
  root.AddComponent<game::BackKeyClose>();
  auto& chest_ = root.AddComponent<game::EquipChipChest>();
  chest_.chipGroup = Ref<GameObject>(&chips);
  chest_.chipIns = engine::Resources::Load<GameObject>(kChipIcon);
  chest_.mask = *f.mask;
  chest_.chest = chest;
  chest_.openSprite = Art("Art/UI/Chest/chest_open");
});

}  // namespace

}  // namespace content
