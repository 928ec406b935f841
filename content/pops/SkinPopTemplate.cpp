// SPDX-License-Identifier: MIT
// "Prefabs/Pop/SkinPop": the skin window. At the left the stage with the two skins in use (the
// character and its ball); at the right the two tabs (ball skins "Head", character skins "Body")
// over the list of the open tab's skins, one SkinSlot card each, scrolling when they do not fit.
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/localization/LocalText.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/SkinPop.h"
#include "game/screens/SkinPopTag.h"
#include "game/screens/SkinSlot.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Transform;

constexpr const char* kSlot = "Prefabs/Pop/SkinSlot";
constexpr Vector2 kSlotSize{700, 150};

// One skin: a card with its picture, its name and the use button at the right.
engine::PrefabRegistration skinSlot(kSlot, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kTopLeft, {0, 0}, kSlotSize);
  Image& card = SlicedPicture("Card", root.transform, "Art/UI/Kit/slot_card", kCenter, {0, 0}, kSlotSize);
  Transform& c = card.transform();
  Image& icon = Picture("Icon", c, "", kLeft, {20, 0}, {120, 120});
  TextStyle name = TextStyle::Fixed(38);
  name.bold = true;
  name.align = engine::TextAnchor::MiddleLeft;
  engine::Text& title = Label("Name", c, "", kLeft, {160, 0}, {260, 70}, name);
  // The slot words its button itself (use, in use, locked).
  engine::Button& btn =
      TextButton("Btn", c, game::Local("Btn_Use", "使用"), ButtonColor::Green, kRight, {-18, 0}, {250, 112});
  auto& slot = root.AddComponent<game::SkinSlot>();
  slot.btn = btn;
  slot.btnText = ButtonLabel(btn);
  slot.skinImg = icon;
  slot.skinName = title;
  slot.unlockImg = Art("Art/UI/Kit/btn_gray");
});

// A tab: its picture when off, the "Checkmark" picture over it when on, the "Label" on top.
game::SkinPop::SkinTab Tab(const std::string& name, Transform& parent, const Words& label, Vector2 pos) {
  Image& bg = SlicedPicture(name, parent, "Art/UI/SkinPop/tab_off", kBottomLeft, pos, {300, 104});
  bg.raycastTarget = true;
  Image& on = FullPicture("Checkmark", bg.transform(), "Art/UI/SkinPop/tab_on");
  on.type = Image::Type::Sliced;
  on.gameObject().SetActive(false);
  engine::Text& text =
      Label("Label", bg.transform(), label, kCenter, {0, 4}, {270, 80}, TextStyle::ButtonText());
  auto& toggle = bg.gameObject().AddComponent<engine::Toggle>();
  toggle.graphic = Ref<engine::Graphic>(on);
  toggle.pressedScale = 0.97f;
  return {Ref<engine::Toggle>(toggle), Ref<engine::Text>(text), Ref<GameObject>(on.gameObject())};
}

engine::PrefabRegistration skinPop("Prefabs/Pop/SkinPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1360, 820}, Tr("Pop_Skin"));
  root.AddComponent<game::SkinPopTag>();
  root.AddComponent<game::BackKeyClose>();
  auto& pop = root.AddComponent<game::SkinPop>();
  Transform& p = *f.body;

  // The stage: the character in use with its ball beside it.
  Image& stage = SlicedPicture("Stage", p, "Art/UI/Kit/panel_dark", kLeft, {36, -10}, {500, 680});
  Transform& s = stage.transform();
  Picture("Glow", s, "Art/UI/SkillPop/light", kCenter, {0, 60}, {460, 460});
  Picture("Floor", s, "Art/UI/SkinPop/stage", kBottom, {0, 90}, {420, 158});
  Image& body = Picture("Body", s, "", kBottom, {-50, 150}, {300, 300});
  Image& head = Picture("Head", s, "", kBottom, {130, 150}, {150, 150});

  // The tabs over the list, in one group: one is on at a time.
  GameObject& tabs = Node("Tabs", p, kTopRight, {-40, -60}, {720, 104});
  tabs.AddComponent<engine::ToggleGroup>();
  game::SkinPop::SkinTab ball = Tab("Head", tabs.transform, Tr("Skin_Ball"), {0, 0});
  game::SkinPop::SkinTab role = Tab("Body", tabs.transform, Tr("Skin_Role"), {320, 0});
  ball.toggle->SetGroup(tabs.GetComponent<engine::ToggleGroup>());
  role.toggle->SetGroup(tabs.GetComponent<engine::ToggleGroup>());

  ScrollList list = MakeScrollList("List", p, kTopRight, {-30, -176}, {kSlotSize.x + 24, 590},
                                   ListDirection::Vertical, 14, 12);

  pop.skinSlot = engine::Resources::Load<GameObject>(kSlot);
  pop.content = Ref<GameObject>(&list.content->gameObject());
  pop.closeBtn = *f.close;
  pop.skinTogList = {ball, role};
  pop.head = head;
  pop.body = body;
  pop.tabClip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
});

}  // namespace

}  // namespace content
